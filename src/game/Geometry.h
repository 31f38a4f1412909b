// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The playfield's geometry, in pixels of the playfield's own coordinates
// (y = 0 at its top edge, growing downward). These are the layout's numbers;
// the rules of play and the main window both read them from here.

#include <array>

namespace game {

inline constexpr int kColumnCount = 5;

inline constexpr int kPlayfieldHeight = 289;
// The playfield's bevel: the water panel sits inside it.
inline constexpr int kPlayfieldFrame = 2;

inline constexpr int kLabelHeight = 45;
inline constexpr int kLabelWidth = 114;
// Column 5 starts 113 px after column 4, the others 115 px apart.
inline constexpr std::array<int, kColumnCount> kLabelLefts{0, 115, 230, 345, 458};
// Where the labels stand before the window is first shown.
inline constexpr int kLayoutLabelTop = 8;

inline constexpr int kLayoutWaterHeight = 175;
inline constexpr int kResetWaterHeight = 25;
inline constexpr int kWaterRise = 10;
// The wave strip at the water's edge; at game over the water grows by this much
// beyond the playfield so that the strip is pushed out of sight.
inline constexpr int kWaveStripHeight = 14;
inline constexpr int kGameOverWaterHeight = kPlayfieldHeight + kWaveStripHeight;

// A check mark appears up and to the right of the label it rewards.
inline constexpr int kCheckOffsetX = 5;
inline constexpr int kCheckOffsetY = -30;

// The top of the water panel, in playfield coordinates, for a water height:
// it is anchored to the bottom inside the frame (175 -> 112, 25 -> 262).
constexpr int WaterTop(int waterHeight) { return kPlayfieldHeight - kPlayfieldFrame - waterHeight; }

// The y of the water line the labels are tested against.
constexpr int WaterLine(int waterHeight) { return kPlayfieldHeight - waterHeight; }

// How many more operations can be lost before the water ends the game: the
// loss that lifts the water to the playfield's height ends it, and is not
// counted (25 -> 26, 279 -> 0).
constexpr int LossesWaterHolds(int waterHeight) {
  return waterHeight >= kPlayfieldHeight ? 0 : (kPlayfieldHeight - waterHeight - 1) / kWaterRise;
}

}  // namespace game
