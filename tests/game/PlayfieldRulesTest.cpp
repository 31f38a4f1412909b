// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play on a whole playfield: falling, losses, the water, the end
// of a game, hits and the matching of typed characters.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "PlayfieldRig.h"
#include "game/Playfield.h"
#include "game/FallRules.h"

namespace {

using game::State;
using game::testing::PlayfieldRig;
using Log = std::vector<std::string>;

// Results 3, 4, 6, 8, 10: no digit of one is another.
constexpr std::array<std::pair<int, int>, 5> kSmallSums{{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};

// Nothing is solved, so FallStep stays 1 and each Novato tick moves column 3 down 2 px; column 2,
// never ticked, stays at -45.
TEST(PlayfieldRules, NovatoColumnsMoveTwoPixelsPerTick) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 10; ++i) rig.field.ColumnTick(3);
  EXPECT_EQ(rig.field.Col(3).top, -45 + 10 * 2);
  EXPECT_EQ(rig.field.Col(2).top, -45);
  EXPECT_EQ(rig.field.FallStep(), 1);
}

// Level 2 makes each speed one more than its draw; one tick adds speed plus FallStep 1, so column
// 3 ends at -45 + 10 + 1 = -34.
TEST(PlayfieldRules, ColumnMovesBySpeedPlusFallStep) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.random.AppendDraws({5, 0, 9, 3, 1});  // speeds 6, 1, 10, 4, 2
  rig.field.Start();
  const int expected[] = {6, 1, 10, 4, 2};
  for (int k = 1; k <= 5; ++k) {
    rig.field.ColumnTick(k);
    EXPECT_EQ(rig.field.Col(k).top, -45 + expected[k - 1] + 1) << k;
  }
}

// Only 1 to 5 name a column: 0, 6 and -1 give false and change no top, counter or log entry.
TEST(PlayfieldRules, OutOfRangeColumnsAreIgnored) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  const auto before = rig.field.Columns();
  for (const int k : {0, 6, -1}) EXPECT_FALSE(rig.field.ColumnTick(k)) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rig.field.Col(k).top, before[static_cast<std::size_t>(k - 1)].top);
  EXPECT_EQ(rig.field.SolvedText(), "0");
  EXPECT_EQ(rig.field.LostText(), "0");
  EXPECT_TRUE(rig.host.log.empty());
}

// Draw 5 gives speed 6, so 40 ticks reach 235 with no loss; the 41st brings 242, where the loss
// fires on exact equality, the column restarts at -45 and the water rises from 25 to 35.
TEST(PlayfieldRules, LossWhenTheMiddleIsExactlyOnTheWaterLine) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.random.AppendDraws({5, 0, 0, 0, 0});  // column 1 falls 6 + 1 = 7 px a tick
  rig.field.Start();
  // -45 + 7 * 41 = 242, and 242 + 22 = 264 = 289 - 25.
  for (int i = 0; i < 40; ++i) rig.field.ColumnTick(1);
  EXPECT_EQ(rig.field.Col(1).top, 235);
  EXPECT_EQ(rig.field.LostText(), "0");
  rig.host.log.clear();
  rig.field.ColumnTick(1);
  EXPECT_EQ(rig.field.LostText(), "1");
  EXPECT_EQ(rig.field.Col(1).top, -45);
  EXPECT_EQ(rig.field.WaterHeight(), 35);
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:FALLO"}));
}

// Column 1 becomes 4+5, so the results read 9, 4, 6, 8, 10 and "x7" stays typed; the loss that
// column 2 eventually causes must keep that text, column 1's mark and the check timer.
TEST(PlayfieldRules, LossKeepsTypedTextAndCheckMarks) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.ScriptSum(4, 5);
  rig.Type("3");  // column 1 solved (now 9): its check mark shows
  rig.Type("x7");
  ASSERT_TRUE(rig.field.CheckTimerRuns());
  const game::CheckMark mark = rig.field.Col(1).check;
  while (rig.field.LostText() == "0") rig.field.ColumnTick(2);
  EXPECT_EQ(rig.field.TypedText(), "x7");
  EXPECT_TRUE(rig.field.Col(1).check.visible);
  EXPECT_EQ(rig.field.Col(1).check.top, mark.top);
  EXPECT_TRUE(rig.field.CheckTimerRuns());
}

