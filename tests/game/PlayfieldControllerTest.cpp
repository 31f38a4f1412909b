// SPDX-License-Identifier: GPL-3.0-or-later

// The commands of a game: creation, reset, start, finish, pause, resume and
// the hiding of the check marks; the states they lead to, the order of cues,
// and the refusal of whatever makes no sense in a state.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PlayfieldRig.h"
#include "game/Playfield.h"

namespace {

using game::State;
using game::testing::PlayfieldRig;
using Log = std::vector<std::string>;

// A new field keeps the layout's values untouched. Every label sits at top 8 with caption "xxxxxx"
// and tag 0. The water is 175 high with its top at 112. No timer runs, and the host has been told
// nothing.
TEST(PlayfieldController, CreationLeavesTheLayoutsState) {
  PlayfieldRig rig;
  const game::Playfield& f = rig.field;
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(f.Col(k).top, 8);
    EXPECT_EQ(f.Col(k).caption, "xxxxxx");
    EXPECT_EQ(f.Col(k).tag, 0);
    EXPECT_FALSE(f.Col(k).check.visible);
  }
  EXPECT_EQ(f.WaterHeight(), 175);
  EXPECT_EQ(f.WaterTop(), 112);
  EXPECT_EQ(f.SolvedText(), "0");
  EXPECT_EQ(f.LostText(), "0");
  EXPECT_EQ(f.FallStep(), 1);
  EXPECT_EQ(f.TypedText(), "");
  EXPECT_FALSE(f.AnswerHit());
  EXPECT_FALSE(f.ColumnTimersRun());
  EXPECT_FALSE(f.CheckTimerRuns());
  EXPECT_FALSE(f.WaveTimerRuns());
  EXPECT_EQ(f.CurrentState(), State::Idle);
  EXPECT_FALSE(f.InGame());
  EXPECT_TRUE(rig.host.log.empty());
}

TEST(PlayfieldController, ResetFinishesThenResetsInOrder) {
  PlayfieldRig rig;
  // Level 2 makes each speed draw R(10)+1, so the draws 0, 1, 2, 3, 9 become the speeds 1, 2, 3,
  // 4, 10.
  rig.host.level = 2;
  rig.random.AppendDraws({0, 1, 2, 3, 9});
  // Reset puts the labels at −45 with new speeds and water 25, and starts the wave timer. It keeps
  // the old captions and stays Idle.
  rig.field.Reset();
  // JUBILO first, then one level read per speed, then REDOBLE.
  EXPECT_EQ(rig.host.log, (Log{"cue:JUBILO", "level", "level", "level", "level", "level", "cue:REDOBLE"}));
  const int speeds[] = {1, 2, 3, 4, 10};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Col(k).top, -45);
    EXPECT_EQ(rig.field.Col(k).speed, speeds[k - 1]);
    EXPECT_EQ(rig.field.Col(k).caption, "xxxxxx");  // no new operations
    EXPECT_EQ(rig.field.Col(k).tag, 0);
  }
  EXPECT_EQ(rig.field.WaterHeight(), 25);
  EXPECT_TRUE(rig.field.WaveTimerRuns());
  EXPECT_EQ(rig.field.CurrentState(), State::Idle);
}

// PinReseed fixes the seed that Reset applies. Because R(1000) moves the generator between the two
// Resets, repeated speeds prove that Reset reseeds rather than continuing the old sequence.
TEST(PlayfieldController, ResetReseedsTheRandomSource) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.random.PinReseed(77);
  rig.field.Reset();
  std::vector<int> first;
  for (int k = 1; k <= 5; ++k) first.push_back(rig.field.Col(k).speed);
  rig.random.R(1000);  // move the generator on
  rig.field.Reset();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rig.field.Col(k).speed, first[static_cast<std::size_t>(k - 1)]);
}

TEST(PlayfieldController, StartGivesEachLabelItsOwnOperationAfterTheReset) {
  PlayfieldRig rig;
  // Kind 0 is the any choice, so each operation costs three draws: the kind selector and two
  // numbers.
  rig.host.kind = 0;
  rig.host.level = 1;
  // Speeds for columns 1..5, then five operations of five kinds under "Todo".
  rig.random.AppendDraws({0, 1, 2, 3, 4,
                          0, 3, 6,  1, 6, 9,  2, 2, 3,  3, 6, 3,  4, 0, 0});
  rig.field.Start();
  // After the reset's log, the host is asked for kind and then max once per label, so settings are
  // never cached across labels.
  const Log readsPerLabel = {"kind", "max"};
  Log expected = {"cue:JUBILO", "level", "level", "level", "level", "level", "cue:REDOBLE"};
  for (int k = 0; k < 5; ++k) expected.insert(expected.end(), readsPerLabel.begin(), readsPerLabel.end());
  EXPECT_EQ(rig.host.log, expected);
  const std::vector<std::pair<std::string, int>> ops = {{"4+7", 11}, {"7-3", 4}, {"3x4", 12}, {"8/2", 4}, {"1+1", 2}};
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Col(k).caption, ops[static_cast<std::size_t>(k - 1)].first);
    EXPECT_EQ(rig.field.Col(k).tag, ops[static_cast<std::size_t>(k - 1)].second);
    EXPECT_EQ(rig.field.Col(k).speed, k);
    EXPECT_EQ(rig.field.Col(k).top, -45);
  }
  // All twenty draws were consumed, which confirms three per operation and one per speed.
  EXPECT_EQ(rig.random.PendingDraws(), 0u);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

