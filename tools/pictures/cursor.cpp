// SPDX-License-Identifier: GPL-3.0-or-later

// The pointing hand shown over everything clickable: a monochrome cursor with a mask,
// so every pixel is opaque black, opaque white or transparent. At 32 x 32 it is set
// pixel by pixel; larger it is an outline of the same hand filled without smoothing.
// The hot spot is the tip of the index finger, at (6, 0) and at (12, 0) in the 2x one.
#include <QPointF>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "pictures.h"

namespace pictures {

namespace {

// X black outline, o white hand, anything else transparent. Rows past the end of the
// table, and columns past the end of a row, are transparent.
constexpr std::array<const char*, 23> kHand = {
    ".....XXX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooX",
    "....XoooXXXX",
    "....XoooXoooXXXX",
    "....XoooXoooXoooXXX",
    "....XoooXoooXoooXooX",
    ".XX.XoooXoooXoooXooX",
    "XooXXoooXoooXoooXooX",
    "XoooXoooooooooooooX",
    "XooooooooooooooooooX",
    ".XoooooooooooooooooX",
    ".XoooooooooooooooooX",
    "..XooooooooooooooooX",
    "..XoooooooooooooooX",
    "...XooooooooooooooX",
    "...XooooooooooooooX",
    "....XooooooooooooX",
    "....XooooooooooooX",
    "....XXXXXXXXXXXXXX",
};

// A part of the hand in the 32-pixel table's units (pixel (x, y) is the square from x
// to x + 1), where each part's outer edge is the outer edge of the table's outline.
class Part {
 public:
  virtual ~Part() = default;
  // How far `p` lies inside the part's edge; zero or less outside it.
  virtual double Depth(QPointF p) const = 0;
};

// A finger: `width` wide from `left`, its tip a half circle whose top is at `top`,
// reaching down to `bottom`, inside the palm.
class Finger : public Part {
 public:
  Finger(double left, double top, double width, double bottom)
      : left_(left),
        right_(left + width),
        bottom_(bottom),
        radius_(width / 2),
        tip_(left + width / 2, top + width / 2) {}
  double Depth(QPointF p) const override {
    double depth = std::min({p.x() - left_, right_ - p.x(), bottom_ - p.y()});
    if (p.y() < tip_.y())
      depth = std::min(depth, radius_ - std::hypot(p.x() - tip_.x(), p.y() - tip_.y()));
    return depth;
  }

 private:
  double left_, right_, bottom_, radius_;
  QPointF tip_;
};

// The palm and wrist, a polygon; a point's depth is its distance to the nearest side.
class Palm : public Part {
 public:
  explicit Palm(QPolygonF corners) : corners_(std::move(corners)) {}
  double Depth(QPointF p) const override {
    if (!corners_.containsPoint(p, Qt::OddEvenFill)) return 0;
    double depth = 1e9;
    for (int i = 0; i < corners_.size(); ++i) {
      const QPointF a = corners_[i];
      const QPointF b = corners_[(i + 1) % corners_.size()];
      const QPointF ab = b - a;
      const double t =
          std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
      const QPointF nearest = a + t * ab;
      depth = std::min(depth, std::hypot(p.x() - nearest.x(), p.y() - nearest.y()));
    }
    return depth;
  }

 private:
  QPolygonF corners_;
};

// The hand at `scale` times 32 pixels. Each part is white more than one logical pixel
// inside its edge and black nearer it, so where two fingers lie side by side their
// edges make the black line between them, and where a finger runs into the palm the
// white insides meet. The palm's top hides in the fingers; under the thumb it starts a
// pixel lower, so the line between thumb and index finger runs a pixel further down, as
// in the table. Every device pixel takes the colour at its centre, with no blending.
QImage OutlinedHand(int scale) {
  const Finger index(4, 0, 5, 14), middle(8, 6, 5, 14), ring(12, 7, 5, 14), little(16, 8, 4, 14);
  const Finger thumb(0, 10, 4, 15);
  const Palm palm(QPolygonF({{0, 12},
                             {4, 12},
                             {4, 11},
                             {20, 11},
                             {20, 16.5},
                             {18, 20.5},
                             {18, 23},
                             {4, 23},
                             {4, 22},
                             {0, 14}}));
  const std::array<const Part*, 6> parts = {&index, &middle, &ring, &little, &thumb, &palm};
  QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32);
  image.fill(0x00000000u);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QPointF centre((x + 0.5) / scale, (y + 0.5) / scale);
      double deepest = 0;
      for (const Part* part : parts) deepest = std::max(deepest, part->Depth(centre));
      if (deepest > 1) {
        image.setPixel(x, y, 0xffffffffu);
      } else if (deepest > 0) {
        image.setPixel(x, y, 0xff000000u);
      }
    }
  }
  return image;
}

}  // namespace

QImage PointingCursor(int scale) {
  if (scale != 1) return OutlinedHand(scale);
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(0x00000000u);
  for (int y = 0; y < int(kHand.size()); ++y) {
    for (int x = 0; kHand[y][x] != '\0'; ++x) {
      if (kHand[y][x] == 'X') image.setPixel(x, y, 0xff000000u);
      if (kHand[y][x] == 'o') image.setPixel(x, y, 0xffffffffu);
    }
  }
  return image;
}

}  // namespace pictures