// Columns are ticked in turn, at most 100000 times, and a tick counts as a loss only when the lost
// text changes.
TEST(PlayfieldRules, TheTwentySeventhLossEndsTheGame) {
  PlayfieldRig rig;
  rig.host.level = 1;
  rig.field.Start();
  int losses = 0;
  for (int tick = 0; tick < 100000 && rig.field.CurrentState() == State::Playing; ++tick) {
    const int k = 1 + tick % 5;
    const auto before = rig.field.Columns();
    rig.host.log.clear();
    rig.field.ColumnTick(k);
    if (rig.field.LostText() == std::to_string(losses)) continue;
    ++losses;
    // Each loss is told once, with the column's new operation in place, and
    // the water then holds one loss fewer: 26 after the first, none at last.
    ASSERT_EQ(rig.host.told.size(), std::size_t(losses));
    EXPECT_EQ(rig.host.told.back(), "lost " + std::to_string(k) + " " +
                                        before[std::size_t(k - 1)].caption + " > " +
                                        rig.field.Col(k).caption);
    // Floored at 0: 27 - 26 - 1 = 0 after the 26th loss, and 0 rather than -1 after the 27th.
    EXPECT_EQ(rig.field.LossesLeft(), std::max(0, 27 - losses - 1));
    if (losses < 27) {
      EXPECT_EQ(rig.field.WaterHeight(), 25 + 10 * losses);
      EXPECT_EQ(rig.field.CurrentState(), State::Playing);
      continue;
    }
    // The final loss: game over runs inside it, then the loss finishes.
    EXPECT_EQ(rig.host.log, (Log{"kind", "max", "cue:JUBILO", "level", "cue:FALLO"}));
    EXPECT_EQ(rig.field.WaterHeight(), 303);
    EXPECT_FALSE(rig.field.ColumnTimersRun());
    EXPECT_EQ(rig.field.CurrentState(), State::Over);
    EXPECT_EQ(rig.field.Col(k).top, -45);
    for (int other = 1; other <= 5; ++other) {
      if (other != k) {
        EXPECT_EQ(rig.field.Col(other).top, before[static_cast<std::size_t>(other - 1)].top);
      }
    }
  }
  EXPECT_EQ(losses, 27);
  EXPECT_EQ(rig.field.LostText(), "27");
}

// Fifty two-pixel ticks put column 5 at 55; "1" matches none of 3, 4, 6, 8, 10, so "10" makes the
// hit.
TEST(PlayfieldRules, HitPlacesTheCheckMarkWhereTheLabelWas) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 50; ++i) rig.field.ColumnTick(5);  // top -45 + 100 = 55
  rig.ScriptSum(2, 5);
  rig.host.log.clear();
  rig.Type("10");
  const game::Column& c = rig.field.Col(5);
  EXPECT_TRUE(c.check.visible);
  // The mark's top is taken from the column's top before the hit: 55 - 30 = 25, while the column
  // itself restarts at -45.
  EXPECT_EQ(c.check.left, 458 + 5);
  EXPECT_EQ(c.check.top, 55 - 30);
  EXPECT_EQ(c.top, -45);
  EXPECT_EQ(c.caption, "2+5");
  EXPECT_EQ(c.tag, 7);
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_TRUE(rig.field.CheckTimerRuns());
  EXPECT_EQ(rig.field.TypedText(), "");
  EXPECT_FALSE(rig.field.AnswerHit());
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:ACIERTOJUEGO"}));
}

// Both 7s are solved by one key in column order: column 1 takes the first scripted sum and column
// 3 the second, each with its own reads, cue and told line.
TEST(PlayfieldRules, TwoColumnsWithOneResultAreBothHitByOneKey) {
  PlayfieldRig rig;
  rig.StartWithSums({{{3, 4}, {1, 1}, {2, 5}, {4, 4}, {5, 5}}});  // 7, 2, 7, 8, 10
  rig.ScriptSum(1, 2);
  rig.ScriptSum(2, 2);
  rig.Type("7");
  EXPECT_EQ(rig.field.SolvedText(), "2");
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:ACIERTOJUEGO",
                               "kind", "max", "level", "cue:ACIERTOJUEGO"}));
  EXPECT_EQ(rig.field.Col(1).tag, 3);
  EXPECT_EQ(rig.field.Col(3).tag, 4);
  EXPECT_EQ(rig.field.TypedText(), "");
  EXPECT_EQ(rig.host.told, (Log{"solved 1 3+4 > 1+2", "solved 3 2+5 > 2+2"}));
}

