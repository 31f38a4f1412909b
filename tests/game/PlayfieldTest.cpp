// SPDX-License-Identifier: GPL-3.0-or-later

// The playfield: first its verbs (creation, reset, start, finish, pause,
// resume, the hiding of the check marks), the states they lead to, the order
// of cues and the refusal of whatever makes no sense in a state; then the rules
// they run on a whole playfield: falling, losses, the water, the end of a
// game, hits and the matching of typed characters.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "PlayfieldRig.h"
#include "game/Playfield.h"

namespace {

using game::State;
using game::testing::PlayfieldRig;
using Log = std::vector<std::string>;

// Results 3, 4, 6, 8, 10: no digit of one is another, so typing 3 hits
// column 1 alone.
constexpr std::array<std::pair<int, int>, 5> kSmallSums{{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};

// --- The verbs ----------------------------------------------------------------

TEST(Playfield, CreationLeavesTheLayoutsState) {
  // A freshly built field keeps the layout's values: columns at 8 showing "xxxxxx" with answer 0,
  // water 175 with its top at 112, no counters, FallStep 1, no timers and state Idle; the empty
  // host log shows that construction reads no setting and plays no cue.
  PlayfieldRig rig;
  const game::Playfield& f = rig.field;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.Column(k).top, 8);
    EXPECT_EQ(f.Column(k).operation, "xxxxxx");
    EXPECT_EQ(f.Column(k).answer, 0);
    EXPECT_FALSE(f.Column(k).check.visible);
  }
  EXPECT_EQ(f.WaterHeight(), 175);
  EXPECT_EQ(f.WaterTop(), 112);
  EXPECT_EQ(f.Solved(), 0);
  EXPECT_EQ(f.Lost(), 0);
  EXPECT_EQ(f.FallStep(), 1);
  EXPECT_EQ(f.TypedText(), "");
  EXPECT_FALSE(f.ColumnTimersRun());
  EXPECT_FALSE(f.CheckTimerRuns());
  EXPECT_FALSE(f.WaveTimerRuns());
  EXPECT_EQ(f.CurrentState(), State::Idle);
  EXPECT_FALSE(f.InGame());
  EXPECT_TRUE(rig.host.log.empty());
}

// Draws 0, 1, 2, 3, 9 become speeds 1, 2, 3, 4 and 10, one higher each. Reset only moves the
// columns to -45 and draws no operation, so "xxxxxx" and answer 0 remain; the water falls to 25
// and the wave timer starts while the state stays Idle.
TEST(Playfield, ResetFinishesThenResetsInOrder) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Experto;
  rig.random.AppendDraws({0, 1, 2, 3, 9});
  rig.field.Reset();
  // JUBILO first, then one level read per speed, then REDOBLE.
  EXPECT_EQ(rig.host.log, (Log{"cue:JUBILO", "level", "level", "level", "level", "level", "cue:REDOBLE"}));
  const int speeds[] = {1, 2, 3, 4, 10};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Column(k).top, -45);
    EXPECT_EQ(rig.field.Column(k).speed, speeds[k - 1]);
    EXPECT_EQ(rig.field.Column(k).operation, "xxxxxx");  // no new operations
    EXPECT_EQ(rig.field.Column(k).answer, 0);
  }
  EXPECT_EQ(rig.field.WaterHeight(), 25);
  EXPECT_TRUE(rig.field.WaveTimerRuns());
  EXPECT_EQ(rig.field.CurrentState(), State::Idle);
}

// PinReseed(77) fixes the seed that every Reset restores. R(1000) advances the generator between
// the two Resets, so equal speeds show that the second Reset began again from 77 rather than
// continuing.
TEST(Playfield, ResetReseedsTheRandomSource) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Experto;
  rig.random.PinReseed(77);
  rig.field.Reset();
  std::vector<int> first;
  for (int k = 1; k <= 5; ++k) first.push_back(rig.field.Column(k).speed);
  rig.random.R(1000);  // move the generator on
  rig.field.Reset();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rig.field.Column(k).speed, first[static_cast<std::size_t>(k - 1)]);
}

