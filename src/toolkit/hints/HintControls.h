// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace toolkit {

// A control's hint lives in two dynamic properties that the windows set when they
// build their controls (toolkit/Hint.h): the text "calculoHint" (QString) and the
// control's own show-hint flag "calculoShowHint" (bool).

// True when the control's own show-hint flag is on.
bool ShowsOwnHint(const QWidget* control);

// The control whose hint shows while the pointer is over `widget`: the nearest of
// `widget` and its parents (within its window) whose show-hint flag is on, so that
// a part of a control shows the control's hint. None when no such control exists.
QWidget* HintControlFor(QWidget* widget);

// The hint text of a control; empty when it has none.
QString HintTextOf(const QWidget* control);

// True when `widget` or one of its parents takes part in our hints at all (either
// property set); such widgets never show the toolkit's own tooltips.
bool UsesGameHints(const QWidget* widget);

// The control at a screen point, disabled ones included; hint windows are never
// found. None when the point is over no window of the program.
QWidget* ControlAt(const QPoint& global);

// True for a hint window and everything in it.
bool IsHintWindow(const QWidget* widget);

// The size of the hint rectangle for `text`: the text measured in `font`, word-wrapped
// in a rectangle `screenWidth` wide, ampersands taken literally, grown by 6 x 2.
QSize MeasureHint(const QFont& font, const QString& text, int screenWidth);

}  // namespace toolkit
