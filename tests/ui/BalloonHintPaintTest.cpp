// SPDX-License-Identifier: GPL-3.0-or-later

// The balloon as it is drawn: pixel probes of the composed picture over a known
// capture of the screen, for each direction.
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "BalloonHint.h"
#include "toolkit/hints/HintApplication.h"
#include "toolkit/hints/HintControls.h"

using namespace calculo;
using toolkit::HintApplication;

namespace {

const QColor kCapture(10, 200, 30);  // what the screen showed beneath the balloon
const QColor kYellow(255, 255, 0);
const QColor kPurple(128, 0, 128);
const QColor kBlack(0, 0, 0);
// The text area used by Show unless a test passes its own; every balloon size here follows from it
// through BalloonSize.
const QSize kText(100, 15);

// Used only in trace messages. It indexes by the enumerator's value, so the array order must
// follow THintDirection's.
const char* Name(THintDirection d) {
  static const char* names[] = {"hdUpRight", "hdUpLeft", "hdDownRight", "hdDownLeft"};
  return names[d];
}

// Counts only pixels that are mostly blue, so edge pixels blended with the yellow body or the
// black outline are left out.
bool IsTextBlue(const QColor& c) { return c.blue() > 150 && c.red() < 120 && c.green() < 120; }

class BalloonHintPaintTest : public ::testing::Test {
 protected:
  // Shutdown first, so each test gets a fresh HintApplication. The capture hook records every
  // requested area and returns an empty pixmap or one filled with black or kCapture, depending on
  // the two flags.
  void SetUp() override {
    HintApplication::Shutdown();
    app = &HintApplication::Instance();
    app->SetMainWindow(&main);
    settings = new BalloonHintSettings(&main);
    BalloonHint::SetScreenCapture([this](QScreen*, const QRect& area) {
      captured.append(area);
      if (refuseCapture) return QPixmap();
      QPixmap shot(area.size());
      shot.fill(blackCapture ? Qt::black : kCapture);
      return shot;
    });
  }
  // Resets the hook so no later code calls a lambda that holds this fixture.
  void TearDown() override {
    HintApplication::Shutdown();
    BalloonHint::SetScreenCapture({});
  }

  // qobject_cast gives null when the current hint window is not a BalloonHint.
  BalloonHint* Balloon() const { return qobject_cast<BalloonHint*>(app->CurrentHintWindow()); }

  // Shows the balloon for `direction` with the pointer mid-screen.
  QImage Show(THintDirection direction, const QString& text = "Pausa", QSize size = kText) {
    // The direction is set before the pointer is placed at (400, 400), which the balloon positions
    // itself against. grab renders the widget, so the probes read exactly what it paints.
    settings->SetHintDirection(direction);
    QCursor::setPos(400, 400);
    Balloon()->ActivateHint(QRect(QPoint(0, 0), size), text);
    return Balloon()->grab().toImage();
  }

