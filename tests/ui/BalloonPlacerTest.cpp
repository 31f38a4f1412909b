// SPDX-License-Identifier: GPL-3.0-or-later

// Where the balloon goes: the four placement routines and their hand-overs at every
// edge and corner of the screen, and what happens when nothing fits.
#include <algorithm>

#include <gtest/gtest.h>

#include "BalloonPlacer.h"

using namespace calculo;

namespace {

struct Placed {
  THintDirection direction;
  QPoint pos;
};

Placed Place(QSize screen, QSize text, THintDirection preferred, QPoint pointer) {
  BalloonPlacer placer(screen, QRect(QPoint(0, 0), text));
  placer.Place(preferred, pointer);
  return {placer.ChosenDirection, placer.HintPos};
}

const char* Name(THintDirection d) {
  static const char* names[] = {"hdUpRight", "hdUpLeft", "hdDownRight", "hdDownLeft"};
  return names[d];
}

// Screen 1280 x 1024 and a 100 x 15 text: UpBox and DownBox are 116 wide, 35 and
// 44 high; the window is 126 wide.
struct TableCase {
  const char* where;
  THintDirection preferred;
  QPoint pointer;
  THintDirection direction;
  QPoint pos;
};

const TableCase kTable[] = {
    {"mid-screen", hdUpRight, {640, 512}, hdUpRight, {640, 472}},
    {"mid-screen", hdUpLeft, {640, 512}, hdUpLeft, {530, 472}},
    {"mid-screen", hdDownRight, {640, 512}, hdDownRight, {640, 527}},
    {"mid-screen", hdDownLeft, {640, 512}, hdDownLeft, {530, 527}},
    // Right edge: X + 116 = SW still fits (the window reaches 10 px past the edge).
    {"right edge, =", hdUpRight, {1164, 512}, hdUpRight, {1164, 472}},
    {"right edge, 1 over", hdUpRight, {1165, 512}, hdUpLeft, {1055, 472}},
    {"right edge, =", hdDownRight, {1164, 512}, hdDownRight, {1164, 527}},
    {"right edge, 1 over", hdDownRight, {1165, 512}, hdDownLeft, {1055, 527}},
    // Left edge: X + 6 - 116 = 0 still fits.
    {"left edge, =", hdUpLeft, {110, 512}, hdUpLeft, {0, 472}},
    {"left edge, 1 over", hdUpLeft, {109, 512}, hdUpRight, {109, 472}},
    {"left edge, =", hdDownLeft, {110, 512}, hdDownLeft, {0, 527}},
    {"left edge, 1 over", hdDownLeft, {109, 512}, hdDownRight, {109, 527}},
    // Top edge: Y - 5 - 35 = 0 still fits; above that the balloon turns down on the
    // same side, its top 15 px below the pointer.
    {"top edge, =", hdUpRight, {640, 40}, hdUpRight, {640, 0}},
    {"top edge, 1 over", hdUpRight, {640, 39}, hdDownRight, {640, 54}},
    {"top edge, =", hdUpLeft, {640, 40}, hdUpLeft, {530, 0}},
    {"top edge, 1 over", hdUpLeft, {640, 39}, hdDownLeft, {530, 54}},
    // Bottom edge: Y + 15 + 44 = SH still fits.
    {"bottom edge, =", hdDownRight, {640, 965}, hdDownRight, {640, 980}},
    {"bottom edge, 1 over", hdDownRight, {640, 966}, hdUpRight, {640, 926}},
    {"bottom edge, =", hdDownLeft, {640, 965}, hdDownLeft, {530, 980}},
    {"bottom edge, 1 over", hdDownLeft, {640, 966}, hdUpLeft, {530, 926}},
    // Corners: two hand-overs.
    {"top-right corner", hdUpRight, {1200, 10}, hdDownLeft, {1090, 25}},
    {"top-right corner", hdDownRight, {1200, 10}, hdDownLeft, {1090, 25}},
    {"top-left corner", hdUpRight, {10, 10}, hdDownRight, {10, 25}},
    {"top-left corner", hdUpLeft, {10, 10}, hdDownRight, {10, 25}},
    {"top-left corner", hdDownLeft, {10, 10}, hdDownRight, {10, 25}},
    {"bottom-right corner", hdUpRight, {1200, 1000}, hdUpLeft, {1090, 960}},
    {"bottom-right corner", hdDownRight, {1200, 1000}, hdUpLeft, {1090, 960}},
    {"bottom-left corner", hdDownLeft, {10, 1000}, hdUpRight, {10, 960}},
    {"bottom-left corner", hdUpLeft, {10, 1000}, hdUpRight, {10, 960}},
    {"very corner (0, 0)", hdUpRight, {0, 0}, hdDownRight, {0, 15}},
    {"very corner (SW-1, SH-1)", hdDownRight, {1279, 1023}, hdUpLeft, {1169, 983}},
};

TEST(BalloonPlacement, FollowsThePlacementRulesAtEveryEdgeAndCorner) {
  for (const TableCase& c : kTable) {
    SCOPED_TRACE(std::string(c.where) + " preferring " + Name(c.preferred));
    const Placed placed = Place({1280, 1024}, {100, 15}, c.preferred, c.pointer);
    EXPECT_STREQ(Name(placed.direction), Name(c.direction));
    EXPECT_EQ(placed.pos, c.pos);
  }
}

TEST(BalloonPlacement, BoxesAreTheWindowsHeightsAndTenPixelsNarrower) {
  BalloonPlacer placer({1280, 1024}, QRect(30, 40, 100, 15));
  EXPECT_EQ(placer.UpBox.size(), QSize(116, 35));
  EXPECT_EQ(placer.DownBox.size(), QSize(116, 44));
  EXPECT_EQ(BalloonSize({100, 15}, hdUpRight), QSize(126, 35));
  EXPECT_EQ(BalloonSize({100, 15}, hdUpLeft), QSize(126, 35));
  EXPECT_EQ(BalloonSize({100, 15}, hdDownRight), QSize(126, 44));
  EXPECT_EQ(BalloonSize({100, 15}, hdDownLeft), QSize(126, 44));
}

TEST(BalloonPlacement, TailTipPointsAtThePointer) {
  // The tip lies at (0, H) or (W - 6, H) for the up directions and at (0, 0) or
  // (W - 6, 0) for the down ones, in window coordinates.
  const QPoint pointer(640, 512);
  struct Case { THintDirection d; QPoint tip; };
  const Case cases[] = {{hdUpRight, {640, 507}}, {hdUpLeft, {650, 507}},
                        {hdDownRight, {640, 527}}, {hdDownLeft, {650, 527}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.d));
    const Placed placed = Place({1280, 1024}, {100, 15}, c.d, pointer);
    const QSize size = BalloonSize({100, 15}, c.d);
    const int tipX = (c.d == hdUpRight || c.d == hdDownRight) ? 0 : size.width() - 6;
    const int tipY = IsUpDirection(c.d) ? size.height() : 0;
    EXPECT_EQ(placed.pos + QPoint(tipX, tipY), c.tip);
  }
}

