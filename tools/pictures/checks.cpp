// SPDX-License-Identifier: GPL-3.0-or-later

#include "checks.h"

#include <QPoint>
#include <QSet>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "wave.h"

namespace pictures {

namespace {
// Prints all 32 bits, alpha included, as eight zero-padded hex digits, so opaque red prints as
// #ffff0000.
QString Hex(QRgb c) { return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0')); }
}  // namespace

QStringList CheckSize(const QImage& image, QSize expected) {
  // An unreadable file gives a single problem, and the size is not compared.
  if (image.isNull()) return {QStringLiteral("cannot be read")};
  if (image.size() != expected) {
    return {QStringLiteral("is %1 x %2, not %3 x %4")
                .arg(image.width()).arg(image.height())
                .arg(expected.width()).arg(expected.height())};
  }
  return {};
}

QStringList CheckPalette(const QImage& image, int maxColours) {
  // Only Indexed8 and Mono count as having a palette; any other format is reported by its enum
  // number.
  if (image.format() != QImage::Format_Indexed8 && image.format() != QImage::Format_Mono) {
    return {QStringLiteral("has no palette (format %1)").arg(int(image.format()))};
  }
  if (image.colorCount() > maxColours) {
    return {QStringLiteral("has %1 palette entries, more than %2").arg(image.colorCount()).arg(maxColours)};
  }
  return {};
}

QStringList CheckWaveStrip(const QImage& image, int scale) {
  QStringList problems;
  const QRgb aqua = qRgb(0, 255, 255);
  const QRgb blue = qRgb(0, 0, 255);
  const std::vector<int> apexes = WaveApexes();
  if (apexes.size() != 22 || apexes.front() != 14) problems << QStringLiteral("crest list is not 22 from x = 14");
  int gaps28 = 0, gaps26 = 0;
  // There are twenty-one gaps, each 26, 27 or 28, with exactly one 26 and one 28. They sum to 567,
  // so the last crest lands at x = 581.
  for (std::size_t i = 1; i < apexes.size(); ++i) {
    const int gap = apexes[i] - apexes[i - 1];
    gaps28 += gap == 28;
    gaps26 += gap == 26;
    if (gap != 27 && gap != 28 && gap != 26) problems << QStringLiteral("crest gap of %1").arg(gap);
  }
  if (gaps28 != 1 || gaps26 != 1) problems << QStringLiteral("needs exactly one gap of 28 and one of 26");

  // The animation moves the strip in whole logical pixels, so at 2x each apex must stand
  // on the device column at twice its 1x x, not beside it.
  QSet<int> apexSet;
  // At scale 2 the crest at x = 14 must stand on device column 28.
  for (int x : apexes) apexSet.insert(x * scale);
  const int apexRow = kWaveApexRow * scale;
  int deepest = 0;
  for (int x = 0; x < image.width(); ++x) {
    // The surface is the first blue row; below it everything must stay blue.
    int surface = image.height();
    for (int y = 0; y < image.height(); ++y) {
      const QRgb c = image.pixel(x, y);
      if (c != aqua && c != blue) problems << QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Hex(c));
      if (c == blue && surface == image.height()) surface = y;
      // Every aqua pixel below the surface adds its own problem, so one bad column can report
      // many.
      if (c == aqua && y > surface) problems << QStringLiteral("aqua below the surface at (%1, %2)").arg(x).arg(y);
    }
    if (image.pixel(x, image.height() - 1) != blue) problems << QStringLiteral("bottom row not blue at x = %1").arg(x);
    if (surface < apexRow) problems << QStringLiteral("x = %1 rises above the crests").arg(x);
    deepest = std::max(deepest, surface);
    // A column is an apex exactly when its surface lies on the apex row. The two sets must match
    // both ways, so a missing apex and an extra one are each reported.
    const bool isApex = surface == apexRow;
    if (isApex != apexSet.contains(x)) {
      problems << QStringLiteral("x = %1 %2 a crest apex").arg(x).arg(isApex ? "is unexpectedly" : "is not");
    }
  }
  // Only the deepest surface is compared, so at least one column must reach the trough row and
  // none may go below it.
  if (deepest != kWaveTroughRow * scale) {
    problems
        << QStringLiteral("troughs reach row %1, not %2").arg(deepest).arg(kWaveTroughRow * scale);
  }
  return problems;
}

QStringList CheckCursor(const QImage& image, int scale) {
  QStringList problems;
  // Straight ARGB32 makes transparent exactly 0x00000000, so a transparent pixel still carrying
  // colour bits is reported.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const QSet<QRgb> allowed{0xff000000u, 0xffffffffu, 0x00000000u};
  QSet<QRgb> seen;
  int top = argb.height();
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb c = argb.pixel(x, y);
      seen.insert(c);
      if (!allowed.contains(c)) problems << QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(Hex(c));
      // top ends as the first row that holds any non-transparent pixel.
      if (qAlpha(c) != 0) top = std::min(top, y);
      // The outline: no transparent pixel within `scale` pixels straight across from white.
      if (c != 0xffffffffu) continue;
      // Each white pixel is tested at distances 1 to scale in four directions, which is 8
      // neighbours at scale 2. A point off the image counts as ground, and each failing neighbour
      // adds a problem.
      for (int d = 1; d <= scale; ++d) {
        for (const QPoint step : {QPoint(d, 0), QPoint(-d, 0), QPoint(0, d), QPoint(0, -d)}) {
          const QPoint n = QPoint(x, y) + step;
          if (!argb.rect().contains(n) || qAlpha(argb.pixel(n)) == 0) {
            problems << QStringLiteral("white (%1, %2) is less than %3 pixels from the ground")
                            .arg(x)
                            .arg(y)
                            .arg(scale);
          }
        }
      }
    }
  }
  // Since no other value is allowed, three distinct values means black, white and transparent all
  // appear.
  if (seen.size() != 3) problems << QStringLiteral("uses %1 values, not the three of a cursor with a mask").arg(seen.size());
  // At scale 2 the hot spot is (12, 0); it must be opaque, and the topmost drawn row must be its
  // row.
  const QPoint hotSpot(6 * scale, 0);
  if (qAlpha(argb.pixel(hotSpot)) != 255 || top != hotSpot.y()) {
    problems << QStringLiteral("hot spot (%1, %2) is not on the fingertip")
                    .arg(hotSpot.x())
                    .arg(hotSpot.y());
  }
  return problems;
}