// The draws after the five speeds are taken three per column, in the groups shown, to build each
// operation.
TEST(Playfield, StartGivesEachLabelItsOwnOperationAfterTheReset) {
  PlayfieldRig rig;
  rig.host.kind = game::kAnyKind;
  rig.host.level = game::Level::Normal;
  // Speeds for columns 1..5, then five operations of five kinds under "Todo".
  rig.random.AppendDraws({0, 1, 2, 3, 4,
                          0, 3, 6,  1, 6, 9,  2, 2, 3,  3, 6, 3,  4, 0, 0});
  rig.field.Start();
  // After REDOBLE, each of the five labels reads the kind and then the max from the host, so
  // settings are read per label, not once per Start.
  const Log readsPerLabel = {"kind", "max"};
  Log expected = {"cue:JUBILO", "level", "level", "level", "level", "level", "cue:REDOBLE"};
  for (int k = 0; k < 5; ++k) expected.insert(expected.end(), readsPerLabel.begin(), readsPerLabel.end());
  EXPECT_EQ(rig.host.log, expected);
  const std::vector<std::pair<std::string, int>> ops = {{"4+7", 11}, {"7-3", 4}, {"3x4", 12}, {"8/2", 4}, {"1+1", 2}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Column(k).operation, ops[static_cast<std::size_t>(k - 1)].first);
    EXPECT_EQ(rig.field.Column(k).answer, ops[static_cast<std::size_t>(k - 1)].second);
    EXPECT_EQ(rig.field.Column(k).speed, k);
    EXPECT_EQ(rig.field.Column(k).top, -45);
  }
  // No draw is left over, so Start takes exactly five speeds and five operations from the script.
  EXPECT_EQ(rig.random.PendingDraws(), 0u);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

// The host alternates sum and product on each OperationKind call, starting with sum; columns 1, 3
// and 5 must show '+' and 2 and 4 'x', which holds only if each label asks afresh.
TEST(Playfield, SettingsAreReadAfreshForEveryLabel) {
  // A host whose kind changes between reads: each label follows it.
  struct Shifting : game::testing::RecordingHost {
    game::OperationKind OperationKind() override {
      return next++ % 2 == 0 ? game::kSumKind : game::kProductKind;
    }
    int next = 0;
  } host;
  host.level = game::Level::Novato;
  game::Random random(3);
  random.PinReseed(3);
  game::Playfield field(host, random);
  field.Start();
  for (int k = 1; k <= 5; ++k) {
    const char sign = k % 2 == 1 ? '+' : 'x';
    EXPECT_NE(field.Column(k).operation.find(sign), std::string::npos) << field.Column(k).operation;
  }
}

// Ticks columns 1 to 5 in turn until the game leaves Playing; the 100000 cap ends the loop even if
// no game over comes, so callers check the state themselves.
void PlayToGameOver(PlayfieldRig& rig) {
  for (int i = 0; i < 100000 && rig.field.CurrentState() == State::Playing; ++i) rig.field.ColumnTick(1 + i % 5);
}

// The states a game passes through, and which timers run in each.
TEST(Playfield, EachCommandLeadsToItsState) {
  // name labels failures; reach drives a fresh rig into the state; the remaining fields hold the
  // expected state and the InGame and column timer flags.
  struct Row {
    const char* name;
    std::function<void(PlayfieldRig&)> reach;
    State state;
    bool inGame, columnTimers;
  };
  const std::vector<Row> rows = {
      {"Idle", [](PlayfieldRig& r) { r.field.Reset(); }, State::Idle, false, false},
      {"Playing", [](PlayfieldRig& r) { r.field.Start(); }, State::Playing, true, true},
      {"Paused", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); }, State::Paused, true, false},
      {"PausedTwice", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); r.field.Pause(); }, State::Paused, true, false},
      {"Resumed", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); r.field.Resume(); }, State::Playing, true, true},
      {"Finished", [](PlayfieldRig& r) { r.field.Start(); r.field.Finish(); }, State::Finished, false, false},
      {"FinishedWhilePaused", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); r.field.Finish(); },
       State::Finished, false, false},
      {"Over", [](PlayfieldRig& r) { r.field.Start(); PlayToGameOver(r); }, State::Over, false, false},
      {"RestartAfterOver", [](PlayfieldRig& r) { r.field.Start(); PlayToGameOver(r); r.field.Start(); },
       State::Playing, true, true},
      {"ShownDuringAGame", [](PlayfieldRig& r) { r.field.Start(); r.field.Reset(); }, State::Idle, false, false},
  };
  // Every row runs on its own rig at Experto; the wave timer runs in all reached states, and the
  // water is 303 exactly when the state is Over.
  for (const Row& row : rows) {
    PlayfieldRig rig;
    rig.host.level = game::Level::Experto;
    row.reach(rig);
    const game::Playfield& f = rig.field;
    EXPECT_EQ(f.CurrentState(), row.state) << row.name;
    EXPECT_EQ(f.InGame(), row.inGame) << row.name;
    EXPECT_EQ(f.ColumnTimersRun(), row.columnTimers) << row.name;
    EXPECT_TRUE(f.WaveTimerRuns()) << row.name;
    EXPECT_EQ(f.WaterHeight() == 303, row.state == State::Over) << row.name;
  }
}

