// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QWidget>

#include "toolkit/Control.h"
#include "toolkit/Panel.h"

using toolkit::Align;
using toolkit::BevelCut;
using toolkit::Panel;

namespace {

// The game's playfield: a 2-pixel frame, water at its bottom made of a
// surface strip on top of a body that fills the rest.
struct Water {
  // The bounds are all set before any alignment. The water's 112 + 175 = 287 ends where the
  // field's 289 pixels, less the 2-pixel frame, end. Once aligned, the surface stays a 17-pixel
  // top strip and the body takes the rest.
  Water() {
    field = new Panel(&window);
    field->SetBevels(BevelCut::Raised, BevelCut::Lowered, 1);
    toolkit::SetBounds(field, 8, 92, 577, 289);
    water = new Panel(field);
    water->SetBevels(BevelCut::None, BevelCut::None);
    toolkit::SetBounds(water, 2, 112, 573, 175);
    body = new Panel(water);
    body->SetBevels(BevelCut::None, BevelCut::None);
    toolkit::SetBounds(body, 0, 17, 573, 158);
    surface = new Panel(water);
    surface->SetBevels(BevelCut::None, BevelCut::None);
    toolkit::SetBounds(surface, 0, 0, 573, 17);
    toolkit::SetAlign(water, Align::Bottom);
    toolkit::SetAlign(body, Align::Client);
    toolkit::SetAlign(surface, Align::Top);
  }
  void SetHeight(int h) {
    // Only the height changes. Bottom alignment then moves the top so that the bottom stays at
    // 287. For example, a height of 25 puts the top at 262.
    toolkit::SetBounds(water, toolkit::Left(water), toolkit::Top(water), water->width(), h);
  }
  QWidget window;
  Panel* field;
  Panel* water;
  Panel* body;
  Panel* surface;
};

}  // namespace

TEST(Align, BottomPanelStaysAtTheBottomInsideTheFrameAsItsHeightChanges) {
  struct Case {
    int height;
    QRect water, body;
  };
  // The body's height is the water's height minus the 17-pixel strip, and never goes below zero. A
  // height of 10 leaves a body 0 pixels high at y 17.
  const Case cases[]{
      {175, {2, 112, 573, 175}, {0, 17, 573, 158}},
      {25, {2, 262, 573, 25}, {0, 17, 573, 8}},
      {35, {2, 252, 573, 35}, {0, 17, 573, 18}},
      {303, {2, -16, 573, 303}, {0, 17, 573, 286}},  // game over: past the top
      {10, {2, 277, 573, 10}, {0, 17, 573, 0}},      // shorter than the strip
  };
  Water w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    w.SetHeight(c.height);
    EXPECT_EQ(w.water->geometry(), c.water);
    EXPECT_EQ(w.body->geometry(), c.body);
    EXPECT_EQ(w.surface->geometry(), QRect(0, 0, 573, 17));
  }
}

TEST(Align, ATopOrClientControlCannotBeMovedOutOfPlace) {
  Water w;
  // An explicit position on a Top-aligned control is overridden by its alignment. The Client body
  // beside it is not moved either.
  toolkit::SetBounds(w.surface, 40, 40, 100, 17);
  EXPECT_EQ(w.surface->geometry(), QRect(0, 0, 573, 17));
  EXPECT_EQ(w.body->geometry(), QRect(0, 17, 573, 158));
}

TEST(Align, HiddenAlignedControlsTakeNoRoom) {
  Water w;
  w.surface->hide();
  // After Realign, the hidden strip's 17 pixels go to the client body, which then fills all 175
  // pixels.
  toolkit::Realign(w.water);
  EXPECT_EQ(w.body->geometry(), QRect(0, 0, 573, 175));
}

TEST(Align, ClientControlFillsTheWindow) {
  QWidget window;
  window.resize(597, 481);
  auto* box = new QWidget(&window);
  toolkit::SetAlign(box, Align::Client);
  // A Client control fills the whole client rect of a plain parent, at the parent's full 597 x
  // 481.
  EXPECT_EQ(box->geometry(), QRect(0, 0, 597, 481));
}

TEST(Align, PanelWithASunkenEdgeCountsChildPositionsFromInsideTheEdge) {
  QWidget window;
  auto* panel = new Panel(&window);
  panel->SetBevels(BevelCut::Raised, BevelCut::Lowered, 3);
  panel->SetBorderWidth(5);
  panel->SetSunkenEdge(true);
  toolkit::SetBounds(panel, 0, 0, 398, 306);
  auto* picture = new QWidget(panel);
  toolkit::SetBounds(picture, 11, 11, 372, 280);
  // Bounds are counted from inside the sunken edge. Position 11 becomes geometry 13, and Bounds
  // gives back 11. The Client filler reports the same rect: 398 - 2 x 13 = 372 wide and 306 - 26 =
  // 280 high.
  EXPECT_EQ(picture->geometry(), QRect(13, 13, 372, 280));
  EXPECT_EQ(toolkit::Bounds(picture), QRect(11, 11, 372, 280));
  auto* filler = new QWidget(panel);
  toolkit::SetAlign(filler, Align::Client);
  EXPECT_EQ(toolkit::Bounds(filler), QRect(11, 11, 372, 280));
}