// Nothing fits on some axis: the routines would hand over for ever.
struct NoFitCase {
  const char* what;
  QSize screen, text;
  THintDirection preferred;
  QPoint pointer;
  THintDirection direction;
  QPoint pos;
};

const NoFitCase kNoFit[] = {
    // 250 x 15 on a 200-wide screen: left overflows 160, right 176; up fits.
    {"too wide", {200, 300}, {250, 15}, hdUpRight, {100, 150}, hdUpLeft, {0, 110}},
    // Nearer the left edge the right side overflows less.
    {"too wide, near left", {200, 300}, {250, 15}, hdUpLeft, {20, 150}, hdUpRight, {0, 110}},
    // 100 x 30 on a 60-high screen: above overflows 25, below 44; right fits.
    {"too high", {800, 60}, {100, 30}, hdUpRight, {400, 30}, hdUpRight, {400, 0}},
    // Below would overflow more: it turns up, keeping the preferred left side.
    {"too high, left kept", {800, 60}, {100, 30}, hdDownLeft, {400, 50}, hdUpLeft, {290, 0}},
    {"too high, near right", {800, 60}, {100, 30}, hdUpRight, {750, 30}, hdUpLeft, {640, 0}},
    // Wider and higher than the whole screen: its top-left corner at the screen's.
    {"bigger than the screen", {100, 50}, {200, 40}, hdDownRight, {50, 25}, hdUpLeft, {0, 0}},
};

TEST(BalloonPlacement, WhenNothingFitsTheBalloonSettlesOnTheScreen) {
  for (const NoFitCase& c : kNoFit) {
    SCOPED_TRACE(c.what);
    const Placed placed = Place(c.screen, c.text, c.preferred, c.pointer);
    EXPECT_STREQ(Name(placed.direction), Name(c.direction));
    EXPECT_EQ(placed.pos, c.pos);
  }
}

TEST(BalloonPlacement, EveryPointerPositionEndsOnTheScreen) {
  // A small screen where many positions leave no room on one axis or the other.
  const QSize screen(300, 130);
  const QSize text(150, 40);
  for (int d = hdUpRight; d <= hdDownLeft; ++d) {
    for (int x = 0; x < screen.width(); x += 3) {
      for (int y = 0; y < screen.height(); y += 3) {
        const Placed placed = Place(screen, text, THintDirection(d), {x, y});
        const QSize size = BalloonSize(text, placed.direction);
        SCOPED_TRACE(testing::Message() << Name(THintDirection(d)) << " at " << x << "," << y);
        ASSERT_GE(placed.pos.x(), 0);
        ASSERT_GE(placed.pos.y(), 0);
        ASSERT_LE(placed.pos.y() + size.height(), screen.height());
        // A right balloon may reach 10 px past the right edge, a left one 16 px
        // right of the pointer (its tail's end); nothing else leaves the screen.
        ASSERT_LE(placed.pos.x() + size.width(), std::max(screen.width() + 10, x + 16));
      }
    }
  }
}

TEST(BalloonPlacement, PlacingAgainStartsAfresh) {
  BalloonPlacer placer({1280, 1024}, QRect(0, 0, 100, 15));
  placer.Place(hdUpRight, {1200, 10});
  placer.Place(hdUpRight, {640, 512});
  EXPECT_EQ(placer.ChosenDirection, hdUpRight);
  EXPECT_EQ(placer.HintPos, QPoint(640, 472));
}

}  // namespace
