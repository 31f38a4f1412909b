// SPDX-License-Identifier: GPL-3.0-or-later

// The marble tile behind the whole main window: white stone with soft grey veins.
// Everything in it is periodic over the 128-pixel tile (integer wave numbers and
// noise lattices that wrap), so the tiles meet without a seam.
#include <QList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "pictures.h"
#include "quantise.h"

namespace pictures {

namespace {

constexpr int kTile = 128;
constexpr double kPi = 3.14159265358979323846;

// Value noise on a lattice of `cells` x `cells` that wraps at the tile's edges.
class WrappingNoise {
 public:
  WrappingNoise(int cells, std::mt19937& random) : cells_(cells), values_(cells * cells) {
    // Raw generator output keeps the tile identical on every standard library.
    for (double& v : values_) v = double(random()) / 4294967295.0;
  }

  double At(double x, double y) const {
    const double fx = x * cells_ / kTile;
    const double fy = y * cells_ / kTile;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    const double top = Lerp(Value(x0, y0), Value(x0 + 1, y0), tx);
    const double bottom = Lerp(Value(x0, y0 + 1), Value(x0 + 1, y0 + 1), tx);
    return Lerp(top, bottom, ty);
  }

 private:
  static double Smooth(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
  static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
  double Value(int x, int y) const {
    const int wx = ((x % cells_) + cells_) % cells_;
    const int wy = ((y % cells_) + cells_) % cells_;
    return values_[wy * cells_ + wx];
  }

  int cells_;
  std::vector<double> values_;
};

// Fractal sum of wrapping noise, roughly in 0 ... 1.
class Turbulence {
 public:
  explicit Turbulence(std::uint32_t seed) {
    std::mt19937 random(seed);
    for (int cells : {4, 8, 16, 32}) octaves_.emplace_back(cells, random);
  }
  double At(double x, double y) const {
    double sum = 0, weight = 0, amplitude = 1;
    for (const WrappingNoise& octave : octaves_) {
      sum += amplitude * octave.At(x, y);
      weight += amplitude;
      amplitude *= 0.45;
    }
    return sum / weight;
  }

 private:
  std::vector<WrappingNoise> octaves_;
};

// A family of veins along the lines where the phase crosses a multiple of pi. With
// integer wave numbers the phase grows by a multiple of pi across the tile, and the
// absolute sine repeats with it, so each family wraps with one vein per period.
double Veins(double x, double y, int waveX, int waveY, double warp, double sharpness) {
  const double phase = kPi * (waveX * x + waveY * y) / kTile + warp;
  return std::pow(1.0 - std::fabs(std::sin(phase)), sharpness);
}

QList<QRgb> SixteenGreys() {
  QList<QRgb> greys;
  for (int i = 0; i < 16; ++i) {
    const int g = 150 + (i * 105 + 7) / 15;  // 150 ... 255
    greys.append(qRgb(g, g, g));
  }
  return greys;
}

}  // namespace

QImage Marble(int scale) {
  const Turbulence broad(20240611u);
  const Turbulence fine(77u);
  const Turbulence clouds(4099u);
  // A 4 x 4 ordered dither hides the steps between the sixteen greys; 4 divides the
  // tile at every scale, so it wraps too. It runs over the picture's own pixels: at 2x
  // its grain is half as coarse, as a 2x screen can show.
  static constexpr std::array<int, 16> kBayer = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
  const int size = kTile * scale;
  QImage grey(size, size, QImage::Format_RGB32);
  const double step = 105.0 / 15.0;
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      // The stone is the same at every scale: a 2x pixel samples it at half-pixel
      // steps of the 128-pixel tile, so the veins keep their width and the noise its
      // period, and the tile still wraps after 128 logical pixels.
      const double x = double(px) / scale;
      const double y = double(py) / scale;
      const double t = broad.At(x, y);
      const double u = fine.At(x, y);
      const double main = Veins(x, y, 1, 2, 3.0 * t, 6.0);
      const double thin = Veins(x, y, 3, -1, 3.5 * u, 12.0) + 0.5 * Veins(x, y, 4, 3, 3.0 * t, 16.0);
      const double cloud = clouds.At(x, y);
      double level = 254 - 30 * (cloud - 0.3) - 58 * main - 26 * thin;
      level += (kBayer[(py % 4) * 4 + px % 4] / 16.0 - 0.47) * step;
      const int g = std::clamp(int(std::lround(level)), 150, 255);
      grey.setPixel(px, py, qRgb(g, g, g));
    }
  }
  return ToIndexed(grey, SixteenGreys());
}

}  // namespace pictures
