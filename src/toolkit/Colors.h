// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Colours as the game's windows name them, and the classic 3-D palette that
// bevels, buttons and group frames are drawn with.

#include <QColor>
#include <cstdint>

namespace toolkit {

// A colour written as 0x00BBGGRR (blue in the high byte, red in the low one),
// the way the game's layouts store colours: Bgr(0x00FF0000) is pure blue.
QColor Bgr(std::uint32_t bbggrr);
// The inverse: 0x00BBGGRR of an opaque colour.
std::uint32_t ToBgr(const QColor& colour);

// The named colours of the layouts, as 0x00BBGGRR.
namespace bgr {
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0x0000FF;
inline constexpr std::uint32_t kLime = 0x00FF00;
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kYellow = 0x00FFFF;
inline constexpr std::uint32_t kAqua = 0xFFFF00;
inline constexpr std::uint32_t kNavy = 0x800000;
inline constexpr std::uint32_t kPurple = 0x800080;
inline constexpr std::uint32_t kSilver = 0xC0C0C0;
}  // namespace bgr

// The classic raised-button look.
namespace classic {
inline const QColor kFace{192, 192, 192};       // button face, panels by default
inline const QColor kHighlight{255, 255, 255};  // lit edges
inline const QColor kLight{223, 223, 223};      // inner lit edge of buttons
inline const QColor kShadow{128, 128, 128};     // shaded edges
inline const QColor kDarkShadow{0, 0, 0};       // outer shaded edge of buttons
inline const QColor kWindowText{0, 0, 0};
}  // namespace classic

}  // namespace toolkit
