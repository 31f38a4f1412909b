// SPDX-License-Identifier: GPL-3.0-or-later

#include "BalloonPlacer.h"

#include <algorithm>

namespace calculo {
namespace {

// Which of two opposite sides (right/left, up/down) a balloon takes when the routines
// cannot settle: the one that fits, else the preferred one when both fit, else the
// one it overflows less.
bool TakeFirstSide(bool preferFirst, bool firstFits, bool secondFits, int firstOverflow,
                   int secondOverflow) {
  // When exactly one of the two sides fits, it wins, whatever the preference.
  if (firstFits != secondFits) return firstFits;
  if (firstFits || firstOverflow == secondOverflow) return preferFirst;
  // Neither fits and the overflows differ: the smaller overflow wins, e.g. 30 beats 50.
  return firstOverflow < secondOverflow;
}

THintDirection DirectionOf(bool up, bool right) {
  if (up) return right ? hdUpRight : hdUpLeft;
  return right ? hdDownRight : hdDownLeft;
}

}  // namespace

// Only the activation's size matters: text 100 by 30 gives UpBox 116 by 50 and DownBox 116 by 59.
BalloonPlacer::BalloonPlacer(const QSize& screen, const QRect& activation)
    : UpBox(activation.adjusted(0, 0, 16, 20)),
      DownBox(activation.adjusted(0, 0, 16, 29)),
      screen_(screen) {}

QSize BalloonSize(const QSize& text, THintDirection direction) {
  // The window is 10 wider than the boxes, so text 100 by 30 going up gives 126 by 50.
  return {text.width() + 26, text.height() + (IsUpDirection(direction) ? 20 : 29)};
}

void BalloonPlacer::Place(THintDirection preferred, const QPoint& pointer) {
  preferred_ = preferred;
  // Clearing the visited set lets each call start afresh; a stale bit would send the first routine
  // straight to PlaceWithoutFit.
  entered_ = 0;
  switch (preferred) {
    case hdUpRight:
      return PlaceUpRight(pointer);
    case hdUpLeft:
      return PlaceUpLeft(pointer);
    case hdDownRight:
      return PlaceDownRight(pointer);
    case hdDownLeft:
      return PlaceDownLeft(pointer);
  }
  // A value outside the enumeration is placed as up-right.
  PlaceUpRight(pointer);  // a value outside the enumeration
}

bool BalloonPlacer::Enter(THintDirection direction, const QPoint& p) {
  ChosenDirection = direction;
  // Directions 0 to 3 map to bits 1, 2, 4 and 8.
  const unsigned bit = 1u << direction;
  if (entered_ & bit) {  // handed round in a circle: nothing fits on some axis
    PlaceWithoutFit(p);
    return false;
  }
  entered_ |= bit;
  return true;
}

void BalloonPlacer::PlaceUpRight(const QPoint& p) {
  if (!Enter(hdUpRight, p)) return;
  // The window starts at the pointer, so on an 800-wide screen a pointer at x 790 with width 116
  // ends at 906 and goes left.
  if (p.x() + UpBox.width() > screen_.width()) return PlaceUpLeft(p);
  if (p.y() - 5 - UpBox.height() < 0) return PlaceDownRight(p);
  // The bottom edge lies 5 pixels above the pointer.
  HintPos = {p.x(), p.y() - 5 - UpBox.height()};
}

void BalloonPlacer::PlaceUpLeft(const QPoint& p) {
  if (!Enter(hdUpLeft, p)) return;
  if (p.x() + 6 - UpBox.width() < 0) return PlaceUpRight(p);
  if (p.y() - 5 - UpBox.height() < 0) return PlaceDownLeft(p);
  // The right edge lies 6 pixels right of the pointer.
  HintPos = {p.x() + 6 - UpBox.width(), p.y() - 5 - UpBox.height()};
}

void BalloonPlacer::PlaceDownRight(const QPoint& p) {
  if (!Enter(hdDownRight, p)) return;
  if (p.x() + DownBox.width() > screen_.width()) return PlaceDownLeft(p);
  if (p.y() + 15 + DownBox.height() > screen_.height()) return PlaceUpRight(p);
  // The top edge lies 15 pixels below the pointer.
  HintPos = {p.x(), p.y() + 15};
}

void BalloonPlacer::PlaceDownLeft(const QPoint& p) {
  if (!Enter(hdDownLeft, p)) return;
  if (p.x() + 6 - DownBox.width() < 0) return PlaceDownRight(p);
  if (p.y() + 15 + DownBox.height() > screen_.height()) return PlaceUpLeft(p);
  HintPos = {p.x() + 6 - DownBox.width(), p.y() + 15};
}

void BalloonPlacer::PlaceWithoutFit(const QPoint& p) {
  const int X = p.x(), Y = p.y(), SW = screen_.width(), SH = screen_.height();
  // W is the full window width, w + 10, which the right overflow and the clamp use.
  const int w = UpBox.width(), W = w + 10, hU = UpBox.height(), hD = DownBox.height();
  const bool rightFits = X + w <= SW, leftFits = X + 6 - w >= 0;
  const bool upFits = Y - 5 - hU >= 0, downFits = Y + 15 + hD <= SH;
  const bool right = TakeFirstSide(preferred_ == hdUpRight || preferred_ == hdDownRight, rightFits,
                                   leftFits, X + W - SW, W - 16 - X);
  const bool up =
      TakeFirstSide(IsUpDirection(preferred_), upFits, downFits, hU + 5 - Y, Y + 15 + hD - SH);
  ChosenDirection = DirectionOf(up, right);
  int x = right ? X : X + 6 - w;
  int y = up ? Y - 5 - hU : Y + 15;
  // Only the axis without room moves; the other keeps the tail at the pointer.
  if (!rightFits && !leftFits) x = std::clamp(x, 0, std::max(0, SW - W));
  if (!upFits && !downFits) y = std::clamp(y, 0, std::max(0, SH - (up ? hU : hD)));
  HintPos = {x, y};
}

}  // namespace calculo