// The new 1+2 also gives 3, but the hit emptied the text, so the following "x" is searched alone.
TEST(PlayfieldRules, AColumnIsTestedOncePerCharacter) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.ScriptSum(1, 2);  // column 1's new operation has the same result, 3
  rig.Type("3");
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_EQ(rig.field.Col(1).tag, 3);
  rig.Type("x");  // the text was emptied: nothing to find
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_EQ(rig.field.TypedText(), "x");
}

// "1" matches none of 12, 2, 7, 9, 8; "12" holds both 12 and 2, so the second key solves two
// columns.
TEST(PlayfieldRules, TwelveAndTwoAreBothSolvedByTheSecondCharacter) {
  PlayfieldRig rig;
  rig.StartWithSums({{{5, 7}, {1, 1}, {3, 4}, {4, 5}, {3, 5}}});  // 12, 2, 7, 9, 8
  rig.ScriptSum(3, 3);
  rig.ScriptSum(3, 3);
  rig.Type("1");
  EXPECT_EQ(rig.field.SolvedText(), "0");
  EXPECT_EQ(rig.field.TypedText(), "1");
  rig.Type("2");
  EXPECT_EQ(rig.field.SolvedText(), "2");
  EXPECT_EQ(rig.field.TypedText(), "");
}

// Kind 3 multiplies the draws plus one: 1x1 = 1 for column 1. "1" solves it and empties the text,
// so "2" stands alone and 12 is never found.
TEST(PlayfieldRules, AOneOnScreenTakesTheFirstDigitOfTwelve) {
  PlayfieldRig rig;
  rig.host.kind = 3;
  rig.random.AppendDraws({0, 0, 2, 3, 2, 4, 3, 4, 4, 4});  // 1, 12, 15, 20, 25
  rig.field.Start();
  rig.random.AppendDraws({1, 2});  // column 1 becomes 2x3
  rig.Type("1");
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_EQ(rig.field.TypedText(), "");
  rig.Type("2");
  EXPECT_EQ(rig.field.SolvedText(), "1");  // the 2 stands alone: 12 is not solved
  EXPECT_EQ(rig.field.Col(2).tag, 12);
  EXPECT_EQ(rig.field.TypedText(), "2");
}

// Kind 2 gives column 1 6-6 = 0; "10" contains "0", so a key meant for another number solves it.
TEST(PlayfieldRules, AZeroResultIsHitByAnyTextWithAZero) {
  PlayfieldRig rig;
  rig.host.kind = 2;
  rig.random.AppendDraws({5, 5, 9, 0, 2, 0, 3, 0, 4, 0});  // 6-6 = 0, 9, 2, 3, 4
  rig.field.Start();
  rig.Type("1");
  rig.Type("0");  // typing 10 for some other column
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_TRUE(rig.field.Col(1).check.visible);
}

// Reset draws no operations, so tags are 0 and "57" holds no "0". Start keeps the text; byte 200
// matches nothing itself, but the search over the whole text finds column 3's 7.
TEST(PlayfieldRules, TypedTextIsCarriedAcrossGames) {
  PlayfieldRig rig;
  rig.field.Reset();
  rig.Type("57");  // before the first game every tag is 0: no hit
  EXPECT_EQ(rig.field.SolvedText(), "0");
  rig.StartWithSums({{{1, 1}, {4, 4}, {3, 4}, {9, 9}, {10, 10}}});  // 2, 8, 7, 18, 20
  EXPECT_EQ(rig.field.TypedText(), "57");
  rig.field.Type(200);  // any character: the 7 already waiting is found
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_TRUE(rig.field.Col(3).check.visible);
  EXPECT_EQ(rig.field.TypedText(), "");
}

// The length 7 keeps the embedded NUL; every byte is stored as typed and none forms a result.
TEST(PlayfieldRules, EveryByteCountsAndNothingIsRemoved) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  const std::string keys = std::string("ab\b \0\x7f\xe9", 7);
  rig.Type(keys);
  EXPECT_EQ(rig.field.TypedText(), keys);
  EXPECT_EQ(rig.field.SolvedText(), "0");
}

// Pause stops the fall but not the search: "4" solves column 2, sends it back to -45 and plays
// only the hit cue.
TEST(PlayfieldRules, HitWhilePausedCountsButNothingFalls) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.field.ColumnTick(2);
  rig.field.Pause();
  rig.host.log.clear();
  rig.Type("4");
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_EQ(rig.field.Col(2).top, -45);
  EXPECT_TRUE(rig.field.Col(2).check.visible);
  EXPECT_FALSE(rig.field.ColumnTimersRun());
  EXPECT_EQ(rig.field.CurrentState(), State::Paused);
  EXPECT_EQ(rig.host.Cues(), (std::vector<std::string>{"ACIERTOJUEGO"}));
}