namespace {

// How much a line of grey pixels changes from line `a` to line `b`, on average: columns
// when `columns`, rows otherwise.
double Step(const QImage& grey, bool columns, int a, int b) {
  const int n = columns ? grey.height() : grey.width();
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    // qGray weighs red, green and blue into one level, so the result is the mean absolute
    // difference in grey.
    const int ga = qGray(columns ? grey.pixel(a, i) : grey.pixel(i, a));
    const int gb = qGray(columns ? grey.pixel(b, i) : grey.pixel(i, b));
    sum += std::abs(ga - gb);
  }
  return sum / n;
}

}  // namespace

QStringList CheckSeamless(const QImage& image) {
  const QImage grey = image.convertToFormat(QImage::Format_RGB32);
  QStringList problems;
  for (const bool columns : {true, false}) {
    const int n = columns ? grey.width() : grey.height();
    double roughest = 0;
    // For a 4-wide tile the inner steps are 0-1, 1-2 and 2-3, and the seam is 3-0.
    for (int i = 0; i + 1 < n; ++i) roughest = std::max(roughest, Step(grey, columns, i, i + 1));
    const double seam = Step(grey, columns, n - 1, 0);
    // A seam equal to the roughest inner step passes; only a rougher one is reported.
    if (seam > roughest) {
      problems
          << QStringLiteral(
                 "the %1 seam steps by %2 grey levels on average, the roughest inner step by %3")
                 .arg(columns ? "left-right" : "top-bottom")
                 .arg(seam, 0, 'f', 2)
                 .arg(roughest, 0, 'f', 2);
    }
  }
  return problems;
}

QStringList CheckNotEnlarged(const QImage& twoX, const QImage& oneX) {
  // Both are brought to one format so the comparison looks at pixels rather than at how each file
  // was stored.
  const QImage drawn = twoX.convertToFormat(QImage::Format_RGB32);
  const QImage plain = oneX.convertToFormat(QImage::Format_RGB32);
  QStringList problems;
  for (const auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
    // An exact match with either enlargement is reported; a single differing pixel is enough to
    // pass.
    if (plain.scaled(drawn.size(), Qt::IgnoreAspectRatio, mode) == drawn) {
      problems << QStringLiteral("is the 1x picture enlarged %1")
                      .arg(mode == Qt::FastTransformation ? "pixel by pixel" : "smoothly");
    }
  }
  return problems;
}

QStringList CheckOneBitAlpha(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int transparent = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const int a = qAlpha(argb.pixel(x, y));
      // The first partly transparent pixel ends the check with a single problem.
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
  // RGB32 pixels read back with alpha 255, so the ground is compared with its alpha forced to 255.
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
    // Only ground pixels are marked and spread from, so the shape stops the flood. The flood moves
    // in four directions, so ground touching the outside only diagonally stays unreached.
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
      // Only the outer ring is checked; interior pixels are skipped.
      if (x != 0 && y != 0 && x != w - 1 && y != h - 1) continue;
      // Alpha is ignored; off counts every mismatch, and first keeps the earliest one in row
      // order.
      if ((image.pixel(x, y) & 0xffffffu) != (colour & 0xffffffu) && off++ == 0) first = QPoint(x, y);
    }
  }
  if (off == 0) return {};
  return {QStringLiteral("%1 edge pixels off the ground colour, first (%2, %3) is %4")
              .arg(off).arg(first.x()).arg(first.y()).arg(Hex(image.pixel(first)))};
}

}  // namespace pictures
