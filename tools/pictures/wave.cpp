// SPDX-License-Identifier: GPL-3.0-or-later

// The water's edge: a row of pointed aqua-over-blue crests, two colours only, drawn
// pixel by pixel so that every apex sits exactly where the animation expects it.
#include "wave.h"

#include <QList>
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace pictures {

namespace {
constexpr int kWidth = 600;
constexpr int kHeight = 14;
constexpr int kAqua = 0;
constexpr int kBlue = 1;
}  // namespace

std::vector<int> WaveApexes() {
  std::vector<int> apexes{14};
  for (int i = 1; i < 22; ++i) {
    const int gap = i == 8 ? 28 : i == 15 ? 26 : 27;
    apexes.push_back(apexes.back() + gap);
  }
  return apexes;
}

QImage WaveStrip() {
  // Crests beyond both ends continue the rhythm, so the strip's ends look like its middle.
  std::vector<int> apexes = WaveApexes();
  apexes.insert(apexes.begin(), apexes.front() - 27);
  apexes.push_back(apexes.back() + 27);

  QImage strip(kWidth, kHeight, QImage::Format_Indexed8);
  strip.setColorTable({qRgb(0, 255, 255), qRgb(0, 0, 255)});
  for (int x = 0; x < kWidth; ++x) {
    // The surface at x: a straight slope from the nearer apex down to the trough
    // halfway to its neighbour.
    const auto next = std::upper_bound(apexes.begin(), apexes.end(), x);
    const int right = *next;
    const int left = *(next - 1);
    const double half = (right - left) / 2.0;
    const double distance = std::min(x - left, right - x);
    const double surface = kWaveApexRow + (kWaveTroughRow - kWaveApexRow) * distance / half;
    for (int y = 0; y < kHeight; ++y) {
      strip.setPixel(x, y, y >= surface - 1e-9 ? kBlue : kAqua);
    }
  }
  return strip;
}

}  // namespace pictures