// Each row starts a game and clears the log first, so only the cues of the action count: Start
// during a game plays nothing, Finish then Start plays JUBILO twice before REDOBLE, a repeated
// Pause repeats PAUSA, and HideChecks plays none.
TEST(Playfield, CuesOfEachCommandInOrder) {
  struct Row { const char* name; std::function<void(game::Playfield&)> act; std::vector<std::string> cues; };
  const std::vector<Row> rows = {
      {"show", [](game::Playfield& f) { f.Reset(); }, {"JUBILO", "REDOBLE"}},
      {"start during the game", [](game::Playfield& f) { f.Start(); }, {}},
      {"finish, start", [](game::Playfield& f) { f.Finish(); f.Start(); }, {"JUBILO", "JUBILO", "REDOBLE"}},
      {"finish", [](game::Playfield& f) { f.Finish(); }, {"JUBILO"}},
      {"pause", [](game::Playfield& f) { f.Pause(); }, {"PAUSA"}},
      {"pause twice", [](game::Playfield& f) { f.Pause(); f.Pause(); }, {"PAUSA", "PAUSA"}},
      {"play", [](game::Playfield& f) { f.Resume(); }, {"JEJEJE"}},
      {"pause, play", [](game::Playfield& f) { f.Pause(); f.Resume(); }, {"PAUSA", "JEJEJE"}},
      {"check timer", [](game::Playfield& f) { f.HideChecks(); }, {}},
  };
  for (const Row& row : rows) {
    PlayfieldRig rig;
    rig.field.Start();
    rig.host.log.clear();
    row.act(rig.field);
    EXPECT_EQ(rig.host.Cues(), row.cues) << row.name;
  }
}

// Everything the game shows, to compare across a refused command.
std::string Board(const game::Playfield& f) {
  // Puts the state, counters, water, step, typed text, timer flags and, per column, top,
  // operation, answer, speed and mark into one string, so a single comparison shows any change a
  // refused command made.
  std::string out = std::string(game::StateName(f.CurrentState())) + " " +
                    std::to_string(f.Solved()) + "/" + std::to_string(f.Lost()) + " water " +
                    std::to_string(f.WaterHeight()) + " step " + std::to_string(f.FallStep()) +
                    " typed " + f.TypedText() + (f.ColumnTimersRun() ? " falling" : "") +
                    (f.CheckTimerRuns() ? " checks" : "") + (f.WaveTimerRuns() ? " wave" : "");
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& c = f.Column(k);
    out += " | " + std::to_string(c.top) + " " + c.operation + "=" + std::to_string(c.answer) +
           " v" + std::to_string(c.speed) + (c.check.visible ? " check " : " ") +
           std::to_string(c.check.left) + "," + std::to_string(c.check.top);
  }
  return out;
}