TEST(PlayfieldRules, FrozenOperationsCanStillBeSolvedAfterAGame) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 20; ++i) rig.field.ColumnTick(4);
  rig.field.Finish();
  rig.Type("8");
  EXPECT_EQ(rig.field.SolvedText(), "1");
  EXPECT_EQ(rig.field.Col(4).top, -45);
  EXPECT_TRUE(rig.field.Col(4).check.visible);
  EXPECT_EQ(rig.field.CurrentState(), State::Finished);
}

// With no Start, tags are 0: "a" hits nothing and "0" hits all five, each getting a new operation
// with a positive tag; Start then installs the scripted sums and resets the solved count.
TEST(PlayfieldRules, BeforeTheFirstGameAZeroHitsAllFiveColumns) {
  for (const bool shown : {false, true}) {
    PlayfieldRig rig;  // sums: real results are never 0
    if (shown) rig.field.Reset();
    rig.host.log.clear();
    rig.Type("a");
    EXPECT_EQ(rig.field.SolvedText(), "0");
    rig.Type("0");
    EXPECT_EQ(rig.field.SolvedText(), "5") << shown;
    EXPECT_EQ(rig.host.Cues(), std::vector<std::string>(5, "ACIERTOJUEGO"));
    for (int k = 1; k <= 5; ++k) {
      EXPECT_NE(rig.field.Col(k).caption, "xxxxxx");
      EXPECT_GT(rig.field.Col(k).tag, 0);
    }
    rig.ScriptSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
    rig.field.Start();
    EXPECT_EQ(rig.field.SolvedText(), "0");
    EXPECT_EQ(rig.field.Col(1).caption, "1+2");
    EXPECT_EQ(rig.field.Col(5).caption, "5+5");
  }
}

// The loop stops at 50 solves, yet FallStep stays 1 until a tick recomputes it; that tick makes it
// 2 and moves column 2 by 1 + 2 = 3 px.
TEST(PlayfieldRules, FallStepFollowsSolvedMinusLostAtEachTick) {
  PlayfieldRig rig;
  rig.host.kind = 1;
  rig.field.Start();
  // Solve column 1 over and over; every pass solves at least one column.
  while (game::ReadCounter(rig.field.SolvedText()) < 50) rig.Type(std::to_string(rig.field.Col(1).tag));
  EXPECT_EQ(rig.field.FallStep(), 1);  // not recomputed until a tick
  const int top = rig.field.Col(2).top;
  rig.field.ColumnTick(2);
  EXPECT_EQ(rig.field.FallStep(), 2);
  EXPECT_EQ(rig.field.Col(2).top, top + 1 + 2);
}

// Whatever is typed, the columns hit are exactly those whose result occurs in
// the text plus the new character, as a plain search finds them.
TEST(PlayfieldRules, HitsMatchAPlainSearchOfTheTypedText) {
  // Seed 99 keeps the 20000 steps the same on each run; about one step in four ticks a random
  // column, and a game that reaches Over is started again.
  PlayfieldRig rig;
  rig.host.kind = 0;
  rig.host.level = 2;
  rig.field.Start();
  std::mt19937 rng(99);
  const std::string keys = "0123456789x";
  for (int step = 0; step < 20000; ++step) {
    if (rng() % 4 == 0) rig.field.ColumnTick(1 + static_cast<int>(rng() % 5));
    if (rig.field.CurrentState() == State::Over) rig.field.Start();
    // Marks from earlier keys are hidden, so a visible mark can only come from this key.
    rig.field.HideChecks();
    const std::string text = rig.field.TypedText() + keys[rng() % keys.size()];
    const auto before = rig.field.Columns();
    const std::int64_t solved = game::ReadCounter(rig.field.SolvedText());
    rig.field.Type(static_cast<unsigned char>(text.back()));
    int hits = 0;
    for (int k = 1; k <= 5; ++k) {
      const bool expected = text.find(std::to_string(before[static_cast<std::size_t>(k - 1)].tag)) != std::string::npos;
      ASSERT_EQ(rig.field.Col(k).check.visible, expected) << "step " << step << " column " << k;
      hits += expected;
    }
    // One solve per hit column; any hit empties the text, and no hit keeps it whole.
    ASSERT_EQ(game::ReadCounter(rig.field.SolvedText()), solved + hits);
    ASSERT_EQ(rig.field.TypedText(), hits > 0 ? "" : text);
  }
}

}  // namespace
