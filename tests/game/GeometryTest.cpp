// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Geometry.h"

#include <gtest/gtest.h>

namespace {

// The three height/top pairs each sum to 287, so WaterTop rises exactly as far as the height
// grows.
TEST(Geometry, WaterTopIsAnchoredInsideTheFrame) {
  EXPECT_EQ(game::WaterTop(game::kLayoutWaterHeight), 112);
  EXPECT_EQ(game::WaterTop(game::kResetWaterHeight), 262);
  EXPECT_EQ(game::WaterTop(game::kGameOverWaterHeight), -16);
  EXPECT_EQ(game::kGameOverWaterHeight, 303);
}

}  // namespace