// The taken string has one digit per entry of commands, in the order start, finish, pause, resume,
// hide checks, tick: "011101" for playing takes finish, pause, resume and tick, and refuses start
// and hide checks while no mark shows.
TEST(Playfield, CommandsThatMakeNoSenseAreRefusedAndChangeNothing) {
  using Command = std::function<bool(game::Playfield&)>;
  const std::vector<std::pair<const char*, Command>> commands = {
      {"start", [](game::Playfield& f) { return f.Start(); }},
      {"finish", [](game::Playfield& f) { return f.Finish(); }},
      {"pause", [](game::Playfield& f) { return f.Pause(); }},
      {"resume", [](game::Playfield& f) { return f.Resume(); }},
      {"hide checks", [](game::Playfield& f) { return f.HideChecks(); }},
      {"tick", [](game::Playfield& f) { return f.ColumnTick(3); }},
  };
  // For each state, which of the commands above are taken (1) or refused (0).
  struct Row { const char* name; std::function<void(PlayfieldRig&)> reach; const char* taken; };
  const std::vector<Row> rows = {
      {"created", [](PlayfieldRig&) {}, "100000"},
      {"idle", [](PlayfieldRig& r) { r.field.Reset(); }, "100000"},
      {"playing", [](PlayfieldRig& r) { r.field.Start(); }, "011101"},
      {"playing with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSmallSums); r.Type("3"); }, "011111"},
      {"paused", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); }, "011100"},
      {"paused with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSmallSums); r.field.Pause(); r.Type("3"); }, "011110"},
      {"finished", [](PlayfieldRig& r) { r.field.Start(); r.field.Finish(); }, "100000"},
      {"finished with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSmallSums); r.Type("3"); r.field.Finish(); }, "100010"},
      {"over", [](PlayfieldRig& r) { r.field.Start(); PlayToGameOver(r); }, "100000"},
      {"shown during a game", [](PlayfieldRig& r) { r.field.Start(); r.field.Reset(); }, "100000"},
  };
  // Every pair of state and command gets a fresh rig, so a taken command never changes the
  // starting point of the next.
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < commands.size(); ++i) {
      SCOPED_TRACE(std::string(row.name) + ": " + commands[i].first);
      PlayfieldRig rig;
      rig.host.level = game::Level::Experto;
      row.reach(rig);
      rig.host.log.clear();
      const std::string before = Board(rig.field);
      const bool taken = commands[i].second(rig.field);
      EXPECT_EQ(taken, row.taken[i] == '1');
      // Only refused commands are checked further: they must call nothing on the host and leave
      // the Board string identical.
      if (taken) continue;
      EXPECT_TRUE(rig.host.log.empty());
      EXPECT_EQ(Board(rig.field), before);
    }
  }
}

// Resume in Playing is taken and plays JEJEJE, but the state and column timers stay as they were.
TEST(Playfield, ResumeWhilePlayingOnlyRepeatsTheCue) {
  PlayfieldRig rig;
  rig.field.Start();
  rig.host.log.clear();
  rig.field.Resume();
  EXPECT_TRUE(rig.field.ColumnTimersRun());
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
  EXPECT_EQ(rig.host.Cues(), (std::vector<std::string>{"JEJEJE"}));
}

// Playfield is copyable, so the copy keeps the board from before Finish; Finish must change no
// top, answer, mark, water or solved count, and the check and wave timers keep running though the
// state is Finished.
TEST(Playfield, FinishLeavesTheBoardAsItWas) {
  PlayfieldRig rig;
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  for (int i = 0; i < 30; ++i) rig.field.ColumnTick(1 + i % 5);
  rig.Type("3");  // solves column 1
  const game::Playfield before = rig.field;
  const int water = rig.field.WaterHeight();
  const std::int64_t solved = rig.field.Solved();
  rig.field.Finish();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Column(k).top, before.Column(k).top);
    EXPECT_EQ(rig.field.Column(k).answer, before.Column(k).answer);
    EXPECT_EQ(rig.field.Column(k).check.visible, before.Column(k).check.visible);
  }
  EXPECT_EQ(rig.field.WaterHeight(), water);
  EXPECT_EQ(rig.field.Solved(), solved);
  EXPECT_TRUE(rig.field.CheckTimerRuns());
  EXPECT_TRUE(rig.field.WaveTimerRuns());
  EXPECT_EQ(rig.field.CurrentState(), State::Finished);
}

// From Over, with the water at 303, Start puts the water back to 25 and the counters and FallStep
// back to their starting values.
TEST(Playfield, StartAfterGameOverClearsTheBoard) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Experto;
  rig.field.Start();
  PlayToGameOver(rig);
  ASSERT_EQ(rig.field.CurrentState(), State::Over);
  ASSERT_EQ(rig.field.WaterHeight(), 303);
  rig.field.Start();
  EXPECT_EQ(rig.field.WaterHeight(), 25);
  EXPECT_EQ(rig.field.Solved(), 0);
  EXPECT_EQ(rig.field.Lost(), 0);
  EXPECT_EQ(rig.field.FallStep(), 1);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

// Two hits show two marks; one HideChecks hides every mark and stops the check timer.
TEST(Playfield, CheckTimerHidesEveryMarkAndStops) {
  PlayfieldRig rig;
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  rig.Type("3");
  rig.Type("4");
  ASSERT_TRUE(rig.field.Column(1).check.visible);
  ASSERT_TRUE(rig.field.Column(2).check.visible);
  rig.field.HideChecks();
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(rig.field.Column(k).check.visible) << k;
  EXPECT_FALSE(rig.field.CheckTimerRuns());
}

