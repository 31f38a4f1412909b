// SPDX-License-Identifier: GPL-3.0-or-later

// The main window on a screen scaled 2x (run with QT_SCALE_FACTOR=2): its grab
// is 1194 x 962 device pixels, its colours stand at twice their 1x positions,
// and the whole picture matches the window drawn at 1x, pixel for pixel
// within a tolerance (the sharper 2x pictures and text differ a little).

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstdlib>

#include "MainWindowView.h"
#include "toolkit/Panel.h"
#include "toolkit/Pictures.h"
#include "toolkit/hints/HintApplication.h"

namespace stress {
namespace {

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

class ScaledWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(qEnvironmentVariable("QT_SCALE_FACTOR"), QStringLiteral("2")) << "run with QT_SCALE_FACTOR=2";
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The same window drawn at 1x, for comparison.
    reference = QImage(window.size(), QImage::Format_RGB32);
    reference.setDevicePixelRatio(1);
    QPainter painter(&reference);
    window.render(&painter);
  }
  void TearDown() override { toolkit::HintApplication::Instance().CancelHint(); }

  // The device pixel at twice a 1x position.
  QRgb At2x(QPoint p) const { return shot.pixel(2 * p.x() + 1, 2 * p.y() + 1); }
  QPoint InWindow(const QWidget* w, QPoint p) const { return w->mapTo(&window, p); }

  calculo::MainWindowView window;
  QImage shot;
  QImage reference;
};

TEST_F(ScaledWindow, GrabsTwiceTheLogicalSize) {
  EXPECT_EQ(shot.size(), QSize(1194, 962));
  EXPECT_EQ(window.grab().devicePixelRatio(), 2.0);
}

TEST_F(ScaledWindow, ColoursStandAtTwiceTheirPositions) {
  struct Probe {
    const char* what;
    QPoint at;  // 1x, in the window
    QRgb colour;
  };
  const QImage marble = toolkit::LoadPicture(QStringLiteral("marmol.png"), 1).toImage();
  const Probe probes[] = {
      {"the marble, top-left", {3, 3}, marble.pixel(3, 3)},
      {"the marble, left of the playfield", {4, 200}, marble.pixel(4, 200 - 128)},
      {"the playfield", InWindow(window.PanelJuego, {290, 150}), qRgb(0, 255, 255)},
      {"the water", InWindow(window.Panel2, window.Panel2->rect().center()), qRgb(0, 0, 255)},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Near(At2x(p.at), p.colour, 24))
        << p.what << " at " << p.at.x() << "," << p.at.y() << ": " << std::hex << At2x(p.at) << " not "
        << p.colour;
}

TEST_F(ScaledWindow, MatchesTheWindowDrawnAt1x) {
  long same = 0;
  for (int y = 0; y < reference.height(); ++y)
    for (int x = 0; x < reference.width(); ++x) same += Near(At2x({x, y}), reference.pixel(x, y), 48);
  const double share = double(same) / (reference.width() * reference.height());
  EXPECT_GT(share, 0.95) << "only " << share * 100 << "% of the window looks as it does at 1x";
}

}  // namespace
}  // namespace stress
