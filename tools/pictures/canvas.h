// SPDX-License-Identifier: GPL-3.0-or-later

// Small drawing helpers shared by the painters.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace pictures {

// A premultiplied ARGB canvas filled with `fill` (transparent by default).
QImage NewCanvas(int width, int height, QColor fill = Qt::transparent);

// Separable box blur run `passes` times (three passes look Gaussian). Works on any
// premultiplied ARGB image; pixels beyond the edges count as transparent.
void Blur(QImage& image, int radius, int passes = 3);

// Lays a drawn layer over a flat key colour the way button glyphs need it: a pixel is
// either wholly ground (the key colour, later made transparent by the button) or
// wholly shape, never a blend, so no pale fringe shows on the button face. A shape
// pixel that happens to equal the key colour is nudged off it.
QImage OverKeyColour(const QImage& layer, QRgb key);

// The 24-bit picture of an opaque canvas.
QImage To24Bit(const QImage& image);

// Outline of `text` in `font`, placed so that its bounding box is centred on `centre`.
QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre);

// A font by family and pixel size; text drawn as paths ignores hinting, which keeps
// the letters the same shape at every scale.
QFont PixelFont(const QString& family, qreal pixels, bool bold = false, bool italic = false);

// The colour `c` with its alpha replaced.
QColor WithAlpha(QColor c, int alpha);

}  // namespace pictures