// OneMore adds one even past 2147483647, beyond 32 bits, and stays at the int64 maximum instead of
// wrapping.
TEST(Playfield, CountersCountOneMoreAndStayAtTheLargestValue) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  struct Case { std::int64_t before; std::int64_t after; };
  const std::vector<Case> cases = {
      {0, 1}, {9, 10}, {99, 100}, {2147483647, 2147483648}, {kLargest - 1, kLargest},
      {kLargest, kLargest},
  };
  for (const Case& c : cases) EXPECT_EQ(game::OneMore(c.before), c.after) << c.before;
}

// --- The rules on a whole playfield ------------------------------------------

TEST(Playfield, NovatoColumnsMoveTwoPixelsPerTick) {
  // Two px per Novato tick with FallStep 1: ten ticks move column 3 from -45 to -25 and leave the
  // untouched column 2 in place.
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 10; ++i) rig.field.ColumnTick(3);
  EXPECT_EQ(rig.field.Column(3).top, -45 + 10 * 2);
  EXPECT_EQ(rig.field.Column(2).top, -45);
  EXPECT_EQ(rig.field.FallStep(), 1);
}

// Experto speeds are the draws plus one, and a tick adds speed plus FallStep: column 1 goes to -45
// + 6 + 1 = -38.
TEST(Playfield, ColumnMovesBySpeedPlusFallStep) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Experto;
  rig.random.AppendDraws({5, 0, 9, 3, 1});  // speeds 6, 1, 10, 4, 2
  rig.field.Start();
  const int expected[] = {6, 1, 10, 4, 2};
  for (int k = 1; k <= 5; ++k) {
    rig.field.ColumnTick(k);
    EXPECT_EQ(rig.field.Column(k).top, -45 + expected[k - 1] + 1) << k;
  }
}

// 0, 6 and -1 are refused with false; the copy made before shows every top, both counters and the
// host log unchanged.
TEST(Playfield, OutOfRangeColumnsAreIgnored) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  const game::Playfield before = rig.field;
  for (const int k : {0, 6, -1}) EXPECT_FALSE(rig.field.ColumnTick(k)) << k;
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rig.field.Column(k).top, before.Column(k).top);
  EXPECT_EQ(rig.field.Solved(), 0);
  EXPECT_EQ(rig.field.Lost(), 0);
  EXPECT_TRUE(rig.host.log.empty());
}

TEST(Playfield, LossWhenTheMiddleIsExactlyOnTheWaterLine) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Experto;
  rig.random.AppendDraws({5, 0, 0, 0, 0});  // column 1 falls 6 + 1 = 7 px a tick
  rig.field.Start();
  // -45 + 7 * 41 = 242, and 242 + 22 = 264 = 289 - 25.
  for (int i = 0; i < 40; ++i) rig.field.ColumnTick(1);
  EXPECT_EQ(rig.field.Column(1).top, 235);
  EXPECT_EQ(rig.field.Lost(), 0);
  rig.host.log.clear();
  rig.field.ColumnTick(1);
  EXPECT_EQ(rig.field.Lost(), 1);
  EXPECT_EQ(rig.field.Column(1).top, -45);
  EXPECT_EQ(rig.field.WaterHeight(), 35);
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:FALLO"}));
}

// After column 1 becomes 4+5, "x7" finds nothing among 9, 4, 6, 8, 10 and stays typed; the loss
// that column 2 eventually causes must keep that text, column 1's mark where it was, and the check
// timer running.
TEST(Playfield, LossKeepsTypedTextAndCheckMarks) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.ScriptSum(4, 5);
  rig.Type("3");  // column 1 solved (now 9): its check mark shows
  rig.Type("x7");
  ASSERT_TRUE(rig.field.CheckTimerRuns());
  const game::CheckMark mark = rig.field.Column(1).check;
  while (rig.field.Lost() == 0) rig.field.ColumnTick(2);
  EXPECT_EQ(rig.field.TypedText(), "x7");
  EXPECT_TRUE(rig.field.Column(1).check.visible);
  EXPECT_EQ(rig.field.Column(1).check.top, mark.top);
  EXPECT_TRUE(rig.field.CheckTimerRuns());
}

