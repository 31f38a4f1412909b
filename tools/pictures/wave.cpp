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

QImage WaveStrip(int scale) {
  // Crests beyond both ends continue the rhythm, so the strip's ends look like its middle.
  std::vector<int> apexes = WaveApexes();
  apexes.insert(apexes.begin(), apexes.front() - 27);
  apexes.push_back(apexes.back() + 27);

  QImage strip(kWidth * scale, kHeight * scale, QImage::Format_Indexed8);
  strip.setColorTable({qRgb(0, 255, 255), qRgb(0, 0, 255)});
  for (int px = 0; px < strip.width(); ++px) {
    // The surface at x: a straight slope from the nearer apex down to the trough
    // halfway to its neighbour. A 2x column stands at a half-pixel x and gets its own
    // height on the slope, so the flanks step every device pixel rather than every
    // other, while each apex still falls on one column, at twice its 1x position: the
    // strip slides two logical pixels at a time, and its crests must land where the
    // 1x crests do.
    const double x = double(px) / scale;
    const auto next = std::upper_bound(apexes.begin(), apexes.end(), x,
                                       [](double at, int apex) { return at < apex; });
    const int right = *next;
    const int left = *(next - 1);
    const double half = (right - left) / 2.0;
    const double distance = std::min(x - left, right - x);
    const double surface = kWaveApexRow + (kWaveTroughRow - kWaveApexRow) * distance / half;
    for (int py = 0; py < strip.height(); ++py) {
      strip.setPixel(px, py, double(py) / scale >= surface - 1e-9 ? kBlue : kAqua);
    }
  }
  return strip;
}

}  // namespace pictures
