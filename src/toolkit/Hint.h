// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A control's hint: its text and its own show-hint flag, kept as two dynamic
// properties on the widget so that the application's hint machinery can read
// them from any control without knowing its class. Qt's own tool tips are not
// used for these.

#include <QString>

class QWidget;

namespace toolkit {

inline constexpr const char* kHintProperty = "calculoHint";          // QString
inline constexpr const char* kShowHintProperty = "calculoShowHint";  // bool

void SetHint(QWidget* control, const QString& text);
void SetShowHint(QWidget* control, bool show);
QString HintOf(const QWidget* control);
bool ShowsHint(const QWidget* control);  // false unless set

}  // namespace toolkit
