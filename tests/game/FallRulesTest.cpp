// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/FallRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row gives a counter difference and the step it must yield. Every difference below 50,
// negatives included, gives 1. From 50 the step grows by one per further 30: 50→2, 80→3, 110→4,
// 140→5. The same rule carries 1000 to 33, since (1000 − 50) / 30 = 31 and 31 + 2 = 33.
TEST(FallRules, FallStepByDifferenceOfCounters) {
  struct Case { std::int64_t d; int step; };
  const std::vector<Case> cases = {
      {-100, 1}, {-15, 1}, {-1, 1}, {0, 1}, {1, 1}, {29, 1}, {49, 1},
      {50, 2}, {79, 2}, {80, 3}, {109, 3}, {110, 4}, {139, 4}, {140, 5}, {1000, 33},
  };
  // The streamed d names the failing row, because one loop checks every case.
  for (const Case& c : cases) EXPECT_EQ(game::FallStepFor(c.d), c.step) << "d = " << c.d;
}

// The extremes of int64 must not wrap into nonsense. INT64_MAX still gives a step above 1 but
// under half of INT32_MAX, which leaves room to add it to an int position. INT64_MIN falls in the
// "below 50" band and gives 1.
TEST(FallRules, FallStepStaysSmallEnoughToAddForAbsurdCounters) {
  EXPECT_GT(game::FallStepFor(INT64_MAX), 1);
  EXPECT_LT(game::FallStepFor(INT64_MAX), INT32_MAX / 2);
  EXPECT_EQ(game::FallStepFor(INT64_MIN), 1);
}

// The rows fit a water line at 289 minus the water height, and a label middle at top + 22. With
// water 25 the line is 264, so top 242 (middle 264) is lost and 241 is not. With water 175 the
// line is 114, and 92 + 22 = 114 is lost. With water 289 the line is 0, so −22 is lost and −23 is
// not.
TEST(FallRules, LossWhenTheLabelsMiddleReachesTheWaterLine) {
  struct Case { int top; int water; bool lost; };
  const std::vector<Case> cases = {
      {241, 25, false}, {242, 25, true}, {243, 25, true},  // water line 264, middle top+22
      {-45, 25, false},
      {91, 175, false}, {92, 175, true},                   // the layout's water
      {222, 45, true}, {221, 45, false},
      {-22, 289, true}, {-23, 289, false},                 // water line 0
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::ReachedWater(c.top, c.water), c.lost) << c.top << " / " << c.water;
  }
}

// By the level radio group's item index, including those it never gives.
TEST(FallRules, ColumnSpeedByLevel) {
  // drawsUsed is how many of the single scripted draws DrawColumnSpeed took.
  struct Case { int level; std::uint64_t draw; int speed; std::size_t drawsUsed; };
  const std::vector<Case> cases = {
      {0, 7, 1, 0}, {-1, 7, 1, 0}, {INT32_MIN, 7, 1, 0},  // "Novato" never draws
      {1, 0, 1, 1}, {1, 4, 5, 1}, {1, 7, 3, 1},             // R(5)+1
      {2, 0, 1, 1}, {2, 9, 10, 1}, {2, 13, 4, 1}, {3, 9, 10, 1}, {INT32_MAX, 9, 10, 1},  // R(10)+1
  };
  for (const Case& c : cases) {
    game::Random random(0);
    // Only one draw is queued, so 1 − PendingDraws() gives the number consumed.
    random.AppendDraws({c.draw});
    // Levels 0 and below return 1 without drawing. Level 1 gives draw mod 5 + 1, so 7 → 3. Level 2
    // and every higher value, up to INT32_MAX, give draw mod 10 + 1, so 13 → 4.
    EXPECT_EQ(game::DrawColumnSpeed(random, static_cast<game::Level>(c.level)), c.speed)
        << "level " << c.level;
    EXPECT_EQ(1 - random.PendingDraws(), c.drawsUsed) << "level " << c.level;
  }
}

// Two thousand speeds from seed 5 must reach every value from 1 to the level's top and never 0.
TEST(FallRules, SpeedsCoverTheirWholeRange) {
  game::Random random(5);
  using game::Level;
  const std::vector<std::pair<Level, int>> fastest = {{Level::Normal, 5}, {Level::Experto, 10}};
  for (const auto& [level, top] : fastest) {
    std::vector<int> seen(static_cast<std::size_t>(top + 1));
    // seen.at throws if a speed ever exceeds top, so an out-of-range speed fails loudly instead of
    // writing past the vector.
    for (int i = 0; i < 2000; ++i) seen.at(static_cast<std::size_t>(game::DrawColumnSpeed(random, level)))++;
    EXPECT_EQ(seen[0], 0);
    for (int s = 1; s <= top; ++s) EXPECT_GT(seen[static_cast<std::size_t>(s)], 0) << s;
  }
}

}  // namespace
