// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "toolkit/BitBtn.h"
#include "toolkit/Fonts.h"
#include "toolkit/Pictures.h"

using toolkit::BitBtn;

namespace {

// Every pixel of this colour should become transparent, because the glyph's bottom-left pixel has
// it. kFace is the button face that then shows through.
const QColor kGround(200, 200, 200);  // the glyph's bottom-left pixel
const QColor kFace(192, 192, 192);

// An 8x8 glyph: ground everywhere except a red 4x4 square in the middle and a
// magenta pixel at the top-left corner.
QPixmap TestGlyph() {
  // In the red square, glyph pixels 2 to 5 are filled on both axes. Only the top-left pixel is
  // magenta, and all the rest is ground.
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(kGround);
  QPainter p(&image);
  p.fillRect(2, 2, 4, 4, Qt::red);
  p.end();
  image.setPixelColor(0, 0, Qt::magenta);
  return QPixmap::fromImage(image);
}

}  // namespace

TEST(Glyph, BottomLeftColourBecomesTransparentEverywhereAndNothingElse) {
  const QImage glyph = toolkit::TransparentGlyph(TestGlyph()).toImage();
  // Pixels (0,7), (7,0) and (1,1) are all ground, so every one of them must come out with alpha 0.
  // Pixels of any other colour keep their colour.
  EXPECT_EQ(qAlpha(glyph.pixel(0, 7)), 0);
  EXPECT_EQ(qAlpha(glyph.pixel(7, 0)), 0);
  EXPECT_EQ(qAlpha(glyph.pixel(1, 1)), 0);
  EXPECT_EQ(glyph.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(glyph.pixelColor(0, 0), QColor(Qt::magenta));
}

TEST(Glyph, KeepsTheSharpPicturesPixelRatio) {
  // A 16 x 16 picture with a device pixel ratio of 2 is logically 8 x 8, and the result must keep
  // both that ratio and that size.
  QPixmap sharp = TestGlyph().scaled(16, 16);
  sharp.setDevicePixelRatio(2.0);
  const QPixmap glyph = toolkit::TransparentGlyph(sharp);
  EXPECT_EQ(glyph.devicePixelRatio(), 2.0);
  EXPECT_EQ(toolkit::LogicalSize(glyph), QSize(8, 8));
}

TEST(Glyph, NullPictureStaysNull) { EXPECT_TRUE(toolkit::TransparentGlyph(QPixmap()).isNull()); }

TEST(BitBtn, GlyphIsDrawnOverTheFaceWithoutItsGround) {
  QWidget window;
  auto* button = new BitBtn(&window);
  button->setGeometry(0, 0, 40, 30);
  button->SetGlyph(TestGlyph());
  const QImage shot = button->grab().toImage();
  // Glyph alone, centred: its 8x8 box is at (16, 11).
  EXPECT_EQ(shot.pixelColor(16 + 4, 11 + 4), QColor(Qt::red));
  EXPECT_EQ(shot.pixelColor(16 + 1, 11 + 7), kFace);  // ground: the face shows
  EXPECT_EQ(shot.pixelColor(16, 11), QColor(Qt::magenta));
}

TEST(BitBtn, GlyphAndCaptionAreCentredAsAPairWithTheSpacingBetween) {
  QWidget window;
  auto* button = new BitBtn(&window);
  button->setGeometry(0, 0, 129, 33);
  button->setFont(toolkit::MakeFont(QStringLiteral("MS Sans Serif"), -11));
  button->SetCaption(QStringLiteral("Acerca de..."));
  button->SetGlyph(TestGlyph());
  button->SetSpacing(12);
  const QImage shot = button->grab().toImage();
  const int textWidth = QFontMetrics(button->font()).horizontalAdvance(button->Caption());
  // Glyph, spacing and text are centred as one block inside the width less 4, then shifted by 2.
  // The glyph's top is (33 - 8) / 2 = 12, so row 16 lies inside the red rows 14 to 17.
  const int glyphLeft = (129 - 4 - (8 + 12 + textWidth)) / 2 + 2;
  EXPECT_EQ(shot.pixelColor(glyphLeft + 3, 16 + 0), QColor(Qt::red));
  // Between the glyph and the text lies only the face.
  for (int x = glyphLeft + 8; x < glyphLeft + 8 + 11; ++x)
    for (int y = 5; y < 28; ++y) ASSERT_EQ(shot.pixelColor(x, y), kFace) << x << "," << y;
  // Some dark text pixel lies just after the gap.
  bool text = false;
  // The search for text starts after the glyph's 8 pixels and the spacing of 12. A pixel with
  // lightness under 100 counts as text.
  for (int x = glyphLeft + 20; x < glyphLeft + 20 + textWidth && !text; ++x)
    for (int y = 5; y < 28 && !text; ++y) text = shot.pixelColor(x, y).lightness() < 100;
  EXPECT_TRUE(text);
}

TEST(BitBtn, LooksLikeARaisedClassicButtonAndTheDefaultWearsAnOutline) {
  QWidget window;
  auto* plain = new BitBtn(&window);
  plain->setGeometry(0, 0, 60, 30);
  auto* byDefault = new BitBtn(&window);
  byDefault->setGeometry(0, 40, 60, 30);
  byDefault->SetDefault(true);
  const QImage a = plain->grab().toImage();
  const QImage b = byDefault->grab().toImage();
  // A plain button has a white top edge, a black bottom edge and the face in its middle. The
  // default button adds a black outer row, which pushes the white edge down one row.
  EXPECT_EQ(a.pixelColor(10, 0), QColor(255, 255, 255));
  EXPECT_EQ(a.pixelColor(10, 29), QColor(0, 0, 0));
  EXPECT_EQ(a.pixelColor(30, 15), kFace);
  EXPECT_EQ(b.pixelColor(10, 0), QColor(0, 0, 0));
  EXPECT_EQ(b.pixelColor(10, 1), QColor(255, 255, 255));
}

TEST(BitBtn, MouseClickClicksOnceAndOnlyWhenReleasedOverIt) {
  QWidget window;
  window.resize(200, 100);
  auto* button = new BitBtn(&window);
  button->setGeometry(0, 0, 60, 30);
  window.show();
  QSignalSpy clicks(button, &BitBtn::clicked);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
  // The press lands inside the button but the release at (150,80) lands outside it, so no second
  // click is signalled.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(150, 80));
  EXPECT_EQ(clicks.count(), 1);
}
