// SPDX-License-Identifier: GPL-3.0-or-later

// From a typed key to the repaint that shows its hit, in the real main window:
// the key goes in through the window as the platform would deliver it, the
// handlers run, and the clock stops once the repaint pass that paints the
// solved counter has returned and the window system has taken it. Target:
// under 5 ms.
//
// The game is paused so that only the key's own work is timed (a hit counts
// while paused, as in play). Each iteration types the answer of one column,
// digit by digit, and times the digit that makes the hit (an earlier digit may
// already hit another column; that is timed instead).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>


#include "MainWindowView.h"
#include "SoundSystem.h"
#include "toolkit/Label.h"

namespace calculo {
namespace {

// Notes when a widget is painted.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* target) : QObject(target) { target->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

constexpr qint64 kNoHit = -1;
constexpr qint64 kNeverPainted = -2;

// Types KEY and returns the ns until its hit is on screen, kNoHit if it hit
// nothing, or kNeverPainted if the counter was not repainted within 2 s.
qint64 TimeKey(MainWindowView& window, PaintWatch& watch, char key) {
  const QString before = window.LabelPuntos->Caption();
  watch.painted = false;
  QElapsedTimer clock;
  clock.start();
  QTest::keyPress(window.windowHandle(), key);
  const bool hit = window.LabelPuntos->Caption() != before;
  if (hit) {
    while (!watch.painted && clock.elapsed() < 2000) QCoreApplication::processEvents();
    QGuiApplication::sync();
  }
  const qint64 elapsed = clock.nsecsElapsed();
  QTest::keyRelease(window.windowHandle(), key);
  Settle();
  if (!hit) return kNoHit;
  return watch.painted ? elapsed : kNeverPainted;
}

void BM_KeyToRepaintOfHit(benchmark::State& state) {
  MainWindowView window(PlayCue);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  window.BtnComenzarClick();
  window.SpeedBtnPausaClick();
  Settle();
  PaintWatch watch(window.LabelPuntos);
  int column = 1;
  for (auto _ : state) {
    const QByteArray answer = QByteArray::number(window.ColumnLabel(column)->Tag());
    column = column % game::kColumnCount + 1;
    qint64 ns = kNoHit;
    for (char digit : answer)
      if ((ns = TimeKey(window, watch, digit)) != kNoHit) break;
    if (ns < 0) {
      state.SkipWithError(ns == kNoHit ? "typing a column's answer made no hit"
                                       : "the hit was not repainted within 2 s");
      return;
    }
    state.SetIterationTime(double(ns) / 1e9);
  }
  // At least one per iteration: a key can hit two columns at once.
  state.counters["solved"] = window.LabelPuntos->Caption().toDouble();
}
BENCHMARK(BM_KeyToRepaintOfHit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace calculo