  HintApplication* app = nullptr;
  QWidget main;
  BalloonHintSettings* settings = nullptr;
  QList<QRect> captured;
  bool refuseCapture = false;
  bool blackCapture = false;
};

// For every direction, the window, its HintBitmap and the grabbed image share the size BalloonSize
// gives. The last capture requested was exactly the window's rectangle on screen.
TEST_F(BalloonHintPaintTest, BalloonHasTheWindowSizeOfItsDirection) {
  for (THintDirection d : {hdUpRight, hdUpLeft, hdDownRight, hdDownLeft}) {
    SCOPED_TRACE(Name(d));
    const QImage image = Show(d);
    EXPECT_EQ(image.size(), BalloonSize(kText, d));
    EXPECT_EQ(Balloon()->HintBitmap().size(), image.size());
    EXPECT_EQ(Balloon()->size(), image.size());
    ASSERT_FALSE(captured.isEmpty());
    EXPECT_EQ(captured.last(), QRect(Balloon()->pos(), image.size()));
  }
}

// Probes that hold for every direction, in window coordinates given per kind.
struct Probe {
  const char* what;
  THintDirection d;
  int x, y;  // negative values count from the right or bottom edge (-1 = last)
  QColor expected;
};

// The body lies 15 rows lower in down balloons, whose tail is on top. So the body probe is at y 3
// for up and 18 for down, and the tail base sits at y -15 for up and 15 for down.
const Probe kProbes[] = {
    // Body in the hint colour, away from the text.
    {"body", hdUpRight, -9, 3, kYellow},
    {"body", hdUpLeft, -9, 3, kYellow},
    {"body", hdDownRight, -9, 18, kYellow},
    {"body", hdDownLeft, -9, 18, kYellow},
    // Black outline: top, right and bottom edges of the body.
    {"outline top", hdUpRight, 60, 0, kBlack},
    {"outline right", hdUpRight, -7, 10, kBlack},
    {"outline bottom", hdUpRight, 60, -15, kBlack},
    {"outline top", hdDownLeft, 60, 15, kBlack},
    {"outline left", hdDownLeft, 0, 25, kBlack},
    {"outline bottom", hdDownLeft, 60, -9, kBlack},
    // The tail opens the outline where it joins the body.
    {"tail base", hdUpRight, 15, -15, kYellow},
    {"tail base", hdUpLeft, -21, -15, kYellow},
    {"tail base", hdDownRight, 15, 15, kYellow},
    {"tail base", hdDownLeft, -21, 15, kYellow},
    // Inside the tail, in the hint colour; the tips are black.
    {"inside tail", hdUpRight, 8, -8, kYellow},
    {"inside tail", hdUpLeft, -14, -8, kYellow},
    {"inside tail", hdDownRight, 8, 7, kYellow},
    {"tip", hdDownRight, 0, 0, kBlack},
    {"tip", hdDownLeft, -6, 0, kBlack},
    // The corners and what lies beside the tail keep the capture.
    {"top-left corner", hdUpRight, 0, 0, kCapture},
    {"top-right corner", hdUpRight, -1, 0, kCapture},
    {"bottom-right corner", hdUpRight, -1, -1, kCapture},
    {"bottom-left corner", hdUpLeft, 0, -1, kCapture},
    {"top-right corner", hdDownRight, -1, 0, kCapture},
    {"bottom-right corner", hdDownRight, -1, -1, kCapture},
    {"beside the tail", hdDownRight, 40, 5, kCapture},
    {"beside the tail", hdDownLeft, 5, 5, kCapture},
    {"below the tail", hdUpRight, 40, -2, kCapture},
};

TEST_F(BalloonHintPaintTest, BodyOutlineTailAndCornersAreWhereTheyBelong) {
  for (const Probe& p : kProbes) {
    const QImage image = Show(p.d);
    // Negative offsets count from the far edge: on an image 120 wide, x = -9 becomes 111.
    const int x = p.x < 0 ? image.width() + p.x : p.x;
    const int y = p.y < 0 ? image.height() + p.y : p.y;
    EXPECT_EQ(image.pixelColor(x, y), p.expected)
        << p.what << " of " << Name(p.d) << " at (" << x << ", " << y << ")";
  }
}

TEST_F(BalloonHintPaintTest, UpTailTipPointsDownAtThePointer) {
  // The tip lies just below the window, at (0, H) or (W - 6, H): on the last row
  // only the two lines meeting there are black.
  for (THintDirection d : {hdUpRight, hdUpLeft}) {
    SCOPED_TRACE(Name(d));
    const QImage image = Show(d);
    const int tipX = d == hdUpRight ? 0 : image.width() - 6;
    const int last = image.height() - 1;
    int blacks = 0;
    // Every black pixel on the last row must lie within 2 columns of the tip.
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, last) != kBlack) continue;
      ++blacks;
      EXPECT_LE(std::abs(x - tipX), 2) << "black at x = " << x;
    }
    EXPECT_GE(blacks, 1);
    // The tip lands 5 pixels above the pointer's y of 400: at the pointer's x for up-right, and 10
    // to its right for up-left.
    EXPECT_EQ(Balloon()->pos() + QPoint(tipX, image.height()), QPoint(d == hdUpRight ? 400 : 410, 395));
  }
}

