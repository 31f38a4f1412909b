// SPDX-License-Identifier: GPL-3.0-or-later

// The pointing hand shown over everything clickable: a monochrome cursor with a mask,
// so every pixel is opaque black, opaque white or transparent. Drawn pixel by pixel;
// the hot spot is the tip of the index finger at (6, 0).
#include <array>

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

}  // namespace

QImage PointingCursor() {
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
