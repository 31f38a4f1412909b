// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantise.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace pictures {

namespace {

// One distinct colour of the image with the number of pixels that have it; a Box is a run of such
// entries that median cut will reduce to a single palette colour.
struct Entry {
  std::array<int, 3> rgb;
  std::int64_t count;
};

using Box = std::vector<Entry>;

int Channel(QRgb c, int i) { return i == 0 ? qRed(c) : i == 1 ? qGreen(c) : qBlue(c); }

std::vector<Entry> Histogram(const QImage& image) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, std::int64_t> counts;  // ordered: the palette must not depend on hashing
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    // Masking off the alpha byte keys the map by colour alone, and the map's order hands the
    // entries on sorted by RGB value.
    for (int x = 0; x < rgb.width(); ++x) ++counts[line[x] & 0xffffffu];
  }
  std::vector<Entry> entries;
  entries.reserve(counts.size());
  for (const auto& [c, n] : counts) entries.push_back({{Channel(c, 0), Channel(c, 1), Channel(c, 2)}, n});
  return entries;
}

// Weighted squared error of a box around its mean, per channel.
std::array<double, 3> Spread(const Box& box) {
  std::array<double, 3> sum{}, sq{};
  double n = 0;
  for (const Entry& e : box) {
    for (int i = 0; i < 3; ++i) {
      sum[i] += double(e.rgb[i]) * e.count;
      sq[i] += double(e.rgb[i]) * e.rgb[i] * e.count;
    }
    n += double(e.count);
  }
  std::array<double, 3> out{};
  // Sum of squares minus squared sum over n equals the count-weighted squared distance from the
  // mean: red values 0 and 10, one pixel each, give 100 - 100/2 = 50.
  for (int i = 0; i < 3; ++i) out[i] = sq[i] - sum[i] * sum[i] / n;
  return out;
}

double Total(const std::array<double, 3>& s) { return s[0] + s[1] + s[2]; }

// Splits a box at the weighted median of its widest channel.
std::pair<Box, Box> Split(Box box) {
  const auto spread = Spread(box);
  // On a tie, max_element keeps the first channel, so red wins over green and green over blue.
  const int axis = int(std::max_element(spread.begin(), spread.end()) - spread.begin());
  // A stable sort keeps equal channel values in histogram order, so the same pixels always split
  // the same way.
  std::stable_sort(box.begin(), box.end(),
                   [axis](const Entry& a, const Entry& b) { return a.rgb[axis] < b.rgb[axis]; });
  std::int64_t total = 0;
  for (const Entry& e : box) total += e.count;
  std::int64_t running = 0;
  std::size_t cut = 1;
  // Stops at the first cut whose entries before it hold at least half the pixels: counts 1, 1, 6
  // (total 8) reach only 2 by cut 2, the loop ends at 3, and the clamp brings it back to 2, giving
  // {1, 1} and {6}.
  for (; cut < box.size(); ++cut) {
    running += box[cut - 1].count;
    if (running * 2 >= total) break;
  }
  // Split is only reached with two or more entries, so this keeps both halves non-empty.
  cut = std::clamp<std::size_t>(cut, 1, box.size() - 1);
  return {Box(box.begin(), box.begin() + long(cut)), Box(box.begin() + long(cut), box.end())};
}

QRgb Mean(const Box& box) {
  double sum[3] = {0, 0, 0};
  double n = 0;
  for (const Entry& e : box) {
    for (int i = 0; i < 3; ++i) sum[i] += double(e.rgb[i]) * e.count;
    n += double(e.count);
  }
  return qRgb(qRound(sum[0] / n), qRound(sum[1] / n), qRound(sum[2] / n));
}

}  // namespace

QList<QRgb> MedianCutPalette(const QImage& image, int count) {
  std::vector<Entry> all = Histogram(image);
  QList<QRgb> palette;
  // Few enough colours: they are returned exactly, in ascending RGB order.
  if (int(all.size()) <= count) {
    for (const Entry& e : all) palette.append(qRgb(e.rgb[0], e.rgb[1], e.rgb[2]));
    return palette;
  }
  std::vector<Box> boxes{all};
  // Each pass splits the box with the largest total spread; single-entry boxes cannot split, and
  // when none is left the loop ends short of `count`.
  while (int(boxes.size()) < count) {
    int worst = -1;
    double worstError = 0;
    for (int i = 0; i < int(boxes.size()); ++i) {
      if (boxes[i].size() < 2) continue;
      const double error = Total(Spread(boxes[i]));
      if (error > worstError) {
        worstError = error;
        worst = i;
      }
    }
    if (worst < 0) break;
    auto [a, b] = Split(std::move(boxes[worst]));
    boxes[worst] = std::move(a);
    boxes.push_back(std::move(b));
  }
  for (const Box& box : boxes) palette.append(Mean(box));
  // Two boxes can round to the same mean, so after dropping duplicates the palette may hold fewer
  // than `count` colours; sorting makes the index order depend on the colours alone.
  std::sort(palette.begin(), palette.end());
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  return palette;
}

QImage ToIndexed(const QImage& image, const QList<QRgb>& palette) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  QImage out(rgb.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  std::map<QRgb, int> nearest;
  // Caches the index found for each distinct colour, so the palette is searched once per colour
  // rather than once per pixel.
  auto lookup = [&](QRgb c) {
    auto found = nearest.find(c);
    if (found != nearest.end()) return found->second;
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < palette.size(); ++i) {
      const long dr = qRed(c) - qRed(palette[i]);
      const long dg = qGreen(c) - qGreen(palette[i]);
      const long db = qBlue(c) - qBlue(palette[i]);
      // Green weighs most and blue least, roughly as the eye judges brightness.
      const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      // Ties keep the lower index.
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = i;
      }
    }
    nearest.emplace(c, best);
    return best;
  };
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uchar* dst = out.scanLine(y);
    for (int x = 0; x < rgb.width(); ++x) dst[x] = uchar(lookup(line[x] | 0xff000000u));
  }
  return out;
}

QImage ToIndexedOwnPalette(const QImage& image, int count) {
  QList<QRgb> palette = MedianCutPalette(image, count);
  for (QRgb& c : palette) c |= 0xff000000u;
  return ToIndexed(image, palette);
}

}  // namespace pictures
