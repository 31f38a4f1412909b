// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up probe, linked into the instrumented game and into the reference
// window alike, so that both are timed the same way.
//
// When CALCULO_BENCH_T0_NS holds the CLOCK_MONOTONIC time at which the
// program was exec'd (bench-exec-timed sets it), the probe watches for the
// first paint of a top-level window. That paint is one pass of Qt's repaint
// manager over the whole window; a queued call runs once the pass, with its
// flush to the X server, has returned. There the probe waits for the server to
// have taken the pixels (QGuiApplication::sync) and writes the elapsed
// milliseconds to the file CALCULO_BENCH_PAINT_LOG (standard error if unset),
// with the processor time the process has used so far (user + system, all
// threads), which a busy machine disturbs less than the elapsed time.
// With CALCULO_BENCH_QUIT_AFTER_PAINT=1 the program then quits normally.
//
// Without CALCULO_BENCH_T0_NS the probe installs nothing and costs nothing.
// After the first paint it removes itself, so later events pay nothing either.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

namespace {

long long NowNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1'000'000'000LL + ts.tv_nsec;
}

double CpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void Report(long long t0, long long t1) {
  const double ms = double(t1 - t0) / 1e6;
  const double cpu = CpuMs();
  const char* path = std::getenv("CALCULO_BENCH_PAINT_LOG");
  std::FILE* out = path && *path ? std::fopen(path, "a") : nullptr;
  std::fprintf(out ? out : stderr, "first-paint-ms %.3f\nfirst-paint-cpu-ms %.3f\n", ms, cpu);
  if (out) std::fclose(out);
}

class FirstPaintFilter : public QObject {
 public:
  explicit FirstPaintFilter(long long t0) : QObject(qApp), t0_(t0) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (done_ || event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    if (!static_cast<QWidget*>(watched)->isWindow()) return false;
    done_ = true;
    // Queued: runs after the repaint pass that this paint belongs to.
    QMetaObject::invokeMethod(this, [this] { Finish(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void Finish() {
    QGuiApplication::sync();
    Report(t0_, NowNs());
    qApp->removeEventFilter(this);
    const char* quit = std::getenv("CALCULO_BENCH_QUIT_AFTER_PAINT");
    if (quit && quit[0] == '1') QCoreApplication::exit(0);
  }

  long long t0_;
  bool done_ = false;
};

void InstallFirstPaintProbe() {
  const char* t0 = std::getenv("CALCULO_BENCH_T0_NS");
  if (!t0 || !*t0) return;
  qApp->installEventFilter(new FirstPaintFilter(std::atoll(t0)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
