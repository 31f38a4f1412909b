// SPDX-License-Identifier: GPL-3.0-or-later

// Where the crests of the water's edge stand.
#pragma once

#include <vector>

namespace pictures {

// x of the 22 crest apexes of the wave strip: the first at 14, then 27 pixels apart,
// except one gap of 28 and one of 26, which keeps the row at 22 crests across 600
// pixels and lets the strip slide 27 pixels each way without a seam showing.
std::vector<int> WaveApexes();

inline constexpr int kWaveApexRow = 1;    // the tip of every crest
inline constexpr int kWaveTroughRow = 11; // where two crests meet

}  // namespace pictures
