// SPDX-License-Identifier: GPL-3.0-or-later

// The about box's pictures: the framed black screen behind everything, the maker's
// logo and the ACEPTAR button in its plain and lit states.
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QRadialGradient>

#include "canvas.h"
#include "pictures.h"
#include "quantise.h"

namespace pictures {

namespace {

// The background's sixteen colours: black, six greys, white and eight lamp colours.
const QList<QRgb> kAboutPalette = {
    qRgb(0, 0, 0),       qRgb(40, 40, 40),   qRgb(72, 72, 72),    qRgb(104, 104, 104),
    qRgb(136, 136, 136), qRgb(168, 168, 168), qRgb(200, 200, 200), qRgb(232, 232, 232),
    qRgb(255, 255, 255), qRgb(230, 40, 40),   qRgb(250, 150, 30),  qRgb(250, 230, 50),
    qRgb(60, 210, 70),   qRgb(40, 200, 230),  qRgb(50, 90, 240),   qRgb(210, 70, 220)};

// A rectangle edged with `light` on its top and left and `dark` on its bottom and right.
void Bevel(QPainter& p, QRect r, QRgb light, QRgb dark, int width) {
  for (int i = 0; i < width; ++i) {
    const QRect e = r.adjusted(i, i, -i, -i);
    p.setPen(QColor(light));
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(QColor(dark));
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  }
}

// A small square lamp with a light corner, in one of the palette's lamp colours.
void Lamp(QPainter& p, QPoint at, QRgb colour) {
  p.fillRect(QRect(at, QSize(9, 9)), QColor(kAboutPalette[1]));
  p.fillRect(QRect(at + QPoint(1, 1), QSize(7, 7)), QColor(colour));
  p.fillRect(QRect(at + QPoint(2, 2), QSize(2, 2)), QColor(kAboutPalette[8]));
}

QPainterPath AcceptWord() {
  QFont font = PixelFont(QStringLiteral("Liberation Sans"), 17, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  return CentredText(QStringLiteral("ACEPTAR"), font, {53, 19.5});
}

}  // namespace

QImage AboutBackground() {
  const QRgb black = kAboutPalette[0];
  QImage image = NewCanvas(384, 288, QColor(kAboutPalette[5]));
  QPainter p(&image);
  // The case: a raised two-step bevel around a grey face.
  Bevel(p, image.rect(), kAboutPalette[7], kAboutPalette[2], 1);
  Bevel(p, image.rect().adjusted(1, 1, -1, -1), kAboutPalette[8], kAboutPalette[3], 1);
  Bevel(p, image.rect().adjusted(2, 2, -2, -2), kAboutPalette[6], kAboutPalette[4], 1);
  // The screen: sunk into the case, black, with its corners cut.
  const QRect screen(12, 12, 360, 250);
  Bevel(p, screen.adjusted(-3, -3, 3, 3), kAboutPalette[3], kAboutPalette[7], 2);
  Bevel(p, screen.adjusted(-1, -1, 1, 1), kAboutPalette[1], kAboutPalette[6], 1);
  p.fillRect(screen, QColor(black));
  // The lamps along the bottom edge, with a groove under them.
  const QList<QRgb> lamps = {kAboutPalette[9],  kAboutPalette[10], kAboutPalette[11], kAboutPalette[12],
                             kAboutPalette[13], kAboutPalette[14], kAboutPalette[15]};
  const int count = 14;
  const int pitch = 14;
  const int left = 384 - 18 - count * pitch + (pitch - 9);
  Bevel(p, QRect(left - 4, 268, count * pitch - (pitch - 9) + 8, 15), kAboutPalette[3], kAboutPalette[7], 1);
  for (int i = 0; i < count; ++i) Lamp(p, QPoint(left + i * pitch, 271), lamps[i % lamps.size()]);
  // A small grille at the left of the lower edge, as on a monitor's case.
  for (int i = 0; i < 6; ++i) {
    p.fillRect(QRect(20 + i * 6, 270, 3, 11), QColor(kAboutPalette[3]));
    p.fillRect(QRect(21 + i * 6, 271, 2, 10), QColor(kAboutPalette[2]));
  }
  p.end();
  return ToIndexed(image, kAboutPalette);
}

QImage Logo() {
  QImage image = NewCanvas(49, 49, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(24.5, 24.5);
  // Gold rim, blue disc, white ring, white P: the maker's roundel.
  QRadialGradient rim(centre, 24, QPointF(16, 12));
  rim.setColorAt(0.0, QColor(255, 240, 160));
  rim.setColorAt(0.7, QColor(240, 180, 30));
  rim.setColorAt(1.0, QColor(170, 110, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(rim);
  p.drawEllipse(centre, 23.5, 23.5);
  QRadialGradient disc(centre, 20, QPointF(17, 14));
  disc.setColorAt(0.0, QColor(110, 170, 255));
  disc.setColorAt(0.6, QColor(20, 80, 210));
  disc.setColorAt(1.0, QColor(5, 35, 130));
  p.setBrush(disc);
  p.drawEllipse(centre, 20, 20);
  p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(centre, 17.5, 17.5);
  const QPainterPath letter =
      CentredText(QStringLiteral("P"), PixelFont(QStringLiteral("Liberation Serif"), 33, true, true), {25.5, 24.5});
  p.setPen(Qt::NoPen);
  p.fillPath(letter.translated(1, 1.2), QColor(0, 20, 80, 180));
  p.fillPath(letter, Qt::white);
  // Gloss over the upper half of the disc.
  QLinearGradient shine(0, 5, 0, 24);
  shine.setColorAt(0.0, QColor(255, 255, 255, 150));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(shine);
  p.drawEllipse(QRectF(11, 5.5, 27, 17));
  p.end();
  return To24Bit(image);
}

QImage AcceptButton(bool lit) {
  QImage image = NewCanvas(106, 39, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (lit) {
    // A dark-yellow glow, brightest behind the word, black at the edges.
    QRadialGradient glow(QPointF(53, 19.5), 53);
    glow.setColorAt(0.0, QColor(170, 140, 10));
    glow.setColorAt(0.45, QColor(120, 95, 0));
    glow.setColorAt(1.0, Qt::black);
    p.save();
    p.translate(53, 19.5);
    p.scale(1.0, 0.42);
    p.translate(-53, -19.5);
    p.fillRect(QRectF(0, -30, 106, 100), glow);
    p.restore();
  }
  p.fillPath(AcceptWord(), QColor(224, 216, 175));
  p.end();
  return To24Bit(image);
}

}  // namespace pictures
