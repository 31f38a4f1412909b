// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "toolkit/Timer.h"

using toolkit::Timer;

namespace {

// A long period, so that nothing ticks while a test looks at the remaining time.
constexpr int kLong = 10'000;

}  // namespace

TEST(Timer, StartsDisabledAndStopped) {
  // No parent, and the given interval is kept even though the timer starts disabled.
  Timer timer(nullptr, 350);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 350);
  // -1 stands for a timer that is not running.
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, EnablingWhileEnabledKeepsTheRunningPeriod) {
  Timer timer(nullptr, kLong);
  timer.SetEnabled(true);
  // 60 ms pass. Requiring at least 50 ms to have gone from the 10 000 ms period leaves 10 ms of
  // slack for timing jitter.
  QTest::qWait(60);  // let some of the period pass
  timer.SetEnabled(true);
  // A restart would have put the full period back.
  EXPECT_LE(timer.RemainingTime(), kLong - 50);
  EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, DisablingAndEnablingAgainStartsAFreshPeriod) {
  Timer timer(nullptr, kLong);
  timer.SetEnabled(true);
  QTest::qWait(60);
  timer.SetEnabled(false);
  EXPECT_EQ(timer.RemainingTime(), -1);
  timer.SetEnabled(true);
  // More than 9 950 ms remaining shows that re-enabling began a full new period instead of
  // resuming the old one.
  EXPECT_GT(timer.RemainingTime(), kLong - 50);
}

TEST(Timer, ChangingThePeriodOfARunningTimerRestartsIt) {
  Timer timer(nullptr, kLong);
  timer.SetEnabled(true);
  QTest::qWait(60);
  timer.SetInterval(kLong * 2);
  // The new period of 20 000 ms starts over, so more than 19 950 ms must remain.
  EXPECT_GT(timer.RemainingTime(), kLong * 2 - 50);
  // Setting the same interval again neither stops the timer nor changes whether it is enabled.
  timer.SetInterval(kLong * 2);  // the same period changes nothing
  EXPECT_TRUE(timer.Enabled());
}

TEST(Timer, ChangingThePeriodOfAStoppedTimerDoesNotStartIt) {
  Timer timer(nullptr, 100);
  timer.SetInterval(200);
  EXPECT_EQ(timer.RemainingTime(), -1);
  EXPECT_FALSE(timer.Enabled());
}

TEST(Timer, ZeroPeriodNeverTicksEvenWhenEnabled) {
  Timer timer(nullptr, 0);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  // With an interval of 0, enabling sets the flag but starts nothing, so RemainingTime stays -1
  // and the handler never runs.
  timer.SetEnabled(true);
  QTest::qWait(30);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(timer.RemainingTime(), -1);
}

TEST(Timer, TickRunsTheHandlerBeforeTheSignalAndRepeats) {
  Timer timer(nullptr, 5);
  std::vector<std::string> order;
  timer.OnTimer = [&] { order.push_back("handler"); };
  QObject::connect(&timer, &Timer::ticked, [&] { order.push_back("signal"); });
  timer.SetEnabled(true);
  // Waits up to 5 s for four entries, which is two full ticks. That is enough to see both the
  // handler-then-signal order and the repeat.
  ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 4; }, 5000));
  EXPECT_EQ(order[0], "handler");
  EXPECT_EQ(order[1], "signal");
  EXPECT_EQ(order[2], "handler");
}

TEST(Timer, HandlerThatDisablesItsTimerGetsNoFurtherTicks) {
  Timer timer(nullptr, 5);
  int ticks = 0;
  timer.OnTimer = [&] {
    ++ticks;
    // Disabling from inside the handler stops later ticks.
    timer.SetEnabled(false);
  };
  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }, 5000));
  // 40 ms covers about eight 5 ms periods in which no further tick may arrive.
  QTest::qWait(40);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(timer.Enabled());
}
