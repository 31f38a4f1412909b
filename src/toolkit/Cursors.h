// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The application's cursor table: cursors are known by number. A control is
// given a number, and looks it up each time the pointer enters it, so a
// cursor registered after the number was assigned still shows. A number with
// no entry shows the standard arrow.

#include <QCursor>

class QWidget;

namespace toolkit {

class Cursors {
 public:
  // Built-in numbers, always present.
  static constexpr int kDefault = 0;  // the parent's cursor
  static constexpr int kArrow = -2;
  static constexpr int kCross = -3;
  static constexpr int kIBeam = -4;
  static constexpr int kHourGlass = -11;
  static constexpr int kHelp = -20;
  static constexpr int kHandPoint = -21;

  // Registers (or replaces) cursor `id`. A cursor without a shape (a bitmap
  // cursor whose picture is missing) removes the entry instead.
  static void Register(int id, const QCursor& cursor);
  // The same from a picture and its hot spot, in logical pixels (the 1x
  // picture's), whatever the picture's device pixel ratio; a missing (null)
  // picture removes the entry, so the number shows the arrow.
  static void Register(int id, const QPixmap& picture, QPoint hotSpot);
  static void Unregister(int id);
  static bool Has(int id);
  // The cursor shown for `id`: its entry, or the arrow.
  static QCursor Lookup(int id);
};

// Gives `control` cursor number `id` (and shows it at once if the pointer is
// already over it).
void SetCursorId(QWidget* control, int id);
int CursorIdOf(const QWidget* control);  // kDefault unless set

}  // namespace toolkit