TEST_F(BalloonHintPaintTest, ShadowIsACheckerboardRightOfAndBelowTheBody) {
  for (THintDirection d : {hdUpRight, hdUpLeft, hdDownRight, hdDownLeft}) {
    SCOPED_TRACE(Name(d));
    const QImage image = Show(d);
    const int W = image.width(), H = image.height();
    const bool up = IsUpDirection(d);
    // A band below the body and a band right of it, clear of the rounded corners
    // and of the tail.
    const int belowY = up ? H - 12 : H - 5;
    const int rightTop = up ? 14 : 29;
    const int rightBottom = up ? H - 18 : H - 12;
    int purple = 0;
    auto check = [&](int x, int y) {
      // Pixels with an even x + y carry the shadow colour and odd ones let the capture show, which
      // makes the checkerboard.
      const bool even = ((x + y) % 2) == 0;
      const QColor c = image.pixelColor(x, y);
      EXPECT_EQ(c, even ? kPurple : kCapture) << "(" << x << ", " << y << ")";
      purple += even;
    };
    for (int x = 40; x < 60; ++x) check(x, belowY);
    for (int y = rightTop; y <= rightBottom; ++y) check(W - 3, y);
    EXPECT_GT(purple, 10);
  }
}

TEST_F(BalloonHintPaintTest, UpTailCastsAShadowDownTailsDoNot) {
  // Up: dithered pixels beside the tail, under the tail shadow polygon.
  QImage image = Show(hdUpRight);
  int purple = 0;
  // Scans the bottom 12 rows, columns 12 to 25 beside the up tail, and wants at least 6 shadow
  // pixels there.
  for (int y = image.height() - 12; y < image.height(); ++y)
    for (int x = 12; x <= 25; ++x) purple += image.pixelColor(x, y) == kPurple;
  EXPECT_GT(purple, 5);
  image = Show(hdDownRight);
  purple = 0;
  // In a down balloon the top 15 rows hold the tail; finding no purple there shows the tail casts
  // no shadow.
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < image.width(); ++x) purple += image.pixelColor(x, y) == kPurple;
  EXPECT_EQ(purple, 0);
}

// Takes the bounding box of the blue ink. It must start 8 to 10 pixels from the left and stay
// within the text height below the body's top (3 for up, 18 for down).
TEST_F(BalloonHintPaintTest, TextIsBlueAndStartsAtItsOffset) {
  for (THintDirection d : {hdUpRight, hdDownRight}) {
    SCOPED_TRACE(Name(d));
    const QImage image = Show(d, "Autor, web...", QSize(100, 15));
    const int top = IsUpDirection(d) ? 3 : 18;
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (IsTextBlue(image.pixelColor(x, y))) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 8);
    EXPECT_LE(ink.left(), 10);
    EXPECT_GE(ink.top(), top);
    EXPECT_LE(ink.bottom(), top + 15);
  }
}

// The horizontal span of the blue ink; with no ink at all it returns -1 - width.
int InkWidth(const QImage& image) {
  int left = image.width(), right = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (IsTextBlue(image.pixelColor(x, y))) left = std::min(left, x), right = std::max(right, x);
  return right - left;
}

// Counts runs of inked rows: a blank row between two runs separates lines, so "Pausa\nPlay" gives
// 2.
int InkLines(const QImage& image) {
  int lines = 0;
  bool inLine = false;
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) ink = IsTextBlue(image.pixelColor(x, y));
    lines += ink && !inLine;
    inLine = ink;
  }
  return lines;
}

TEST_F(BalloonHintPaintTest, AmpersandsAndLineBreaksAreTakenLiterally) {
  const QSize room(200, 40);
  // Four ampersands must come out more than 1.5 times as wide as two, which holds only when each &
  // is drawn as itself rather than taken as a mnemonic marker.
  EXPECT_GT(InkWidth(Show(hdUpRight, "&&&&", room)), InkWidth(Show(hdUpRight, "&&", room)) * 3 / 2);
  EXPECT_EQ(InkLines(Show(hdUpRight, "Pausa", room)), 1);
  EXPECT_EQ(InkLines(Show(hdUpRight, "Pausa\nPlay", room)), 2);
}

TEST_F(BalloonHintPaintTest, LongTextsAreDrawnWholeAsTheyWereMeasured) {
  QString text;
  while (text.size() < 300) text += "palabra ";
  // Measured with an 800-pixel limit, so the text wraps onto several lines.
  const QSize measured = toolkit::MeasureHint(Balloon()->font(), text, 800);
  ASSERT_GT(measured.height(), 40);  // the application wrapped it at the screen width
  const QImage image = Show(hdDownRight, text, measured);
  // The drawn line count equals the measured height divided by the line spacing, so every measured
  // line is drawn.
  EXPECT_EQ(InkLines(image), measured.height() / QFontMetrics(Balloon()->font()).lineSpacing());
}

