// SPDX-License-Identifier: GPL-3.0-or-later

// The window's marble background: whole tiles from the top-left corner, the
// last row and column clipped by the paint box.

#include <QImage>
#include <QPainter>

#include "MainWindowRig.h"
#include "toolkit/PaintBox.h"

namespace ctl {
namespace {

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// A tile whose every pixel differs from every other, so that any shift,
// stretch or swapped side shows.
QImage DistinctTile(int width, int height) {
  QImage tile(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) tile.setPixel(x, y, qRgb(x * 4 % 256, y * 4 % 256, (x + y) % 256));
  return tile;
}

// Pixels of the paint box that are not the tile's pixel at (x mod w, y mod h).
int Mismatches(const QImage& painted, const QImage& tile) {
  int wrong = 0;
  for (int y = 0; y < painted.height(); ++y)
    for (int x = 0; x < painted.width(); ++x)
      if (painted.pixel(x, y) != tile.pixel(x % tile.width(), y % tile.height())) ++wrong;
  return wrong;
}

struct TileCase {
  QSize tile;  // empty: the marble tile of the layout
  QSize box;
};

void PrintTo(const TileCase& c, std::ostream* os) {
  if (c.tile.isEmpty()) *os << "marble";
  else *os << "tile" << c.tile.width() << "x" << c.tile.height();
  *os << "_box" << c.box.width() << "x" << c.box.height();
}

class Tiling : public Controller, public ::testing::WithParamInterface<TileCase> {};

TEST_P(Tiling, WholeTilesFromTheTopLeftClippedAtTheEdges) {
  const TileCase& c = GetParam();
  if (!c.tile.isEmpty()) window.ImageMarmol->SetPicture(DistinctTile(c.tile.width(), c.tile.height()));
  Show();
  window.PaintBox1->resize(c.box);
  const QImage tile = Rgb(window.ImageMarmol->Picture().toImage());
  const QImage painted = Rgb(window.PaintBox1->grab().toImage());
  ASSERT_EQ(painted.size(), c.box);
  EXPECT_EQ(Mismatches(painted, tile), 0);
  // The clipped last tile starts where a whole one would.
  const int lastX = (c.box.width() - 1) / tile.width() * tile.width();
  const int lastY = (c.box.height() - 1) / tile.height() * tile.height();
  EXPECT_EQ(painted.pixel(lastX, lastY), tile.pixel(0, 0));
  EXPECT_EQ(painted.pixel(c.box.width() - 1, c.box.height() - 1),
            tile.pixel((c.box.width() - 1) % tile.width(), (c.box.height() - 1) % tile.height()));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Tiling,
    ::testing::Values(TileCase{{}, {597, 481}},        // the window: 4 tiles and 85 px, 3 and 97 px
                      TileCase{{}, {128, 128}},        // exactly one tile
                      TileCase{{}, {129, 300}},        // one pixel of a second column
                      TileCase{{50, 30}, {597, 481}},  // a tile wider than high
                      TileCase{{30, 50}, {101, 49}},   // and higher than wide, cut in both
                      TileCase{{7, 3}, {200, 10}}));

TEST(TilingWindow, TheMarbleShowsWhereNoControlCoversTheWindow) {
  Log cues;
  calculo::MainWindowView window([&](std::string_view cue) { cues.emplace_back(cue); });
  window.show();
  const QImage tile = Rgb(window.ImageMarmol->Picture().toImage());
  const QImage shot = Rgb(window.grab().toImage());
  for (QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(3, 150), QPoint(4, 300), QPoint(590, 30),
                   QPoint(592, 470), QPoint(596, 480), QPoint(300, 479)})
    EXPECT_EQ(shot.pixel(p), tile.pixel(p.x() % 128, p.y() % 128)) << p.x() << "," << p.y();
}

// An empty tile picture paints nothing at all, and must not loop for ever.
using Paint = Controller;

TEST_F(Paint, AnEmptyTilePaintsNothing) {
  Show();
  window.ImageMarmol->SetPicture(QPixmap());
  QImage canvas(60, 40, QImage::Format_RGB32);
  canvas.fill(Qt::magenta);
  {
    QPainter painter(&canvas);
    window.PaintBox1Paint(painter);
  }
  const QImage untouched = [] {
    QImage blank(60, 40, QImage::Format_RGB32);
    blank.fill(Qt::magenta);
    return blank;
  }();
  EXPECT_EQ(canvas, untouched);
  EXPECT_EQ(Rgb(window.PaintBox1->grab().toImage()).size(), window.PaintBox1->size());
}

}  // namespace
}  // namespace ctl
