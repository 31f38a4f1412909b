// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace pictures {

QImage NewCanvas(int width, int height, QColor fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

namespace {

// One box pass along a line of `n` pixels spaced `stride` apart, four channels each.
void BoxLine(QRgb* line, int n, int stride, int radius, std::vector<QRgb>& scratch) {
  // Copied first because each output overwrites a pixel that the running sum must still subtract
  // later.
  scratch.resize(n);
  for (int i = 0; i < n; ++i) scratch[i] = line[i * stride];
  const int window = 2 * radius + 1;
  int sum[4] = {0, 0, 0, 0};
  auto add = [&](int i, int sign) {
    if (i < 0 || i >= n) return;
    const QRgb p = scratch[i];
    sum[0] += sign * qAlpha(p);
    sum[1] += sign * qRed(p);
    sum[2] += sign * qGreen(p);
    sum[3] += sign * qBlue(p);
  };
  // The sum starts as the window around pixel 0. Indices outside the line add nothing, but the
  // divisor stays 2 * radius + 1, so edges fade: with radius 2, pixel 0 gets the sum of pixels 0
  // to 2 divided by 5.
  for (int i = -radius; i <= radius; ++i) add(i, 1);
  for (int i = 0; i < n; ++i) {
    // qRgba takes alpha last, so sum[0] goes there; averaging premultiplied channels keeps each
    // colour at or below its alpha.
    line[i * stride] = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
    // Dropping one pixel and adding the next gives the sum for i + 1.
    add(i - radius, -1);
    add(i + radius + 1, 1);
  }
}

}  // namespace

void Blur(QImage& image, int radius, int passes) {
  if (radius <= 0) return;
  // A radius of zero or less leaves the image untouched, format included.
  image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const int w = image.width();
  const int h = image.height();
  std::vector<QRgb> scratch;
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < h; ++y) {
      BoxLine(reinterpret_cast<QRgb*>(image.scanLine(y)), w, 1, radius, scratch);
    }
    auto* first = reinterpret_cast<QRgb*>(image.bits());
    // Rows may be padded, so the column stride comes from bytes per line rather than the width.
    const int stride = static_cast<int>(image.bytesPerLine() / sizeof(QRgb));
    for (int x = 0; x < w; ++x) BoxLine(first + x, h, stride, radius, scratch);
  }
}

QImage OverKeyColour(const QImage& layer, QRgb key) {
  // Alpha 128 or more makes a pixel wholly shape; 127 or less makes it wholly key.
  const QImage straight = layer.convertToFormat(QImage::Format_ARGB32);
  QImage out(layer.size(), QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      QRgb p = qAlpha(in[x]) >= 128 ? (in[x] | 0xff000000u) : (key | 0xff000000u);
      // Flipping the lowest red bit moves the pixel one level off the key, so red 0 becomes 1.
      if (qAlpha(in[x]) >= 128 && (p & 0xffffffu) == (key & 0xffffffu)) {
        p = qRgb(qRed(p) ^ 1, qGreen(p), qBlue(p));
      }
      dst[x] = p;
    }
  }
  return out;
}

QImage To24Bit(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

QPainterPath CentredText(const QString& text, const QFont& font, QPointF centre) {
  QPainterPath path;
  // addText puts the baseline at y = 0, so the text is placed by moving its bounding box's centre
  // onto `centre`.
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  path.translate(centre - box.center());
  return path;
}

QFont PixelFont(const QString& family, qreal pixels, bool bold, bool italic) {
  QFont font(family);
  // The size is rounded and kept at least 1: 20.5 becomes 21 and 0.3 becomes 1.
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QColor WithAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

}  // namespace pictures
