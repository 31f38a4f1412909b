// SPDX-License-Identifier: GPL-3.0-or-later

// The floor the game is measured against: a bare Qt window of the game's size
// (597 x 481) whose 50 ms timer repaints a 600 x 14 strip, as the game's wave
// does at the water's edge. Nothing else: no pictures, no sound, no controls.
// Linked with the start-up probe, which is idle unless the measurement script
// asks for it.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kWidth = 597;
constexpr int kHeight = 481;
constexpr int kStripWidth = 600;
constexpr int kStripHeight = 14;
constexpr int kStripTop = 400;

// A strip that swings two pixels a tick between -25 and 0, so every tick
// really changes pixels.
class BareWindow : public QWidget {
 public:
  BareWindow() : strip_(kStripWidth + 25, kStripHeight) {
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("bench-reference-window"));
    strip_.fill(Qt::white);
    QPainter p(&strip_);
    p.setPen(QColor(0, 0, 160));
    for (int x = 0; x < strip_.width(); x += 6) p.drawLine(x, kStripHeight - 1, x + 3, 0);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (left_ >= 0) step_ = -2;
      if (left_ <= -25) step_ = 2;
      left_ += step_;
      update(0, kStripTop, kStripWidth, kStripHeight);
    });
    timer_.start(50);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawPixmap(left_, kStripTop, strip_);
  }

 private:
  QPixmap strip_;
  QTimer timer_;
  int left_ = 0;
  int step_ = 2;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  BareWindow window;
  window.show();
  return app.exec();
}
