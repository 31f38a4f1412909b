// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A timer with a period and an enabled flag. Enabling a timer that is already
// enabled does not restart its period (a tick that is due stays due);
// disabling stops it; changing the period of a running timer starts the new
// period from now. Ticks use Qt's precise timers, so a 350 ms column timer
// keeps its pace.

#include <QObject>
#include <QTimer>
#include <functional>

namespace toolkit {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* owner = nullptr, int intervalMs = 1000);

  void SetInterval(int intervalMs);
  int Interval() const { return interval_; }
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  // Milliseconds to the next tick while enabled, -1 while disabled.
  int RemainingTime() const;

  // Called on every tick, before the `ticked` signal.
  std::function<void()> OnTimer;

 signals:
  void ticked();

 private:
  void Tick();
  void Restart();

  QTimer timer_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace toolkit
