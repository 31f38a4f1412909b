// SPDX-License-Identifier: GPL-3.0-or-later

// The painters of every picture the game shows. Each returns the finished picture in
// the pixel format it is saved in; `scale` draws the same picture at 2x (or more) for
// sharp display on scaled screens.
#pragma once

#include <QImage>

namespace pictures {

// Flat grounds that the game relies on: the check mark's square matches the aqua
// playfield, and a button glyph's bottom-left colour is the one the button leaves out.
inline constexpr QRgb kCheckGround = 0xff04fefc;  // RGB 4, 254, 252
inline constexpr QRgb kPauseGround = 0xfff4f4f0;  // near-white
inline constexpr QRgb kPlayGround = 0xff141414;   // near-black
inline constexpr QRgb kHouseGround = 0xffc8c8c8;  // light grey

// Main window.
QImage Marble(int scale = 1);         // 128 x 128, 16 greys, tiles seamlessly
QImage Banner(int scale = 1);         // 481 x 59, 256 colours
QImage CheckMark(int scale = 1);      // 100 x 100, 24-bit, on RGB 4, 254, 252
QImage GameOver(int scale = 1);       // 150 x 60, 256 colours
QImage WaveStrip(int scale = 1);      // 600 x 14, two colours
QImage PauseGlyph(int scale = 1);     // 29 x 29, 24-bit
QImage PlayGlyph(int scale = 1);      // 29 x 29, 256 colours
QImage HouseGlyph(int scale = 1);     // 24 x 24, 24-bit

// About box.
QImage AboutBackground(int scale = 1);         // 384 x 288, 16 colours
QImage Logo(int scale = 1);                    // 49 x 49, 24-bit
QImage AcceptButton(bool lit, int scale = 1);  // 106 x 39, 24-bit

// Shell.
QImage PointingCursor(int scale = 1);  // 32 x 32, black / white / transparent
QImage AppIcon(int size = 32);         // size x size; 32 has one-bit transparency

}  // namespace pictures