// An unchanged second grab matches the first. After the colours change, a grab with no new
// ActivateHint already shows them, so painting reads the settings every time. The values are in
// BGR: 0x000000FF gives a red body and 0x00FF0000 a blue shadow.
TEST_F(BalloonHintPaintTest, PaintingReadsTheColoursAnewAndRepeatsItself) {
  const QImage first = Show(hdUpRight);
  EXPECT_EQ(Balloon()->grab().toImage(), first);
  settings->SetHintColor(0x000000FF);
  settings->SetHintShadowColor(0x00FF0000);
  const QImage image = Balloon()->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() - 9, 3), QColor(Qt::red));
  // The row is H - 12, or the next one when 40 + H is odd, so that 40 + y is even and falls on a
  // shadow pixel.
  EXPECT_EQ(image.pixelColor(40, image.height() - 12 + ((40 + image.height()) % 2)), QColor(Qt::blue));
}

TEST_F(BalloonHintPaintTest, CaptureCoversOnlyTheScreenPartOfTheWindow) {
  // X + tw + 16 = SW: the window reaches 10 pixels past the right edge.
  settings->SetHintDirection(hdUpRight);
  // The pointer is at x = 800 - 100 - 16 = 684.
  QCursor::setPos(800 - kText.width() - 16, 400);
  Balloon()->ActivateHint(QRect(QPoint(0, 0), kText), "Play");
  EXPECT_EQ(Balloon()->Direction(), hdUpRight);
  // The window's right edge is at 809, but the capture stops at 799, the screen's last column. The
  // balloon keeps hdUpRight and still shows the capture.
  EXPECT_EQ(Balloon()->geometry().right(), 800 + 10 - 1);
  ASSERT_FALSE(captured.isEmpty());
  EXPECT_EQ(captured.last().right(), 799);
  EXPECT_TRUE(Balloon()->ShowsCapture());
}

// A refused capture comes back empty, or (through XWayland) as plain black.
TEST_F(BalloonHintPaintTest, RefusedCaptureShowsTheBalloonOverATransparentWindow) {
  // Each pass rebuilds the application and the settings, so the balloon is made anew with that
  // pass's capture flags.
  for (const bool black : {false, true}) {
  SCOPED_TRACE(black ? "black capture" : "no capture");
  HintApplication::Shutdown();
  delete settings;
  app = &HintApplication::Instance();
  app->SetMainWindow(&main);
  settings = new BalloonHintSettings(&main);
  refuseCapture = !black;
  blackCapture = black;
  const QImage image = Show(hdUpRight);
  EXPECT_FALSE(Balloon()->ShowsCapture());
  EXPECT_TRUE(Balloon()->testAttribute(Qt::WA_TranslucentBackground));
  EXPECT_TRUE(Balloon()->isVisible());
  // With no usable capture the window falls back to a translucent background: the corners keep
  // alpha 0 while the body and the outline still draw.
  EXPECT_EQ(image.pixelColor(image.width() - 1, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(image.width() - 9, 3), kYellow);
  EXPECT_EQ(image.pixelColor(60, 0), kBlack);
  }
}

TEST_F(BalloonHintPaintTest, RealCaptureKeepsWhatLayBeneath) {
  // With the hook cleared, the balloon captures the real screen. The red frameless window covering
  // 300 to 600 across and 300 to 500 down lies under the balloon's spot, so the balloon's corners
  // must show its red.
  BalloonHint::SetScreenCapture({});
  QWidget below(nullptr, Qt::FramelessWindowHint);
  below.setGeometry(300, 300, 300, 200);
  below.setAutoFillBackground(true);
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(200, 40, 40));
  below.setPalette(palette);
  below.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
  const QImage image = Show(hdUpRight);
  ASSERT_TRUE(Balloon()->ShowsCapture());
  EXPECT_EQ(image.pixelColor(image.width() - 1, 0), QColor(200, 40, 40));
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1), QColor(200, 40, 40));
  EXPECT_EQ(image.pixelColor(image.width() - 9, 3), kYellow);
}

}  // namespace
