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

// A rectangle edged with `light` on its top and left and `dark` on its bottom and right,
// `width` rings of one pixel each. Where the two meet, at the top-right and bottom-left
// corners, the dark one is drawn last; at 2x every ring is a device pixel, so those
// corners come out as a clean diagonal mitre.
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

// A rectangle of the 384 x 288 picture in the pixels of the picture drawn at `scale`.
QRect Scaled(QRect r, int scale) {
  return QRect(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
}

// A small square lamp with a light corner, in one of the palette's lamp colours; `at` is
// in logical pixels, `face` the grey around it. At 1x it is three squares. Larger, the
// frame keeps its width of one logical pixel but its outer corners are rounded off,
// and the glint is a round dot rather than a square.
void Lamp(QPainter& p, QPoint at, QRgb colour, QRgb face, int scale) {
  const QRect lamp = Scaled(QRect(at, QSize(9, 9)), scale);
  p.fillRect(lamp, QColor(kAboutPalette[1]));
  p.fillRect(lamp.adjusted(scale, scale, -scale, -scale), QColor(colour));
  const QRect glint = Scaled(QRect(at + QPoint(2, 2), QSize(2, 2)), scale);
  p.fillRect(glint, QColor(kAboutPalette[8]));
  if (scale == 1) return;
  p.setPen(QColor(face));
  p.drawPoints(QPolygon({lamp.topLeft(), lamp.topRight(), lamp.bottomLeft(), lamp.bottomRight()}));
  p.setPen(QColor(colour));
  p.drawPoints(
      QPolygon({glint.topLeft(), glint.topRight(), glint.bottomLeft(), glint.bottomRight()}));
}

// One slot of the grille on the case's lower edge, `at` in logical pixels: three wide and
// eleven high, a lighter lip on its top and left over a dark inside. Larger, its corners
// are rounded off and a hairline of light catches its lower and right rims outside it,
// as on the sunken screen's edge, both a single device pixel.
void GrilleSlot(QPainter& p, QPoint at, QRgb face, int scale) {
  const QRect slot = Scaled(QRect(at, QSize(3, 11)), scale);
  p.fillRect(slot, QColor(kAboutPalette[3]));
  p.fillRect(slot.adjusted(scale, scale, 0, 0), QColor(kAboutPalette[2]));
  if (scale == 1) return;
  p.setPen(QColor(kAboutPalette[6]));
  p.drawLine(slot.bottomLeft() + QPoint(1, 1), slot.bottomRight() + QPoint(0, 1));
  p.drawLine(slot.topRight() + QPoint(1, 1), slot.bottomRight() + QPoint(1, 0));
  p.setPen(QColor(face));
  p.drawPoints(QPolygon({slot.topLeft(), slot.topRight(), slot.bottomLeft(), slot.bottomRight()}));
}

QPainterPath AcceptWord() {
  QFont font = PixelFont(QStringLiteral("Liberation Sans"), 17, true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
  return CentredText(QStringLiteral("ACEPTAR"), font, {53, 19.5});
}

}  // namespace

QImage AboutBackground(int scale) {
  const QRgb black = kAboutPalette[0];
  const QRgb face = kAboutPalette[5];
  // Every part is laid out in the 384 x 288 picture's pixels and drawn at `scale`: the
  // bevels keep their widths in logical pixels, each of their rings one device pixel.
  const auto bevel = [&](QPainter& p, QRect r, QRgb light, QRgb dark, int width) {
    Bevel(p, Scaled(r, scale), light, dark, width * scale);
  };
  QImage image = NewCanvas(384 * scale, 288 * scale, QColor(face));
  const QRect whole(0, 0, 384, 288);
  QPainter p(&image);
  // The case: a raised two-step bevel around a grey face.
  bevel(p, whole, kAboutPalette[7], kAboutPalette[2], 1);
  bevel(p, whole.adjusted(1, 1, -1, -1), kAboutPalette[8], kAboutPalette[3], 1);
  bevel(p, whole.adjusted(2, 2, -2, -2), kAboutPalette[6], kAboutPalette[4], 1);
  // The screen: sunk into the case, black, with its corners cut.
  const QRect screen(12, 12, 360, 250);
  bevel(p, screen.adjusted(-3, -3, 3, 3), kAboutPalette[3], kAboutPalette[7], 2);
  bevel(p, screen.adjusted(-1, -1, 1, 1), kAboutPalette[1], kAboutPalette[6], 1);
  p.fillRect(Scaled(screen, scale), QColor(black));
  // The lamps along the bottom edge, with a groove under them.
  const QList<QRgb> lamps = {kAboutPalette[9],  kAboutPalette[10], kAboutPalette[11], kAboutPalette[12],
                             kAboutPalette[13], kAboutPalette[14], kAboutPalette[15]};
  const int count = 14;
  const int pitch = 14;
  const int left = 384 - 18 - count * pitch + (pitch - 9);
  bevel(p, QRect(left - 4, 268, count * pitch - (pitch - 9) + 8, 15), kAboutPalette[3],
        kAboutPalette[7], 1);
  for (int i = 0; i < count; ++i)
    Lamp(p, QPoint(left + i * pitch, 271), lamps[i % lamps.size()], face, scale);
  // A small grille at the left of the lower edge, as on a monitor's case.
  for (int i = 0; i < 6; ++i) GrilleSlot(p, QPoint(20 + i * 6, 270), face, scale);
  p.end();
  return ToIndexed(image, kAboutPalette);
}

QImage Logo(int scale) {
  // Drawn in the 49 x 49 picture's units and scaled: at 2x the same roundel, its
  // gradients, ring and letter outlines resolved on the finer pixels.
  QImage image = NewCanvas(49 * scale, 49 * scale, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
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

QImage AcceptButton(bool lit, int scale) {
  QImage image = NewCanvas(106 * scale, 39 * scale, Qt::black);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);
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
