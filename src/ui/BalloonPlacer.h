// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a balloon hint lies: its direction from the pointer and its window's
// place, from the room around the pointer. Plain geometry, without windows.

#include <cstdint>

#include <QPoint>
#include <QRect>
#include <QSize>

namespace calculo {

// Where the balloon lies relative to the pointer, and so at which end its tail is.
enum THintDirection : std::uint8_t { hdUpRight = 0, hdUpLeft, hdDownRight, hdDownLeft };

inline bool IsUpDirection(THintDirection d) { return d == hdUpRight || d == hdUpLeft; }

// The placement of one balloon by the room on the screen. Coordinates are screen
// pixels with the screen's top-left corner at (0, 0); the activation rectangle is
// the measured hint text grown by the application's margins (only its size counts).
//
// Each routine takes its own direction, tests the room to its side and then above
// or below, and hands the pointer on to the next routine when a test fails. When no
// direction fits on some axis, the routines would hand over to each other for ever;
// the placer notices the second entry into a routine and instead places the balloon
// on the side with less overflow, moved onto the screen along that axis.
class BalloonPlacer {
 public:
  BalloonPlacer(const QSize& screen, const QRect& activation);

  // Starts at the routine of `preferred`; afterwards ChosenDirection and HintPos
  // (the window's top-left corner) hold the result.
  void Place(THintDirection preferred, const QPoint& pointer);

  THintDirection ChosenDirection = hdUpRight;
  QPoint HintPos;
  QRect UpBox;    // tw + 16 by th + 20: the up windows' height, 10 less than their width
  QRect DownBox;  // tw + 16 by th + 29

 private:
  void PlaceUpRight(const QPoint& p);
  void PlaceUpLeft(const QPoint& p);
  void PlaceDownRight(const QPoint& p);
  void PlaceDownLeft(const QPoint& p);
  bool Enter(THintDirection direction, const QPoint& p);
  void PlaceWithoutFit(const QPoint& p);

  QSize screen_;
  THintDirection preferred_ = hdUpRight;
  unsigned entered_ = 0;
};

// The balloon window's size for an activation rectangle of `text` size and a direction.
QSize BalloonSize(const QSize& text, THintDirection direction);

}  // namespace calculo
