// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/FallRules.h"

#include <limits>

#include "game/Geometry.h"

namespace game {

int FallStepFor(std::int64_t d) {
  std::int64_t s = (d / 10 + 1) / 3;  // both divisions truncate toward zero
  if (s < 1) s = 1;
  // Only a difference of billions could go past this; keep the sum with the
  // speed well inside int.
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max() / 4;
  return static_cast<int>(s < kLargest ? s : kLargest);
}

bool ReachedWater(int labelTop, int waterHeight) {
  return labelTop + kLabelHeight / 2 >= WaterLine(waterHeight);
}

int DrawColumnSpeed(Random& random, Level level) {
  if (level <= Level::Novato) return 1;
  if (level == Level::Normal) return random.R(5) + 1;
  return random.R(10) + 1;
}

}  // namespace game
