// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Colors.h"

namespace toolkit {

// Example: 0x00800000 gives red 0, green 0 and blue 128. The top byte is ignored, and ToBgr leaves
// it zero.
QColor Bgr(std::uint32_t bbggrr) {
  return QColor(int(bbggrr & 0xFFu), int((bbggrr >> 8) & 0xFFu), int((bbggrr >> 16) & 0xFFu));
}

std::uint32_t ToBgr(const QColor& colour) {
  return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) |
         (std::uint32_t(colour.blue()) << 16);
}

}  // namespace toolkit
