// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Hint.h"

#include <QVariant>
#include <QWidget>

namespace toolkit {

// The text is kept as a dynamic property on the widget itself, so it lives and dies with the
// control.
void SetHint(QWidget* control, const QString& text) { control->setProperty(kHintProperty, text); }

void SetShowHint(QWidget* control, bool show) { control->setProperty(kShowHintProperty, show); }

// Without the property, the invalid QVariant converts to an empty string, and to false in
// ShowsHint.
QString HintOf(const QWidget* control) { return control->property(kHintProperty).toString(); }

bool ShowsHint(const QWidget* control) { return control->property(kShowHintProperty).toBool(); }

}  // namespace toolkit