TEST(PlayfieldController, SettingsAreReadAfreshForEveryLabel) {
  // A host whose kind changes between reads: each label follows it.
  struct Shifting : game::testing::RecordingHost {
    // The kind alternates 1, 3, 1, 3, 1 across the five reads. The test expects labels 1, 3 and 5
    // to be sums and labels 2 and 4 products.
    int OperationKind() override { return next++ % 2 == 0 ? 1 : 3; }
    int next = 0;
  } host;
  // Level 0 takes no speed draws, so the seeded generator feeds only the operations.
  host.level = 0;
  game::Random random(3);
  random.PinReseed(3);
  game::Playfield field(host, random);
  field.Start();
  for (int k = 1; k <= 5; ++k) {
    const char sign = k % 2 == 1 ? '+' : 'x';
    EXPECT_NE(field.Col(k).caption.find(sign), std::string::npos) << field.Col(k).caption;
  }
}

// Results 3, 4, 6, 8, 10: typing 3 hits column 1 alone.
constexpr std::array<std::pair<int, int>, 5> kSums{{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};

// Ticks the columns 1 to 5 in turn until the state leaves Playing. The 100000-tick cap stops the
// test even if the game never ends.
void PlayToGameOver(PlayfieldRig& rig) {
  for (int i = 0; i < 100000 && rig.field.CurrentState() == State::Playing; ++i) rig.field.ColumnTick(1 + i % 5);
}

// The states a game passes through, and which timers run in each.
TEST(PlayfieldController, EachCommandLeadsToItsState) {
  struct Row {
    const char* name;
    std::function<void(PlayfieldRig&)> reach;
    State state;
    bool inGame, columnTimers;
  };
  // PausedTwice and FinishedWhilePaused show that a repeated pause and a finish from pause are
  // both accepted. RestartAfterOver shows that Start works again after game over.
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
  for (const Row& row : rows) {
    PlayfieldRig rig;
    rig.host.level = 2;
    row.reach(rig);
    const game::Playfield& f = rig.field;
    EXPECT_EQ(f.CurrentState(), row.state) << row.name;
    EXPECT_EQ(f.InGame(), row.inGame) << row.name;
    EXPECT_EQ(f.ColumnTimersRun(), row.columnTimers) << row.name;
    // The wave timer runs in every state that is reached, since Reset starts it and nothing here
    // stops it.
    EXPECT_TRUE(f.WaveTimerRuns()) << row.name;
    // A height of 303 is the game-over height, and no other state leaves the water there.
    EXPECT_EQ(f.WaterHeight() == 303, row.state == State::Over) << row.name;
  }
}

TEST(PlayfieldController, CuesOfEachCommandInOrder) {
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
    // Each row starts a game first and then clears the log, so only the row's own cues are
    // compared.
    rig.field.Start();
    rig.host.log.clear();
    row.act(rig.field);
    // Cues() returns the cue names without the "cue:" prefix.
    EXPECT_EQ(rig.host.Cues(), row.cues) << row.name;
  }
}

// Everything the game shows, to compare across a refused command.
std::string Board(const game::Playfield& f) {
  // Puts every visible value into one string: state, counters, water, step, typed text, hit flag,
  // timers and each column with its check mark. Comparing this string before and after a refused
  // command proves the command changed nothing.
  std::string out = std::string(game::StateName(f.CurrentState())) + " " + f.SolvedText() + "/" +
                    f.LostText() + " water " + std::to_string(f.WaterHeight()) + " step " +
                    std::to_string(f.FallStep()) + " typed " + f.TypedText() +
                    (f.AnswerHit() ? " hit" : "") + (f.ColumnTimersRun() ? " falling" : "") +
                    (f.CheckTimerRuns() ? " checks" : "") + (f.WaveTimerRuns() ? " wave" : "");
  for (const game::Column& c : f.Columns())
    out += " | " + std::to_string(c.top) + " " + c.caption + "=" + std::to_string(c.tag) + " v" +
           std::to_string(c.speed) + (c.check.visible ? " check " : " ") + std::to_string(c.check.left) +
           "," + std::to_string(c.check.top);
  return out;
}

