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
// For instruction counts the program runs under valgrind's callgrind, which
// the probe asks for four dumps: when the window is first shown, when its
// first paint begins, when it is done (after the sync), and at the end of the
// program's first seconds. With CALCULO_BENCH_QUIT_AFTER_MS=N
// the program quits N ms after the first paint, once its other threads have
// also finished the work that start-up gave them (none of them busy for a
// quarter of the last quarter second): natively they have long finished, but
// callgrind runs every thread some fifty times slower, while timers and sound
// keep to the clock. So the second dump holds the first paint's N ms of
// life, however slowly it ran.
//
// Without CALCULO_BENCH_T0_NS the probe installs nothing and costs nothing.
// After the first paint it removes itself, so later events pay nothing either.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_DUMP_STATS_AT(reason)
#endif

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

// Nanoseconds on a processor so far of each thread but the main one.
std::map<QString, long long> OtherThreadsNs() {
  std::map<QString, long long> ns;
  const QString self = QString::number(getpid());
  for (const QString& tid :
       QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (tid == self) continue;
    QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(tid));
    if (stat.open(QIODevice::ReadOnly)) ns[tid] = stat.readLine().split(' ').value(0).toLongLong();
  }
  return ns;
}

// Quits `after` ms after it starts, or later: once no thread but the main one
// has been busy for a quarter of the last 250 ms.
class QuitWhenSettled : public QObject {
 public:
  QuitWhenSettled(QObject* parent, int after) : QObject(parent), after_(after) {
    connect(&timer_, &QTimer::timeout, this, [this] { Check(); });
    timer_.start(kStepMs);
    waited_.start();
  }

 private:
  static constexpr int kStepMs = 250;

  void Check() {
    std::map<QString, long long> now = OtherThreadsNs();
    bool busy = false;
    for (const auto& [tid, ns] : now) {
      const auto before = last_.find(tid);
      const long long used = ns - (before == last_.end() ? 0 : before->second);
      busy = busy || used > kStepMs * 1'000'000LL / 4;
    }
    last_ = std::move(now);
    if (busy || waited_.elapsed() < after_) return;
    CALLGRIND_DUMP_STATS_AT("first seconds");
    QCoreApplication::exit(0);
  }

  int after_;
  QTimer timer_;
  QElapsedTimer waited_;
  std::map<QString, long long> last_;
};

class FirstPaintFilter : public QObject {
 public:
  explicit FirstPaintFilter(long long t0) : QObject(qApp), t0_(t0) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (done_ || (type != QEvent::Paint && type != QEvent::Show) || !watched->isWidgetType())
      return false;
    if (!static_cast<QWidget*>(watched)->isWindow()) return false;
    // Under callgrind the start-up is cut in three: the window built, then
    // shown, then painted.
    if (type == QEvent::Show) {
      if (!shown_) CALLGRIND_DUMP_STATS_AT("window shown");
      shown_ = true;
      return false;
    }
    CALLGRIND_DUMP_STATS_AT("first paint begins");
    done_ = true;
    // Queued: runs after the repaint pass that this paint belongs to.
    QMetaObject::invokeMethod(
        this, [this] { Finish(); }, Qt::QueuedConnection);
    return false;
  }

 private:
  void Finish() {
    QGuiApplication::sync();
    CALLGRIND_DUMP_STATS_AT("first paint done");
    Report(t0_, NowNs());
    qApp->removeEventFilter(this);
    const char* quit = std::getenv("CALCULO_BENCH_QUIT_AFTER_PAINT");
    if (quit && quit[0] == '1') QCoreApplication::exit(0);
    const char* after = std::getenv("CALCULO_BENCH_QUIT_AFTER_MS");
    if (after && *after) new QuitWhenSettled(this, std::atoi(after));
  }

  long long t0_;
  bool shown_ = false;
  bool done_ = false;
};

void InstallFirstPaintProbe() {
  const char* t0 = std::getenv("CALCULO_BENCH_T0_NS");
  if (!t0 || !*t0) return;
  qApp->installEventFilter(new FirstPaintFilter(std::atoll(t0)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintProbe)
