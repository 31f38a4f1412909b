// SPDX-License-Identifier: GPL-3.0-or-later

// The game-over sign shown in the risen water: JUEGO / TERMINADO in bold dark-red
// capitals with a white glow, on black, inside a double blue frame.
#include <QLinearGradient>
#include <QPainter>

#include "canvas.h"
#include "pictures.h"
#include "quantise.h"

namespace pictures {

namespace {

QPainterPath Words() {
  const QFont font = PixelFont(QStringLiteral("Liberation Sans"), 21, true);
  QPainterPath words = CentredText(QStringLiteral("JUEGO"), font, {75, 20.5});
  words.addPath(CentredText(QStringLiteral("TERMINADO"), font, {75, 40.5}));
  return words;
}

void Frame(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 90, 255), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(1, 1, 148, 58));
  p.setPen(QPen(QColor(0, 40, 190), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawRect(QRectF(4.5, 4.5, 141, 51));
}

}  // namespace

QImage GameOver(int scale) {
  QImage image = NewCanvas(150 * scale, 60 * scale, Qt::black);
  const QPainterPath words = Words();

  // The glow: the words in white, blurred, then strengthened so it reads as a halo.
  QImage glow = NewCanvas(image.width(), image.height());
  {
    QPainter g(&glow);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(scale, scale);
    g.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    g.setBrush(Qt::white);
    g.drawPath(words);
  }
  Blur(glow, 2 * scale);
  {
    QPainter g(&glow);
    g.setCompositionMode(QPainter::CompositionMode_Plus);
    g.drawImage(0, 0, glow);
  }

  QPainter p(&image);
  p.drawImage(0, 0, glow);
  p.scale(scale, scale);
  Frame(p);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient red(0, 10, 0, 50);
  red.setColorAt(0.0, QColor(190, 20, 20));
  red.setColorAt(0.5, QColor(140, 0, 0));
  red.setColorAt(1.0, QColor(110, 0, 0));
  p.setPen(QPen(QColor(80, 0, 0), 0.8));
  p.setBrush(red);
  p.drawPath(words);
  p.end();
  return ToIndexedOwnPalette(image, 256);
}

}  // namespace pictures