TEST(PlayfieldController, CommandsThatMakeNoSenseAreRefusedAndChangeNothing) {
  using Command = std::function<bool(game::Playfield&)>;
  // Each command returns true when taken and false when refused.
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
  // The digits follow the order above: start, finish, pause, resume, hide checks, tick. Start is
  // taken only outside a game. Finish, pause and resume are taken while playing or paused. Hide
  // checks needs a visible mark, even after finish. A tick is taken only while playing.
  const std::vector<Row> rows = {
      {"created", [](PlayfieldRig&) {}, "100000"},
      {"idle", [](PlayfieldRig& r) { r.field.Reset(); }, "100000"},
      {"playing", [](PlayfieldRig& r) { r.field.Start(); }, "011101"},
      {"playing with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSums); r.Type("3"); }, "011111"},
      {"paused", [](PlayfieldRig& r) { r.field.Start(); r.field.Pause(); }, "011100"},
      {"paused with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSums); r.field.Pause(); r.Type("3"); }, "011110"},
      {"finished", [](PlayfieldRig& r) { r.field.Start(); r.field.Finish(); }, "100000"},
      {"finished with a check mark", [](PlayfieldRig& r) { r.StartWithSums(kSums); r.Type("3"); r.field.Finish(); }, "100010"},
      {"over", [](PlayfieldRig& r) { r.field.Start(); PlayToGameOver(r); }, "100000"},
      {"shown during a game", [](PlayfieldRig& r) { r.field.Start(); r.field.Reset(); }, "100000"},
  };
  for (const Row& row : rows) {
    // Every state/command pair gets a fresh rig, so one command's effect cannot leak into the
    // next.
    for (std::size_t i = 0; i < commands.size(); ++i) {
      SCOPED_TRACE(std::string(row.name) + ": " + commands[i].first);
      PlayfieldRig rig;
      rig.host.level = 2;
      row.reach(rig);
      // The log is cleared after reaching the state, so only output from the command under test
      // counts.
      rig.host.log.clear();
      const std::string before = Board(rig.field);
      const bool taken = commands[i].second(rig.field);
      EXPECT_EQ(taken, row.taken[i] == '1');
      // Taken commands are only checked for their return value here; the other tests cover their
      // effects.
      if (taken) continue;
      EXPECT_TRUE(rig.host.log.empty());
      EXPECT_EQ(Board(rig.field), before);
    }
  }
}

// Resume while already playing is still taken. It replays JEJEJE without touching the timers or
// the state.
TEST(PlayfieldController, ResumeWhilePlayingOnlyRepeatsTheCue) {
  PlayfieldRig rig;
  rig.field.Start();
  rig.host.log.clear();
  rig.field.Resume();
  EXPECT_TRUE(rig.field.ColumnTimersRun());
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
  EXPECT_EQ(rig.host.Cues(), (std::vector<std::string>{"JEJEJE"}));
}

TEST(PlayfieldController, FinishLeavesTheBoardAsItWas) {
  PlayfieldRig rig;
  // These pairs give the results 3, 4, 6, 8 and 10, so each number typed matches a single column.
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  // Thirty ticks move every label off its start before the board is snapshotted.
  for (int i = 0; i < 30; ++i) rig.field.ColumnTick(1 + i % 5);
  rig.Type("3");  // solves column 1
  const auto columns = rig.field.Columns();
  const int water = rig.field.WaterHeight();
  const std::string solved = rig.field.SolvedText();
  rig.field.Finish();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Col(k).top, columns[static_cast<std::size_t>(k - 1)].top);
    EXPECT_EQ(rig.field.Col(k).tag, columns[static_cast<std::size_t>(k - 1)].tag);
    EXPECT_EQ(rig.field.Col(k).check.visible, columns[static_cast<std::size_t>(k - 1)].check.visible);
  }
  EXPECT_EQ(rig.field.WaterHeight(), water);
  EXPECT_EQ(rig.field.SolvedText(), solved);
  // Finish leaves the check timer and the wave timer running. Only the column timers stop, as the
  // state table above shows.
  EXPECT_TRUE(rig.field.CheckTimerRuns());
  EXPECT_TRUE(rig.field.WaveTimerRuns());
  EXPECT_EQ(rig.field.CurrentState(), State::Finished);
}

TEST(PlayfieldController, StartAfterGameOverClearsTheBoard) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.field.Start();
  PlayToGameOver(rig);
  ASSERT_EQ(rig.field.CurrentState(), State::Over);
  ASSERT_EQ(rig.field.WaterHeight(), 303);
  rig.field.Start();
  // Start after game over brings the water back from 303 to 25 and resets both counters and the
  // fall step.
  EXPECT_EQ(rig.field.WaterHeight(), 25);
  EXPECT_EQ(rig.field.SolvedText(), "0");
  EXPECT_EQ(rig.field.LostText(), "0");
  EXPECT_EQ(rig.field.FallStep(), 1);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

TEST(PlayfieldController, CheckTimerHidesEveryMarkAndStops) {
  PlayfieldRig rig;
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  // Typing 3 and then 4 marks columns 1 and 2, whose results are 1+2 and 2+2.
  rig.Type("3");
  rig.Type("4");
  ASSERT_TRUE(rig.field.Col(1).check.visible);
  ASSERT_TRUE(rig.field.Col(2).check.visible);
  rig.field.HideChecks();
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(rig.field.Col(k).check.visible) << k;
  // HideChecks clears every mark at once and stops its own timer, so no later tick is pending.
  EXPECT_FALSE(rig.field.CheckTimerRuns());
}

}  // namespace
