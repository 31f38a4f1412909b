// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "toolkit/SpeedButton.h"

using toolkit::SpeedButton;

namespace {

// Pause and play share group 1, as in the game; a third button of group 2 and
// a fourth without a group stand beside them.
class Rig {
 public:
  // Lays out four 49 x 33 buttons 60 px apart in groups 1, 1, 2 and 0. Each button's clicked
  // signal increments its own counter in `clicks`. The lambdas capture `this`, so each Rig must
  // stay where it was built.
  Rig() {
    window.resize(300, 60);
    const std::array<int, 4> groups{1, 1, 2, 0};
    for (int i = 0; i < 4; ++i) {
      auto* b = new SpeedButton(&window);
      b->setGeometry(10 + 60 * i, 10, 49, 33);
      b->SetGroupIndex(groups[std::size_t(i)]);
      QObject::connect(b, &SpeedButton::clicked, [this, i] { clicks[std::size_t(i)]++; });
      buttons.push_back(b);
    }
    window.show();
  }
  // The point (20, 15) lies inside the 49 x 33 button, so this is a full press and release on it.
  void Click(int i) { QTest::mouseClick(buttons[std::size_t(i)], Qt::LeftButton, {}, QPoint(20, 15)); }
  // Gives one character per button, 'D' if down and '-' otherwise. For example, "-D--" means only
  // button 1 is down.
  std::string Downs() const {
    std::string s;
    for (auto* b : buttons) s += b->Down() ? 'D' : '-';
    return s;
  }

  QWidget window;
  std::vector<SpeedButton*> buttons;
  std::array<int, 4> clicks{};
};

// Combines the gtest fixture with Rig, so TEST_F bodies use `buttons`, `clicks` and Click
// directly.
class SpeedButtons : public ::testing::Test, public Rig {};

struct Case {
  const char* name;
  std::vector<int> clicks;  // indices clicked in order
  const char* downs;        // expected Down of buttons 0..3
  std::array<int, 4> counts;
};

}  // namespace

TEST_F(SpeedButtons, NoneIsDownAtFirst) { EXPECT_EQ(Downs(), "----"); }

TEST(SpeedButtonGroup, ClicksFollowTheGroupRules) {
  const std::vector<Case> cases{
      {"a click puts a grouped button down", {1}, "-D--", {0, 1, 0, 0}},
      {"pressing one releases the other", {1, 0}, "D---", {1, 1, 0, 0}},
      {"clicking the down one keeps it down and still clicks", {1, 1, 1}, "-D--", {0, 3, 0, 0}},
      {"groups are independent", {0, 2}, "D-D-", {1, 0, 1, 0}},
      {"a button without a group never stays down", {3, 3}, "----", {0, 0, 0, 2}},
      {"back and forth", {0, 1, 0}, "D---", {2, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Rig per case, so down states and click counts never carry over from the previous
    // case.
    Rig rig;
    for (int i : c.clicks) rig.Click(i);
    EXPECT_EQ(rig.Downs(), c.downs);
    EXPECT_EQ(rig.clicks, c.counts);
  }
}

// Buttons 0 and 1 share group 1, so putting button 1 down raises button 0.
TEST_F(SpeedButtons, SettingOneDownRaisesTheOtherOfItsGroup) {
  buttons[0]->SetDown(true);
  buttons[1]->SetDown(true);
  EXPECT_EQ(Downs(), "-D--");
}

// In a group, the down button ignores SetDown(false) until AllowAllUp is set. After that, it can
// be raised on its own.
TEST_F(SpeedButtons, TheDownButtonCannotBeRaisedOnItsOwn) {
  buttons[1]->SetDown(true);
  buttons[1]->SetDown(false);
  EXPECT_TRUE(buttons[1]->Down());
  buttons[1]->SetAllowAllUp(true);
  buttons[1]->SetDown(false);
  EXPECT_FALSE(buttons[1]->Down());
}

// Button 3 has group 0, so SetDown(true) leaves it up.
TEST_F(SpeedButtons, ButtonWithoutGroupRefusesToGoDown) {
  buttons[3]->SetDown(true);
  EXPECT_FALSE(buttons[3]->Down());
}

TEST_F(SpeedButtons, ReleaseOutsideTheButtonIsNoClick) {
  QTest::mousePress(buttons[1], Qt::LeftButton, {}, QPoint(20, 15));
  // The release at x = 200 lies far outside the 49 px wide button. No click is counted and the
  // button does not stay down.
  QTest::mouseRelease(buttons[1], Qt::LeftButton, {}, QPoint(200, 15));
  EXPECT_EQ(clicks[1], 0);
  EXPECT_FALSE(buttons[1]->Down());
}

TEST_F(SpeedButtons, RightButtonDoesNothing) {
  QTest::mouseClick(buttons[0], Qt::RightButton, {}, QPoint(20, 15));
  EXPECT_EQ(clicks[0], 0);
  EXPECT_FALSE(buttons[0]->Down());
}

TEST_F(SpeedButtons, NeverTakesTheFocus) {
  Click(0);
  EXPECT_EQ(buttons[0]->focusPolicy(), Qt::NoFocus);
  EXPECT_FALSE(buttons[0]->hasFocus());
}

TEST_F(SpeedButtons, DownButtonIsDrawnCheckeredAndSunken) {
  // Button 0 already belongs to group 1. The call only confirms that it is a button able to stay
  // down.
  buttons[0]->SetGroupIndex(1);
  const QImage up = buttons[0]->grab().toImage();
  buttons[0]->SetDown(true);
  const QImage down = buttons[0]->grab().toImage();
  // Raised: lit top-left edge. Sunken: shaded top-left edge.
  EXPECT_EQ(up.pixelColor(5, 0), QColor(255, 255, 255));
  // (5, 0) lies on the top edge: white while raised, grey once sunken.
  EXPECT_EQ(down.pixelColor(5, 0), QColor(128, 128, 128));
  // The face of a button that stays down is a white and grey checkerboard.
  EXPECT_NE(down.pixelColor(10, 10), down.pixelColor(11, 10));
  EXPECT_EQ(down.pixelColor(10, 10), down.pixelColor(11, 11));
}

TEST_F(SpeedButtons, AHeldButtonIsSunkOnlyWhileThePointerIsOverIt) {
  // Samples the same top-edge pixel as the test above, so white means raised and grey means sunk.
  auto topEdge = [this] { return buttons[1]->grab().toImage().pixelColor(5, 0); };
  const QColor raised(255, 255, 255), sunk(128, 128, 128);
  QTest::mousePress(buttons[1], Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(topEdge(), sunk);
  // Dragging off the button while still holding shows it raised. Moving back to (25, 15) sinks it
  // again.
  QTest::mouseMove(buttons[1], QPoint(200, 15));
  EXPECT_EQ(topEdge(), raised);
  QTest::mouseMove(buttons[1], QPoint(25, 15));
  EXPECT_EQ(topEdge(), sunk);
  // Held down, the face is plain; released, the button stays down, checkered.
  const QImage held = buttons[1]->grab().toImage();
  // While held, neighbouring face pixels match, so the face is plain. The checkerboard appears
  // only after release leaves the button down.
  EXPECT_EQ(held.pixelColor(10, 10), held.pixelColor(11, 10));
  QTest::mouseRelease(buttons[1], Qt::LeftButton, {}, QPoint(25, 15));
  EXPECT_EQ(clicks[1], 1);
  EXPECT_TRUE(buttons[1]->Down());
  const QImage down = buttons[1]->grab().toImage();
  EXPECT_NE(down.pixelColor(10, 10), down.pixelColor(11, 10));
}
