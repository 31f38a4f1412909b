// SPDX-License-Identifier: GPL-3.0-or-later

// How closely the five column timers keep their periods (350, 300, 360, 330
// and 350 ms) while a game runs in the real main window, each tick doing its
// whole step (the rules, then the controls mirrored and repainted). Target:
// the mean |interval - period| of each timer under 2 ms.
//
// One iteration plays six seconds of a game (about seventeen ticks per
// column; at the "Normal" level no operation reaches the water that soon).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "MainWindowView.h"
#include "SoundSystem.h"
#include "toolkit/Timer.h"

namespace calculo {
namespace {

constexpr int kPlayMs = 6000;

struct TickLog {
  toolkit::Timer* timer = nullptr;
  std::vector<qint64> at;  // ns since the game started
};

// Mean |interval - period| over consecutive ticks, in ms; NaN with fewer than
// two ticks, so that a timer that never ran cannot pass.
double MeanDeviationMs(const TickLog& log) {
  if (log.at.size() < 2) return std::nan("");
  double sum = 0;
  for (std::size_t i = 1; i < log.at.size(); ++i)
    sum += std::abs(double(log.at[i] - log.at[i - 1]) / 1e6 - log.timer->Interval());
  return sum / double(log.at.size() - 1);
}

void BM_ColumnTickAccuracy(benchmark::State& state) {
  std::array<double, 5> deviation{};
  double all = 0;
  double worst = 0;
  for (auto _ : state) {
    MainWindowView window(PlayCue);
    window.show();
    QElapsedTimer clock;
    std::array<TickLog, 5> logs{{{window.Timer1, {}},
                                 {window.Timer2, {}},
                                 {window.Timer3, {}},
                                 {window.Timer4, {}},
                                 {window.Timer5, {}}}};
    for (TickLog& log : logs)
      QObject::connect(log.timer, &toolkit::Timer::ticked, &window,
                       [&log, &clock] { log.at.push_back(clock.nsecsElapsed()); });
    clock.start();
    window.BtnComenzarClick();
    QEventLoop loop;
    QTimer::singleShot(kPlayMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    if (!window.Timer1->Enabled()) state.SkipWithError("the game ended before the measurement did");

    double sum = 0;
    std::size_t intervals = 0;
    for (std::size_t k = 0; k < logs.size(); ++k) {
      deviation[k] = MeanDeviationMs(logs[k]);
      sum += deviation[k] * double(logs[k].at.size() - 1);
      intervals += logs[k].at.size() - 1;
      for (std::size_t i = 1; i < logs[k].at.size(); ++i)
        worst = std::max(worst, std::abs(double(logs[k].at[i] - logs[k].at[i - 1]) / 1e6 -
                                         logs[k].timer->Interval()));
    }
    all = intervals > 0 ? sum / double(intervals) : std::nan("");
  }
  for (std::size_t k = 0; k < deviation.size(); ++k)
    state.counters["Timer" + std::to_string(k + 1) + "_dev_ms"] = deviation[k];
  state.counters["mean_dev_ms"] = all;
  state.counters["worst_dev_ms"] = worst;
}
BENCHMARK(BM_ColumnTickAccuracy)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace calculo