// A tick counts as a loss only when Lost() changes; the copy taken first supplies the old
// operation for the told line and the other tops for the final check.
TEST(Playfield, TheTwentySeventhLossEndsTheGame) {
  PlayfieldRig rig;
  rig.host.level = game::Level::Normal;
  rig.field.Start();
  int losses = 0;
  for (int tick = 0; tick < 100000 && rig.field.CurrentState() == State::Playing; ++tick) {
    const int k = 1 + tick % 5;
    const game::Playfield before = rig.field;
    rig.host.log.clear();
    rig.field.ColumnTick(k);
    if (rig.field.Lost() == losses) continue;
    ++losses;
    // Each loss is told once, with the column's new operation in place, and
    // the water then holds one loss fewer: 26 after the first, none at last.
    ASSERT_EQ(rig.host.told.size(), std::size_t(losses));
    EXPECT_EQ(rig.host.told.back(), "lost " + std::to_string(k) + " " +
                                        before.Column(k).operation + " > " +
                                        rig.field.Column(k).operation);
    // 27 - losses - 1, floored at 0: 0 after the 26th loss and, through max, still 0 after the
    // 27th.
    EXPECT_EQ(rig.field.LossesLeft(), std::max(0, 27 - losses - 1));
    if (losses < 27) {
      // 25 plus 10 per loss, so 285 after the 26th, while play goes on.
      EXPECT_EQ(rig.field.WaterHeight(), 25 + 10 * losses);
      EXPECT_EQ(rig.field.CurrentState(), State::Playing);
      continue;
    }
    // The final loss: game over runs inside it, then the loss finishes.
    EXPECT_EQ(rig.host.log, (Log{"kind", "max", "cue:JUBILO", "level", "cue:FALLO"}));
    EXPECT_EQ(rig.field.WaterHeight(), 303);
    EXPECT_FALSE(rig.field.ColumnTimersRun());
    EXPECT_EQ(rig.field.CurrentState(), State::Over);
    EXPECT_EQ(rig.field.Column(k).top, -45);
    for (int other = 1; other <= 5; ++other) {
      if (other != k) {
        EXPECT_EQ(rig.field.Column(other).top, before.Column(other).top);
      }
    }
  }
  EXPECT_EQ(losses, 27);
  EXPECT_EQ(rig.field.Lost(), 27);
}

// Column 5 reaches 55 after 50 two-pixel ticks; "1" matches none of 3, 4, 6, 8, 10, so the hit
// comes with "10". The mark goes to 458 + 5 and to 55 - 30 = 25 from the old top, while the column
// restarts at -45 with the scripted 2+5.
TEST(Playfield, HitPlacesTheCheckMarkWhereTheLabelWas) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 50; ++i) rig.field.ColumnTick(5);  // top -45 + 100 = 55
  rig.ScriptSum(2, 5);
  rig.host.log.clear();
  rig.Type("10");
  const game::Column& c = rig.field.Column(5);
  EXPECT_TRUE(c.check.visible);
  EXPECT_EQ(c.check.left, 458 + 5);
  EXPECT_EQ(c.check.top, 55 - 30);
  EXPECT_EQ(c.top, -45);
  EXPECT_EQ(c.operation, "2+5");
  EXPECT_EQ(c.answer, 7);
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_TRUE(rig.field.CheckTimerRuns());
  EXPECT_EQ(rig.field.TypedText(), "");
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:ACIERTOJUEGO"}));
}

// Both 7s are solved by one key in column order: column 1 takes 1+2, the first scripted sum, and
// column 3 takes 2+2, and each solve logs its own reads, cue and told line.
TEST(Playfield, TwoColumnsWithOneResultAreBothHitByOneKey) {
  PlayfieldRig rig;
  rig.StartWithSums({{{3, 4}, {1, 1}, {2, 5}, {4, 4}, {5, 5}}});  // 7, 2, 7, 8, 10
  rig.ScriptSum(1, 2);
  rig.ScriptSum(2, 2);
  rig.Type("7");
  EXPECT_EQ(rig.field.Solved(), 2);
  EXPECT_EQ(rig.host.log, (Log{"kind", "max", "level", "cue:ACIERTOJUEGO",
                               "kind", "max", "level", "cue:ACIERTOJUEGO"}));
  EXPECT_EQ(rig.field.Column(1).answer, 3);
  EXPECT_EQ(rig.field.Column(3).answer, 4);
  EXPECT_EQ(rig.field.TypedText(), "");
  EXPECT_EQ(rig.host.told, (Log{"solved 1 3+4 > 1+2", "solved 3 2+5 > 2+2"}));
}

// The replacement 1+2 has result 3 too, but the hit emptied the text, so the next key "x" is
// searched alone and solves nothing.
TEST(Playfield, AColumnIsTestedOncePerCharacter) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.ScriptSum(1, 2);  // column 1's new operation has the same result, 3
  rig.Type("3");
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_EQ(rig.field.Column(1).answer, 3);
  rig.Type("x");  // the text was emptied: nothing to find
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_EQ(rig.field.TypedText(), "x");
}

