// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include <QPoint>
#include <QSet>
#include <vector>

#include "wave.h"

namespace pictures {

namespace {
QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0')); }
}  // namespace

QStringList CheckSize(const QImage& image, QSize expected) {
  if (image.isNull()) return {QStringLiteral("cannot be read")};
  if (image.size() != expected) {
    return {QStringLiteral("is %1 x %2, not %3 x %4")
                .arg(image.width()).arg(image.height())
                .arg(expected.width()).arg(expected.height())};
  }
  return {};
}

QStringList CheckPalette(const QImage& image, int maxColours) {
  if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono) {
    return {QStringLiteral("has no palette (format %1)").arg(int(image.format()))};
  }
  if (image.colorCount() > maxColours) {
    return {QStringLiteral("has %1 palette entries, more than %2").arg(image.colorCount()).arg(maxColours)};
  }
  return {};
}

QStringList CheckWaveStrip(const QImage& image) {
  QStringList problems;
  const QRgb aqua = qRgb(0, 255, 255);
  const QRgb blue = qRgb(0, 0, 255);
  const std::vector<int> apexes = WaveApexes();
  if (apexes.size() != 22 || apexes.front() != 14) problems << QStringLiteral("crest list is not 22 from x = 14");
  int gaps28 = 0, gaps26 = 0;
  for (std::size_t i = 1; i < apexes.size(); ++i) {
    const int gap = apexes[i] - apexes[i - 1];
    gaps28 += gap == 28;
    gaps26 += gap == 26;
    if (gap != 27 && gap != 28 && gap != 26) problems << QStringLiteral("crest gap of %1").arg(gap);
  }
  if (gaps28 != 1 || gaps26 != 1) problems << QStringLiteral("needs exactly one gap of 28 and one of 26");

  QSet<int> apexSet(apexes.begin(), apexes.end());
  for (int x = 0; x < image.width(); ++x) {
    // The surface is the first blue row; below it everything must stay blue.
    int surface = image.height();
    for (int y = 0; y < image.height(); ++y) {
      const QRgb c = image.pixel(x, y);
      if (c != aqua && c != blue) problems << QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Hex(c));
      if (c == blue && surface == image.height()) surface = y;
      if (c == aqua && y > surface) problems << QStringLiteral("aqua below the surface at (%1, %2)").arg(x).arg(y);
    }
    if (image.pixel(x, image.height() - 1) != blue) problems << QStringLiteral("bottom row not blue at x = %1").arg(x);
    const bool isApex = surface == kWaveApexRow;
    if (isApex != apexSet.contains(x)) {
      problems << QStringLiteral("x = %1 %2 a crest apex").arg(x).arg(isApex ? "is unexpectedly" : "is not");
    }
  }
  return problems;
}

QStringList CheckCursor(const QImage& image) {
  QStringList problems;
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const QSet<QRgb> allowed{0xff000000u, 0xffffffffu, 0x00000000u};
  QSet<QRgb> seen;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb c = argb.pixel(x, y);
      seen.insert(c);
      if (!allowed.contains(c)) problems << QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Hex(c));
    }
  }
  if (seen.size() != 3) problems << QStringLiteral("uses %1 values, not the three of a cursor with a mask").arg(seen.size());
  if (qAlpha(argb.pixel(6, 0)) != 255) problems << QStringLiteral("hot spot (6, 0) is not on the hand");
  return problems;
}

QStringList CheckOneBitAlpha(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int transparent = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const int a = qAlpha(argb.pixel(x, y));
      if (a != 0 && a != 255) return {QStringLiteral("alpha %1 at (%2, %3)").arg(a).arg(x).arg(y)};
      transparent += a == 0;
    }
  }
  if (transparent == 0) return {QStringLiteral("has no transparent pixel")};
  return {};
}

QStringList CheckGlyphGround(const QImage& image, QRgb ground) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const int w = rgb.width(), h = rgb.height();
  QStringList problems;
  if (rgb.pixel(0, h - 1) != (ground | 0xff000000u)) {
    problems << QStringLiteral("bottom-left pixel is %1, not the ground").arg(Hex(rgb.pixel(0, h - 1)));
  }
  // Flood the ground from the border; any ground pixel left over is a hole in the shape.
  std::vector<char> reached(std::size_t(w) * h, 0);
  std::vector<QPoint> todo;
  auto isGround = [&](int x, int y) { return (rgb.pixel(x, y) & 0xffffffu) == (ground & 0xffffffu); };
  for (int x = 0; x < w; ++x) todo.insert(todo.end(), {QPoint(x, 0), QPoint(x, h - 1)});
  for (int y = 0; y < h; ++y) todo.insert(todo.end(), {QPoint(0, y), QPoint(w - 1, y)});
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
    char& mark = reached[std::size_t(p.y()) * w + p.x()];
    if (mark || !isGround(p.x(), p.y())) continue;
    mark = 1;
    todo.insert(todo.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (isGround(x, y) && !reached[std::size_t(y) * w + x]) {
        problems << QStringLiteral("ground colour inside the shape at (%1, %2)").arg(x).arg(y);
      }
    }
  }
  return problems;
}

QStringList CheckBorder(const QImage& image, QRgb colour) {
  const int w = image.width(), h = image.height();
  int off = 0;
  QPoint first;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
      if ((image.pixel(x, y) & 0xffffffu) != (colour & 0xffffffu) && off++ == 0) first = QPoint(x, y);
    }
  }
  if (off == 0) return {};
  return {QStringLiteral("%1 edge pixels off the ground colour, first (%2, %3) is %4")
              .arg(off).arg(first.x()).arg(first.y()).arg(Hex(image.pixel(first)))};
}

}  // namespace pictures
