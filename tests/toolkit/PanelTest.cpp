// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QWidget>

#include "toolkit/Panel.h"

using toolkit::BevelCut;
using toolkit::Panel;

namespace {

// White is the lit edge, grey the shaded edge, aqua the face.
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kAqua(0, 255, 255);

}  // namespace

// On a 20x10 panel the outer ring is lit top and left and shaded right and bottom; the inner ring
// is the reverse. The top-right and bottom-left corners of the outer ring take the shade colour.
TEST(Panel, RaisedOuterAndLoweredInnerBevelOfOnePixelEach) {
  QWidget parent;
  auto* panel = new Panel(&parent);
  panel->SetColor(kAqua);
  panel->SetBevels(BevelCut::Raised, BevelCut::Lowered, 1);
  panel->setGeometry(0, 0, 20, 10);
  const QImage shot = panel->grab().toImage();
  struct Probe {
    int x, y;
    QColor colour;
    const char* what;
  };
  const Probe probes[]{
      {0, 5, kWhite, "outer left: lit"},
      {5, 0, kWhite, "outer top: lit"},
      {19, 5, kGrey, "outer right: shaded"},
      {5, 9, kGrey, "outer bottom: shaded"},
      {19, 0, kGrey, "top-right corner belongs to the shade"},
      {0, 9, kGrey, "bottom-left corner belongs to the shade"},
      {1, 5, kGrey, "inner left: shaded"},
      {5, 1, kGrey, "inner top: shaded"},
      {18, 5, kWhite, "inner right: lit"},
      {5, 8, kWhite, "inner bottom: lit"},
      {10, 5, kAqua, "face"},
  };
  for (const Probe& p : probes) EXPECT_EQ(shot.pixelColor(p.x, p.y), p.colour) << p.what;
}

// With no bevels the face colour reaches the corner pixels (0, 0) and (9, 9).
TEST(Panel, WithoutBevelsItIsOneColourToTheEdge) {
  QWidget parent;
  auto* panel = new Panel(&parent);
  panel->SetColor(QColor(0, 0, 255));
  panel->SetBevels(BevelCut::None, BevelCut::None);
  panel->setGeometry(0, 0, 10, 10);
  const QImage shot = panel->grab().toImage();
  for (QPoint p : {QPoint(0, 0), QPoint(9, 9), QPoint(0, 9), QPoint(5, 5)})
    EXPECT_EQ(shot.pixelColor(p), QColor(0, 0, 255));
}

TEST(Panel, ChildPanelWithoutColourTakesItsParents) {
  QWidget window;
  auto* outer = new Panel(&window);
  outer->SetColor(QColor(192, 192, 192));
  auto* inner = new Panel(outer);
  // A child with no colour of its own reports its parent's, and follows later changes to it.
  EXPECT_EQ(inner->Color(), QColor(192, 192, 192));
  outer->SetColor(QColor(1, 2, 3));
  EXPECT_EQ(inner->Color(), QColor(1, 2, 3));
}

TEST(Panel, FrameWidthsAddUp) {
  Panel panel;
  panel.SetBevels(BevelCut::Raised, BevelCut::Lowered, 3);
  panel.SetBorderWidth(5);
  // 3 outer + 3 inner + 5 border = 11. A sunken edge adds 2, giving 13. With no bevels and no
  // border, only the sunken edge's 2 remain.
  EXPECT_EQ(panel.FrameWidth(), 11);
  panel.SetSunkenEdge(true);
  EXPECT_EQ(panel.FrameWidth(), 13);
  panel.SetBevels(BevelCut::None, BevelCut::None);
  panel.SetBorderWidth(0);
  EXPECT_EQ(panel.FrameWidth(), 2);
}