// "1" is no result among 12, 2, 7, 9, 8; "12" contains both 12 and 2, so the second key solves two
// columns.
TEST(Playfield, TwelveAndTwoAreBothSolvedByTheSecondCharacter) {
  PlayfieldRig rig;
  rig.StartWithSums({{{5, 7}, {1, 1}, {3, 4}, {4, 5}, {3, 5}}});  // 12, 2, 7, 9, 8
  rig.ScriptSum(3, 3);
  rig.ScriptSum(3, 3);
  rig.Type("1");
  EXPECT_EQ(rig.field.Solved(), 0);
  EXPECT_EQ(rig.field.TypedText(), "1");
  rig.Type("2");
  EXPECT_EQ(rig.field.Solved(), 2);
  EXPECT_EQ(rig.field.TypedText(), "");
}

// Products of the draws plus one give 1, 12, 15, 20, 25; "1" solves column 1 and empties the text,
// so "2" then stands alone and matches no result.
TEST(Playfield, AOneOnScreenTakesTheFirstDigitOfTwelve) {
  PlayfieldRig rig;
  rig.host.kind = game::kProductKind;
  rig.random.AppendDraws({0, 0, 2, 3, 2, 4, 3, 4, 4, 4});  // 1, 12, 15, 20, 25
  rig.field.Start();
  rig.random.AppendDraws({1, 2});  // column 1 becomes 2x3
  rig.Type("1");
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_EQ(rig.field.TypedText(), "");
  rig.Type("2");
  EXPECT_EQ(rig.field.Solved(), 1);  // the 2 stands alone: 12 is not solved
  EXPECT_EQ(rig.field.Column(2).answer, 12);
  EXPECT_EQ(rig.field.TypedText(), "2");
}

// Column 1 is 6-6 = 0; "10" contains that "0", so a key typed for another number solves it.
TEST(Playfield, AZeroResultIsHitByAnyTextWithAZero) {
  PlayfieldRig rig;
  rig.host.kind = game::kDifferenceKind;
  rig.random.AppendDraws({5, 5, 9, 0, 2, 0, 3, 0, 4, 0});  // 6-6 = 0, 9, 2, 3, 4
  rig.field.Start();
  rig.Type("1");
  rig.Type("0");  // typing 10 for some other column
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_TRUE(rig.field.Column(1).check.visible);
}

// Reset draws no operations, so the answers are 0 and "57" holds no "0". The text survives Start;
// byte 200 matches nothing itself, but the search covers the whole text and finds column 3's 7.
TEST(Playfield, TypedTextIsCarriedAcrossGames) {
  PlayfieldRig rig;
  rig.field.Reset();
  rig.Type("57");  // before the first game every answer is 0: no hit
  EXPECT_EQ(rig.field.Solved(), 0);
  rig.StartWithSums({{{1, 1}, {4, 4}, {3, 4}, {9, 9}, {10, 10}}});  // 2, 8, 7, 18, 20
  EXPECT_EQ(rig.field.TypedText(), "57");
  rig.field.Type(200);  // any character: the 7 already waiting is found
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_TRUE(rig.field.Column(3).check.visible);
  EXPECT_EQ(rig.field.TypedText(), "");
}

// The explicit length keeps the NUL; every byte, control or high, is stored as typed and none
// forms a result.
TEST(Playfield, EveryByteCountsAndNothingIsRemoved) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  const std::string keys = std::string("ab\b \0\x7f\xe9", 7);
  rig.Type(keys);
  EXPECT_EQ(rig.field.TypedText(), keys);
  EXPECT_EQ(rig.field.Solved(), 0);
}

// Pause stops the fall but not the search: "4" solves column 2, its top returns to -45 from one
// tick down, and the only cue is the hit's.
TEST(Playfield, HitWhilePausedCountsButNothingFalls) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  rig.field.ColumnTick(2);
  rig.field.Pause();
  rig.host.log.clear();
  rig.Type("4");
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_EQ(rig.field.Column(2).top, -45);
  EXPECT_TRUE(rig.field.Column(2).check.visible);
  EXPECT_FALSE(rig.field.ColumnTimersRun());
  EXPECT_EQ(rig.field.CurrentState(), State::Paused);
  EXPECT_EQ(rig.host.Cues(), (std::vector<std::string>{"ACIERTOJUEGO"}));
}

