// SPDX-License-Identifier: GPL-3.0-or-later

// The application icon: a glossy yellow face sweating through a clenched grin, the
// face of someone doing sums against the clock. Drawn in 32-unit coordinates, so every
// size is the same drawing; at 32 x 32 the transparency is one bit, as in a classic
// icon with a mask, and the larger sizes keep soft edges.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "canvas.h"
#include "pictures.h"

namespace pictures {

namespace {

void Face(QPainter& p) {
  QRadialGradient skin(QPointF(16, 16), 15, QPointF(12, 9));
  skin.setColorAt(0.0, QColor(255, 252, 190));
  skin.setColorAt(0.45, QColor(255, 225, 40));
  skin.setColorAt(0.85, QColor(240, 170, 0));
  skin.setColorAt(1.0, QColor(205, 130, 0));
  p.setPen(QPen(QColor(140, 85, 0), 1.0));
  p.setBrush(skin);
  p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
  // Gloss across the forehead.
  QLinearGradient shine(0, 2.5, 0, 11);
  shine.setColorAt(0.0, QColor(255, 255, 255, 210));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QRectF(8, 2.5, 16, 9));
}

void Eyes(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(50, 30, 0));
  p.drawEllipse(QRectF(9.5, 8.5, 3, 4.5));
  p.drawEllipse(QRectF(19.5, 8.5, 3, 4.5));
  // Worried brows.
  p.setPen(QPen(QColor(110, 60, 0), 1.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(8.5, 7.5), QPointF(12.5, 6));
  p.drawLine(QPointF(19.5, 6), QPointF(23.5, 7.5));
}

// The grin: two rows of white teeth in a dark-edged mouth; the gaps between the
// teeth are cut out so the desktop shows through them.
void Grimace(QPainter& p) {
  const QRectF mouth(6.5, 16.5, 19, 9);
  p.setPen(QPen(QColor(110, 50, 0), 1.0));
  p.setBrush(Qt::white);
  p.drawRoundedRect(mouth, 3, 3);
  QLinearGradient shade(0, 17, 0, 25);
  shade.setColorAt(0.0, QColor(255, 255, 255, 0));
  shade.setColorAt(1.0, QColor(150, 150, 170, 120));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawRoundedRect(mouth.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
  p.setCompositionMode(QPainter::CompositionMode_Clear);
  p.fillRect(QRectF(7, 20, 18, 1), Qt::transparent);
  for (int x : {10, 13, 16, 19, 22}) p.fillRect(QRectF(x, 17, 1, 8), Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// A drop of sweat: a teardrop pointing up, light blue with a white glint.
void Drop(QPainter& p, QPointF bottom) {
  const qreal x = bottom.x(), y = bottom.y();
  QPainterPath drop;
  drop.moveTo(x, y - 8);
  drop.cubicTo(x + 1, y - 5, x + 3, y - 3.5, x + 3, y - 2);
  drop.cubicTo(x + 3, y + 0.3, x + 1.5, y + 1, x, y + 1);
  drop.cubicTo(x - 1.5, y + 1, x - 3, y + 0.3, x - 3, y - 2);
  drop.cubicTo(x - 3, y - 3.5, x - 1, y - 5, x, y - 8);
  QLinearGradient water(x - 3, 0, x + 3, 0);
  water.setColorAt(0.0, QColor(190, 235, 255));
  water.setColorAt(1.0, QColor(90, 170, 240));
  p.setPen(QPen(QColor(30, 100, 190), 1.0));
  p.setBrush(water);
  p.drawPath(drop);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(x - 1.8, y - 3.2, 1.4, 2));
}

// The thin near-white line along the edge of the square: one pixel at 32 and 64,
// a little wider on the large icons, never a heavy frame.
void Edge(QPainter& p, int size) {
  const qreal pixels = std::max(1, size / 64);
  const qreal width = pixels * 32.0 / size;
  p.setPen(QPen(QColor(245, 245, 240), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(width / 2, width / 2, 32 - width, 32 - width));
}

// Classic icons are either opaque or transparent at each pixel.
QImage OneBitAlpha(const QImage& image) {
  QImage out = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = qAlpha(line[x]) >= 128 ? (line[x] | 0xff000000u) : 0u;
  }
  return out;
}

}  // namespace

QImage AppIcon(int size) {
  QImage image = NewCanvas(size, size);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  Face(p);
  Eyes(p);
  Grimace(p);
  Drop(p, {4, 19});
  Drop(p, {28, 19});
  Edge(p, size);
  p.end();
  if (size == 32) return OneBitAlpha(image);
  return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace pictures
