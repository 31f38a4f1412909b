// SPDX-License-Identifier: GPL-3.0-or-later

// The three button glyphs. A button leaves out the colour of a glyph's bottom-left
// pixel, so each glyph is drawn on a flat ground of that colour and its outline is
// kept hard (OverKeyColour): a soft edge would show as a pale rim on the button face.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "canvas.h"
#include "pictures.h"
#include "quantise.h"

namespace pictures {

namespace {

// A drawing layer the glyph's size at `scale`, with the painter set up in 1x units.
struct Layer {
  QImage image;
  QPainter painter;
  Layer(int size, int scale) : image(NewCanvas(size * scale, size * scale)), painter(&image) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
  }
};

// One upright bar of the pause sign, lit from the left like a rounded rod.
void PauseBar(QPainter& p, QRectF bar) {
  QLinearGradient rod(bar.left(), 0, bar.right(), 0);
  rod.setColorAt(0.0, QColor(30, 130, 30));
  rod.setColorAt(0.3, QColor(150, 235, 110));
  rod.setColorAt(0.55, QColor(70, 190, 50));
  rod.setColorAt(1.0, QColor(15, 95, 15));
  p.setPen(QPen(QColor(10, 80, 10), 1.0));
  p.setBrush(rod);
  p.drawRoundedRect(bar, 1.5, 1.5);
  QLinearGradient shine(0, bar.top(), 0, bar.top() + bar.height() * 0.5);
  shine.setColorAt(0.0, QColor(255, 255, 255, 170));
  shine.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawRoundedRect(bar.adjusted(1.5, 1.5, -1.5, -bar.height() * 0.45), 1, 1);
}

}  // namespace

QImage PauseGlyph(int scale) {
  Layer layer(29, scale);
  PauseBar(layer.painter, QRectF(7.5, 5.5, 5, 18));
  PauseBar(layer.painter, QRectF(16.5, 5.5, 5, 18));
  layer.painter.end();
  return To24Bit(OverKeyColour(layer.image, kPauseGround));
}

QImage PlayGlyph(int scale) {
  Layer layer(29, scale);
  QPainter& p = layer.painter;
  QPainterPath triangle;
  triangle.addPolygon(QPolygonF({{9, 5.5}, {23.5, 14.5}, {9, 23.5}}));
  triangle.closeSubpath();
  QLinearGradient body(0, 5, 0, 24);
  body.setColorAt(0.0, QColor(200, 255, 170));
  body.setColorAt(0.5, QColor(110, 225, 80));
  body.setColorAt(1.0, QColor(40, 150, 30));
  p.setPen(QPen(QColor(25, 110, 20), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(body);
  p.drawPath(triangle);
  // Gloss on the upper half.
  QPainterPath upper;
  upper.addRect(QRectF(0, 0, 29, 14));
  QLinearGradient shine(0, 6, 0, 14);
  shine.setColorAt(0.0, QColor(255, 255, 255, 190));
  shine.setColorAt(1.0, QColor(255, 255, 255, 30));
  QPainterPath inner;
  inner.addPolygon(QPolygonF({{10.5, 8}, {20.5, 14.3}, {10.5, 20.5}}));
  p.fillPath(inner.intersected(upper), shine);
  p.end();
  return ToIndexedOwnPalette(OverKeyColour(layer.image, kPlayGround), 256);
}

QImage HouseGlyph(int scale) {
  Layer layer(24, scale);
  QPainter& p = layer.painter;
  const QColor outline(40, 50, 80);
  // Grass: a low mound along the bottom, ending one pixel short of the bottom-left
  // corner so that the corner stays ground.
  QLinearGradient grass(0, 18, 0, 23);
  grass.setColorAt(0.0, QColor(120, 210, 70));
  grass.setColorAt(1.0, QColor(40, 140, 30));
  p.setPen(QPen(QColor(30, 110, 25), 1.0));
  p.setBrush(grass);
  p.drawRoundedRect(QRectF(1.5, 18.5, 21, 4), 2, 2);
  // Chimney, behind the roof.
  p.setPen(QPen(outline, 1.0));
  p.setBrush(QColor(40, 80, 200));
  p.drawRect(QRectF(15.5, 3.5, 3, 6));
  // Walls.
  QLinearGradient wall(5, 0, 19, 0);
  wall.setColorAt(0.0, QColor(255, 255, 255));
  wall.setColorAt(1.0, QColor(225, 228, 235));
  p.setBrush(wall);
  p.drawRect(QRectF(5.5, 10.5, 13, 9));
  // Door and window.
  p.setBrush(QColor(30, 70, 170));
  p.drawRect(QRectF(8.5, 13.5, 3, 6));
  p.setBrush(QColor(150, 200, 255));
  p.drawRect(QRectF(13.5, 13.5, 3, 3));
  // Roof.
  QLinearGradient roof(0, 3, 0, 12);
  roof.setColorAt(0.0, QColor(90, 140, 255));
  roof.setColorAt(1.0, QColor(20, 60, 190));
  p.setBrush(roof);
  p.setPen(QPen(outline, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPolygon(QPolygonF({{2.5, 11.5}, {12, 2.5}, {21.5, 11.5}}));
  p.end();
  return To24Bit(OverKeyColour(layer.image, kHouseGround));
}

}  // namespace pictures