// Finish leaves the operations up; "8" still solves column 4 and returns it to -45 while the state
// remains Finished.
TEST(Playfield, FrozenOperationsCanStillBeSolvedAfterAGame) {
  PlayfieldRig rig;
  rig.StartWithSums(kSmallSums);
  for (int i = 0; i < 20; ++i) rig.field.ColumnTick(4);
  rig.field.Finish();
  rig.Type("8");
  EXPECT_EQ(rig.field.Solved(), 1);
  EXPECT_EQ(rig.field.Column(4).top, -45);
  EXPECT_TRUE(rig.field.Column(4).check.visible);
  EXPECT_EQ(rig.field.CurrentState(), State::Finished);
}

// With no Start yet every answer is 0, so "a" hits nothing and "0" hits all five, each drawing a
// new operation with a positive answer; the later Start replaces all five with the scripted sums
// and sets Solved back to 0.
TEST(Playfield, BeforeTheFirstGameAZeroHitsAllFiveColumns) {
  for (const bool shown : {false, true}) {
    PlayfieldRig rig;  // sums: real results are never 0
    if (shown) rig.field.Reset();
    rig.host.log.clear();
    rig.Type("a");
    EXPECT_EQ(rig.field.Solved(), 0);
    rig.Type("0");
    EXPECT_EQ(rig.field.Solved(), 5) << shown;
    EXPECT_EQ(rig.host.Cues(), std::vector<std::string>(5, "ACIERTOJUEGO"));
    for (int k = 1; k <= 5; ++k) {
      EXPECT_NE(rig.field.Column(k).operation, "xxxxxx");
      EXPECT_GT(rig.field.Column(k).answer, 0);
    }
    rig.ScriptSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
    rig.field.Start();
    EXPECT_EQ(rig.field.Solved(), 0);
    EXPECT_EQ(rig.field.Column(1).operation, "1+2");
    EXPECT_EQ(rig.field.Column(5).operation, "5+5");
  }
}

// Fifty solves and no loss call for FallStep 2, but it is recomputed only on a tick; the tick on
// column 2 sets it and moves that column 1 + 2 = 3 px.
TEST(Playfield, FallStepFollowsSolvedMinusLostAtEachTick) {
  PlayfieldRig rig;
  rig.host.kind = game::kSumKind;
  rig.field.Start();
  // Solve column 1 over and over; every pass solves at least one column.
  while (rig.field.Solved() < 50) rig.Type(std::to_string(rig.field.Column(1).answer));
  EXPECT_EQ(rig.field.FallStep(), 1);  // not recomputed until a tick
  const int top = rig.field.Column(2).top;
  rig.field.ColumnTick(2);
  EXPECT_EQ(rig.field.FallStep(), 2);
  EXPECT_EQ(rig.field.Column(2).top, top + 1 + 2);
}

// Whatever is typed, the columns hit are exactly those whose result occurs in
// the text plus the new character, as a plain search finds them.
TEST(Playfield, HitsMatchAPlainSearchOfTheTypedText) {
  // Seeded with 99, the 20000 steps repeat on every run; roughly one step in four ticks a random
  // column, and a game that reaches Over is started again so the search is tested during play.
  PlayfieldRig rig;
  rig.host.kind = game::kAnyKind;
  rig.host.level = game::Level::Experto;
  rig.field.Start();
  std::mt19937 rng(99);
  const std::string keys = "0123456789x";
  for (int step = 0; step < 20000; ++step) {
    if (rng() % 4 == 0) rig.field.ColumnTick(1 + static_cast<int>(rng() % 5));
    if (rig.field.CurrentState() == State::Over) rig.field.Start();
    // Hides the marks from earlier keys, so a visible mark after Type belongs to this key alone.
    rig.field.HideChecks();
    const std::string text = rig.field.TypedText() + keys[rng() % keys.size()];
    // Hit columns take new operations, so the expected hits come from this copy.
    const game::Playfield before = rig.field;
    const std::int64_t solved = rig.field.Solved();
    rig.field.Type(static_cast<unsigned char>(text.back()));
    int hits = 0;
    for (int k = 1; k <= 5; ++k) {
      const bool expected = text.find(std::to_string(before.Column(k).answer)) != std::string::npos;
      ASSERT_EQ(rig.field.Column(k).check.visible, expected) << "step " << step << " column " << k;
      hits += expected;
    }
    // One solve per hit column; any hit empties the text, and no hit keeps it whole.
    ASSERT_EQ(rig.field.Solved(), solved + hits);
    ASSERT_EQ(rig.field.TypedText(), hits > 0 ? "" : text);
  }
}

}  // namespace
