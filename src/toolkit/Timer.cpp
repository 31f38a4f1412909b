// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Timer.h"

namespace toolkit {

Timer::Timer(QObject* owner, int intervalMs) : QObject(owner), interval_(intervalMs) {
  // A precise timer keeps millisecond accuracy instead of allowing Qt's coarse timer slack.
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, &Timer::Tick);
}

void Timer::SetInterval(int intervalMs) {
  // Returning early keeps an unchanged period from restarting the running one.
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  Restart();
}

void Timer::SetEnabled(bool enabled) {
  // Returning early means re-enabling an enabled timer leaves a due tick due.
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

// The result is also -1 while enabled if the interval is 0 or less, since the timer never starts.
int Timer::RemainingTime() const { return timer_.isActive() ? timer_.remainingTime() : -1; }

void Timer::Restart() {
  timer_.stop();
  // A period of 0 would spin; such a timer simply never ticks.
  if (enabled_ && interval_ > 0) timer_.start(interval_);
}

void Timer::Tick() {
  // The callback runs first, so it sees the tick before any connected slot does.
  if (OnTimer) OnTimer();
  emit ticked();
}

}  // namespace toolkit
