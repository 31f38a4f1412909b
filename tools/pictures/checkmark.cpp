// SPDX-License-Identifier: GPL-3.0-or-later

// The check mark that flashes where an operation was answered: a thick glossy green
// tick with a soft shadow, on a square of the playfield's own aqua.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include "canvas.h"
#include "pictures.h"

namespace pictures {

namespace {

// The tick in 100 x 100 units: a short arm down to the right, a long one up to the
// right, 17 units thick, its corners rounded by a thin round-joined stroke.
QPainterPath TickShape() {
  QPainterPath polygon;
  polygon.addPolygon(QPolygonF({{11, 55}, {23, 43}, {38.5, 58.5}, {74.5, 16}, {87.5, 27.5}, {39, 83.5}}));
  polygon.closeSubpath();
  QPainterPathStroker rounding;
  rounding.setWidth(5);
  rounding.setJoinStyle(Qt::RoundJoin);
  return polygon.united(rounding.createStroke(polygon)).simplified();
}

}  // namespace

QImage CheckMark(int scale) {
  QImage image = NewCanvas(100 * scale, 100 * scale, QColor(kCheckGround));
  const QPainterPath tick = TickShape();

  QImage shadow = NewCanvas(image.width(), image.height());
  {
    QPainter p(&shadow);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.fillPath(tick.translated(3, 4), QColor(0, 70, 80, 120));
  }
  Blur(shadow, 2 * scale);

  QPainter p(&image);
  p.drawImage(0, 0, shadow);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(scale, scale);

  QLinearGradient body(0, 16, 0, 86);
  body.setColorAt(0.0, QColor(150, 240, 90));
  body.setColorAt(0.45, QColor(60, 190, 35));
  body.setColorAt(1.0, QColor(15, 115, 15));
  p.fillPath(tick, body);

  // The gloss: the upper part of both arms, cut by a wide curve, fading downwards.
  QPainterPath upper;
  upper.addEllipse(QRectF(-30, -72, 150, 126));
  QLinearGradient shine(0, 18, 0, 60);
  shine.setColorAt(0.0, QColor(255, 255, 255, 210));
  shine.setColorAt(1.0, QColor(255, 255, 255, 40));
  QPainterPathStroker inset;
  inset.setWidth(6);
  const QPainterPath inner = tick.subtracted(inset.createStroke(tick));
  p.fillPath(inner.intersected(upper), shine);

  p.setPen(QPen(QColor(10, 95, 10), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tick);
  p.end();
  return To24Bit(image);
}

}  // namespace pictures
