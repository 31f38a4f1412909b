// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's timers: the check marks and their timer, the wave at the
// water's edge, and a game left to the columns until the water fills.

#include <QElapsedTimer>
#include <algorithm>
#include <memory>

#include "MainWindowRig.h"

namespace ctl {
namespace {

using Timers = Controller;

QRect CheckAt(int left, int top) { return QRect(left, top, 100, 100); }

// The wave's lefts after each tick from the layout's -25: 13 ticks to the
// right, to +1, and 13 back.
std::vector<int> WaveLefts(int ticks) {
  std::vector<int> lefts;
  int left = -25, step = 2;
  for (int i = 0; i < ticks; ++i) {
    left += step;
    if (left == 1) step = -2;
    if (left == -25) step = 2;
    lefts.push_back(left);
  }
  return lefts;
}

TEST_F(Timers, TwoQuickHitsShowTwoCheckMarksThatOneTickHides) {
  Show();
  Start();
  Tick(1, 40);  // top 35
  Tick(3, 50);  // top 55
  Script({{1, 1}, {2, 2}});
  Type("11");
  EXPECT_TRUE(window.CheckImage(1)->isVisible());
  EXPECT_EQ(toolkit::Bounds(window.CheckImage(1)), CheckAt(0 + 5, 35 - 30));
  EXPECT_TRUE(window.TimerCheck->Enabled());
  Type("15");
  EXPECT_EQ(TakeCues(), Log(2, "ACIERTOJUEGO"));
  EXPECT_TRUE(window.CheckImage(1)->isVisible());
  EXPECT_TRUE(window.CheckImage(3)->isVisible());
  EXPECT_EQ(toolkit::Bounds(window.CheckImage(1)), CheckAt(0 + 5, 35 - 30));
  EXPECT_EQ(toolkit::Bounds(window.CheckImage(3)), CheckAt(230 + 5, 55 - 30));
  for (int k : {2, 4, 5}) EXPECT_FALSE(window.CheckImage(k)->isVisible()) << k;
  // The marks lie over the playfield's labels but under the water.
  const QObjectList& order = window.PanelJuego->children();
  EXPECT_GT(order.indexOf(window.CheckImage(1)), order.indexOf(window.Label5));
  EXPECT_LT(order.indexOf(window.CheckImage(1)), order.indexOf(window.PanelAgua));

  window.TimerCheckTimer();
  for (toolkit::Image* mark : window.CheckImages) EXPECT_FALSE(mark->isVisible());
  EXPECT_FALSE(window.TimerCheck->Enabled());
  EXPECT_EQ(TakeCues(), Log{});
  EXPECT_TRUE(ColumnTimersOn());
}

// A second hit while the marks are up does not restart the timer's period,
// so both marks go at the first hit's tick.
TEST_F(Timers, ASecondHitKeepsTheCheckTimersPeriod) {
  Show();
  Start();
  Type("11");
  const int first = window.TimerCheck->RemainingTime();
  ASSERT_GT(first, 0);
  ASSERT_LE(first, 500);
  // Let the clock move on so that a restart would show; no events run.
  QElapsedTimer clock;
  clock.start();
  while (window.TimerCheck->RemainingTime() >= first && clock.elapsed() < 2000) {
  }
  ASSERT_LT(window.TimerCheck->RemainingTime(), first);
  Type("13");
  ASSERT_TRUE(window.CheckImage(2)->isVisible());
  EXPECT_LT(window.TimerCheck->RemainingTime(), first);
}

TEST_F(Timers, ALossLeavesTheCheckMarksWhereTheyAre) {
  Show();
  Start();
  Tick(5, 10);  // top -25
  Type("19");
  const QRect mark = toolkit::Bounds(window.CheckImage(5));
  EXPECT_EQ(mark, CheckAt(458 + 5, -25 - 30));
  Tick(1, 144);
  ASSERT_EQ(window.LabelErrores->Caption(), QStringLiteral("1"));
  EXPECT_TRUE(window.CheckImage(5)->isVisible());
  EXPECT_EQ(toolkit::Bounds(window.CheckImage(5)), mark);
  EXPECT_FALSE(window.CheckImage(1)->isVisible());
  EXPECT_TRUE(window.TimerCheck->Enabled());
}

TEST_F(Timers, TheWaveSwingsBetweenMinus25AndPlus1) {
  EXPECT_FALSE(window.TimerAgua->Enabled());
  Show();
  EXPECT_TRUE(window.TimerAgua->Enabled());
  ASSERT_EQ(toolkit::Left(window.imgcenefa), -25);
  const std::vector<int> expected = WaveLefts(80);
  std::vector<int> lefts;
  for (int i = 0; i < 80; ++i) {
    window.TimerAguaTimer();
    lefts.push_back(toolkit::Left(window.imgcenefa));
    // In a game too: starting one does not stop or move the wave.
    if (i == 30) Start();
  }
  EXPECT_EQ(lefts, expected);
  EXPECT_EQ(*std::min_element(lefts.begin(), lefts.end()), -25);
  EXPECT_EQ(*std::max_element(lefts.begin(), lefts.end()), 1);
  EXPECT_EQ(toolkit::Top(window.imgcenefa), 0);
  EXPECT_TRUE(window.TimerAgua->Enabled());
}

// Each window swings its own wave: one that turns back does not turn another
// on its way out, and both strips keep to their range.
TEST_F(Timers, EachWindowSwingsItsOwnWave) {
  Show();
  for (int i = 0; i < 14; ++i) window.TimerAguaTimer();
  ASSERT_EQ(toolkit::Left(window.imgcenefa), -1) << "turned back at the right end";
  calculo::MainWindowView other;
  other.show();
  other.TimerAguaTimer();
  EXPECT_EQ(toolkit::Left(other.imgcenefa), -23);
  window.TimerAguaTimer();
  EXPECT_EQ(toolkit::Left(window.imgcenefa), -3);
  for (int i = 0; i < 200; ++i) {
    for (calculo::MainWindowView* w : {&window, &other}) {
      w->TimerAguaTimer();
      const int left = toolkit::Left(w->imgcenefa);
      ASSERT_GE(left, -25) << i;
      ASSERT_LE(left, 1) << i;
      ASSERT_NE(left % 2, 0) << i;
    }
  }
}

TEST_F(Timers, AGameLeftToTheColumnsEndsWithTheGameOverPicture) {
  Show();
  Start();
  int lost = 0;
  for (int tick = 0; tick < 20000 && Now() == State::Playing; ++tick) {
    window.ColumnTimer(tick % game::kColumnCount + 1);
    const int shown = window.LabelErrores->Caption().toInt();
    if (shown == lost) continue;
    ASSERT_EQ(shown, lost + 1);
    lost = shown;
    if (Now() == State::Over) break;
    // Every loss raises the water by 10 px, keeping it at the bottom.
    EXPECT_EQ(window.WaterHeight(), 25 + 10 * lost);
    EXPECT_EQ(toolkit::Top(window.PanelAgua), 262 - 10 * lost);
    EXPECT_FALSE(window.ImgJuegoTerminado->isVisible());
  }
  ASSERT_EQ(Now(), State::Over);
  EXPECT_EQ(lost, 27);
  Log expected(26, "FALLO");
  expected.insert(expected.end(), {"JUBILO", "FALLO"});
  EXPECT_EQ(TakeCues(), expected);
  EXPECT_TRUE(window.ImgJuegoTerminado->isVisible());
  EXPECT_EQ(window.WaterHeight(), 303);
  EXPECT_EQ(toolkit::Bounds(window.PanelAgua), QRect(2, -16, 573, 303));
  EXPECT_FALSE(ColumnTimersOn());
  EXPECT_TRUE(window.PanelConLetras->isVisible() && window.PanelConLetras->isEnabled());
  EXPECT_TRUE(window.BtnComenzar->isVisible());
  EXPECT_TRUE(window.BitBtnAcerca->isVisible());
  EXPECT_FALSE(window.BtnTerminar->isVisible());
  EXPECT_FALSE(window.SpeedBtnPlay->isVisible() || window.SpeedBtnPausa->isVisible());
  // The wave goes on.
  EXPECT_TRUE(window.TimerAgua->Enabled());
}

TEST_F(Timers, AStartAfterGameOverClearsTheBoard) {
  Show();
  Reach(State::Over);
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeCues(), (Log{"JUBILO", "REDOBLE"}));
  EXPECT_EQ(Now(), State::Playing);
  EXPECT_FALSE(window.ImgJuegoTerminado->isVisible());
  EXPECT_EQ(window.WaterHeight(), 25);
  EXPECT_EQ(toolkit::Bounds(window.PanelAgua), QRect(2, 262, 573, 25));
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("0"));
  EXPECT_EQ(window.LabelErrores->Caption(), QStringLiteral("0"));
  for (int k = 1; k <= game::kColumnCount; ++k) EXPECT_EQ(toolkit::Top(Column(k)), kAboveTop) << k;
  EXPECT_TRUE(ColumnTimersOn());
}

}  // namespace
}  // namespace ctl
