// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a screen reader or a magnifier learns of the toolkit's controls. Qt
// hands it on to the desktop (AT-SPI on Linux); this gives the controls that
// the toolkit paints itself their roles, names, states and texts:
//  - a label is static text (see Label for what it reads);
//  - an image is a picture named by its accessible name or its hint;
//  - a speed button is a button named by its hint, checked while it is down;
//  - a panel is a panel, a radio group a grouping named by its caption, a
//    window a window (a borderless one a dialog) named by its caption, and a
//    hint window a tool tip.
// Pictures and paint boxes that nobody named mean nothing and are left out, as
// is any control marked so: its children stand in its place. A control may be
// given another role (a picture that opens a web page is a link); buttons and
// links are pressed as a click would press them.
//
// None of this costs anything until assistive technology asks: the
// descriptions are made when first asked for, and controls tell of their
// changes only while accessibility is on.

#include <QAccessible>
#include <QString>

class QWidget;

namespace toolkit {

// Makes the toolkit's controls describe themselves. Every Form calls it; once
// is enough.
void InstallAccessibility();

void SetAccessibleRole(QWidget* control, QAccessible::Role role);
// Leaves `control` out of what assistive technology sees (or puts it back).
void SetLeftOut(QWidget* control, bool leftOut);
bool IsLeftOut(const QWidget* control);

// Tell assistive technology, if it listens, that what `control` reads has
// changed from `before`, or that its checked state has.
void TellTextChanged(QWidget* control, const QString& before, const QString& after);
void TellCheckedChanged(QWidget* control);

}  // namespace toolkit
