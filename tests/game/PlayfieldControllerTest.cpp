// The window's handlers: creation, reset, start, finish, pause, play and the
// check-mark timer, with the controls each state shows and the order of cues.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PlayfieldRig.h"
#include "game/Playfield.h"

namespace {

using game::SpeedButton;
using game::State;
using game::testing::PlayfieldRig;
using Log = std::vector<std::string>;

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
  EXPECT_EQ(f.WaterPanelTop(), 112);
  EXPECT_EQ(f.SolvedText(), "0");
  EXPECT_EQ(f.LostText(), "0");
  EXPECT_EQ(f.FallStep(), 1);
  EXPECT_EQ(f.TypedText(), "");
  EXPECT_FALSE(f.AnswerHit());
  EXPECT_FALSE(f.ColumnTimersEnabled());
  EXPECT_FALSE(f.TimerCheckEnabled());
  EXPECT_FALSE(f.TimerAguaEnabled());
  EXPECT_FALSE(f.GameOverVisible());
  EXPECT_TRUE(f.SettingsVisible());
  EXPECT_TRUE(f.SettingsEnabled());
  EXPECT_TRUE(f.ComenzarVisible());
  EXPECT_FALSE(f.TerminarVisible());
  EXPECT_TRUE(f.AcercaVisible());
  EXPECT_FALSE(f.SpeedButtonsVisible());
  EXPECT_EQ(f.DownSpeedButton(), SpeedButton::None);
  EXPECT_EQ(f.CurrentState(), State::Idle);
  EXPECT_TRUE(rig.host.log.empty());
}

TEST(PlayfieldController, FormShowFinishesThenResetsInOrder) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.random.AppendDraws({0, 1, 2, 3, 9});
  rig.field.FormShow();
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
  EXPECT_TRUE(rig.field.TimerAguaEnabled());
  EXPECT_EQ(rig.field.CurrentState(), State::Idle);
}

TEST(PlayfieldController, ResetReseedsTheRandomSource) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.random.PinReseed(77);
  rig.field.FormShow();
  std::vector<int> first;
  for (int k = 1; k <= 5; ++k) first.push_back(rig.field.Col(k).speed);
  rig.random.R(1000);  // move the generator on
  rig.field.FormShow();
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(rig.field.Col(k).speed, first[static_cast<std::size_t>(k - 1)]);
}

TEST(PlayfieldController, StartGivesEachLabelItsOwnOperationAfterTheReset) {
  PlayfieldRig rig;
  rig.host.kind = 0;
  rig.host.level = 1;
  // Speeds for columns 1..5, then five operations of five kinds under "Todo".
  rig.random.AppendDraws({0, 1, 2, 3, 4,
                          0, 3, 6,  1, 6, 9,  2, 2, 3,  3, 6, 3,  4, 0, 0});
  rig.field.BtnComenzarClick();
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
    EXPECT_EQ(rig.field.Col(k).color, game::kLabelBlue);
  }
  EXPECT_EQ(rig.random.PendingDraws(), 0u);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

TEST(PlayfieldController, SettingsAreReadAfreshForEveryLabel) {
  // A host whose kind changes between reads: each label follows it.
  struct Shifting : game::testing::RecordingHost {
    int OperationKind() override { return next++ % 2 == 0 ? 1 : 3; }
    int next = 0;
  } host;
  host.level = 0;
  game::Random random(3);
  random.PinReseed(3);
  game::Playfield field(host, random);
  field.BtnComenzarClick();
  for (int k = 1; k <= 5; ++k) {
    const char sign = k % 2 == 1 ? '+' : 'x';
    EXPECT_NE(field.Col(k).caption.find(sign), std::string::npos) << field.Col(k).caption;
  }
}

struct StateRow {
  const char* name;
  std::function<void(PlayfieldRig&)> reach;
  State state;
  bool settings, comenzar, terminar, acerca, speedButtons, columnTimers;
  SpeedButton down;
};

void PlayToGameOver(PlayfieldRig& rig) {
  for (int i = 0; i < 100000 && rig.field.CurrentState() == State::Playing; ++i) rig.field.ColumnTick(1 + i % 5);
}

TEST(PlayfieldController, EachStateShowsItsControls) {
  const std::vector<StateRow> rows = {
      {"Idle", [](PlayfieldRig& r) { r.field.FormShow(); }, State::Idle, true, true, false, true, false, false, SpeedButton::None},
      {"Playing", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); }, State::Playing, false, false, true, false, true, true, SpeedButton::Play},
      {"Paused", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); r.field.SpeedBtnPausaClick(); },
       State::Paused, false, false, true, false, true, false, SpeedButton::Pausa},
      {"Resumed", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); r.field.SpeedBtnPausaClick(); r.field.SpeedBtnPlayClick(); },
       State::Playing, false, false, true, false, true, true, SpeedButton::Play},
      {"Finished", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); r.field.ButtonTerminarClick(); },
       State::Finished, true, true, false, true, false, false, SpeedButton::Play},
      {"FinishedWhilePaused", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); r.field.SpeedBtnPausaClick(); r.field.ButtonTerminarClick(); },
       State::Finished, true, true, false, true, false, false, SpeedButton::Pausa},
      {"Over", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); PlayToGameOver(r); },
       State::Over, true, true, false, true, false, false, SpeedButton::Play},
      {"RestartAfterOver", [](PlayfieldRig& r) { r.field.BtnComenzarClick(); PlayToGameOver(r); r.field.BtnComenzarClick(); },
       State::Playing, false, false, true, false, true, true, SpeedButton::Play},
  };
  for (const StateRow& row : rows) {
    PlayfieldRig rig;
    rig.host.level = 2;
    row.reach(rig);
    const game::Playfield& f = rig.field;
    EXPECT_EQ(f.CurrentState(), row.state) << row.name;
    EXPECT_EQ(f.SettingsVisible(), row.settings) << row.name;
    EXPECT_TRUE(f.SettingsEnabled()) << row.name;
    EXPECT_EQ(f.ComenzarVisible(), row.comenzar) << row.name;
    EXPECT_EQ(f.TerminarVisible(), row.terminar) << row.name;
    EXPECT_EQ(f.AcercaVisible(), row.acerca) << row.name;
    EXPECT_EQ(f.SpeedButtonsVisible(), row.speedButtons) << row.name;
    EXPECT_EQ(f.ColumnTimersEnabled(), row.columnTimers) << row.name;
    EXPECT_EQ(f.DownSpeedButton(), row.down) << row.name;
  }
}

TEST(PlayfieldController, HandlerCuesInOrder) {
  struct Row { const char* name; std::function<void(game::Playfield&)> act; std::vector<std::string> cues; };
  const std::vector<Row> rows = {
      {"show", [](game::Playfield& f) { f.FormShow(); }, {"JUBILO", "REDOBLE"}},
      {"start", [](game::Playfield& f) { f.BtnComenzarClick(); }, {"JUBILO", "REDOBLE"}},
      {"finish", [](game::Playfield& f) { f.ButtonTerminarClick(); }, {"JUBILO"}},
      {"pause", [](game::Playfield& f) { f.SpeedBtnPausaClick(); }, {"PAUSA"}},
      {"pause twice", [](game::Playfield& f) { f.SpeedBtnPausaClick(); f.SpeedBtnPausaClick(); }, {"PAUSA", "PAUSA"}},
      {"play", [](game::Playfield& f) { f.SpeedBtnPlayClick(); }, {"JEJEJE"}},
      {"pause, play", [](game::Playfield& f) { f.SpeedBtnPausaClick(); f.SpeedBtnPlayClick(); }, {"PAUSA", "JEJEJE"}},
      {"check timer", [](game::Playfield& f) { f.TimerCheckTimer(); }, {}},
  };
  for (const Row& row : rows) {
    PlayfieldRig rig;
    rig.field.BtnComenzarClick();
    rig.host.log.clear();
    row.act(rig.field);
    EXPECT_EQ(rig.host.Cues(), row.cues) << row.name;
  }
}

TEST(PlayfieldController, PlayWhileAlreadyPlayingKeepsPlayDownAndRepeatsTheCue) {
  PlayfieldRig rig;
  rig.field.BtnComenzarClick();
  rig.host.log.clear();
  rig.field.SpeedBtnPlayClick();
  EXPECT_EQ(rig.field.DownSpeedButton(), SpeedButton::Play);
  EXPECT_TRUE(rig.field.ColumnTimersEnabled());
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
  EXPECT_EQ(rig.host.Cues(), (std::vector<std::string>{"JEJEJE"}));
}

TEST(PlayfieldController, FinishLeavesTheBoardAsItWas) {
  PlayfieldRig rig;
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  for (int i = 0; i < 30; ++i) rig.field.ColumnTick(1 + i % 5);
  rig.Type("3");  // solves column 1
  const auto columns = rig.field.Columns();
  const int water = rig.field.WaterHeight();
  const std::string solved = rig.field.SolvedText();
  rig.field.ButtonTerminarClick();
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(rig.field.Col(k).top, columns[static_cast<std::size_t>(k - 1)].top);
    EXPECT_EQ(rig.field.Col(k).tag, columns[static_cast<std::size_t>(k - 1)].tag);
    EXPECT_EQ(rig.field.Col(k).check.visible, columns[static_cast<std::size_t>(k - 1)].check.visible);
  }
  EXPECT_EQ(rig.field.WaterHeight(), water);
  EXPECT_EQ(rig.field.SolvedText(), solved);
  EXPECT_TRUE(rig.field.TimerCheckEnabled());
  EXPECT_TRUE(rig.field.TimerAguaEnabled());
  EXPECT_EQ(rig.field.CurrentState(), State::Finished);
}

TEST(PlayfieldController, StartAfterGameOverClearsTheBoard) {
  PlayfieldRig rig;
  rig.host.level = 2;
  rig.field.BtnComenzarClick();
  PlayToGameOver(rig);
  ASSERT_EQ(rig.field.CurrentState(), State::Over);
  ASSERT_TRUE(rig.field.GameOverVisible());
  rig.field.BtnComenzarClick();
  EXPECT_FALSE(rig.field.GameOverVisible());
  EXPECT_EQ(rig.field.WaterHeight(), 25);
  EXPECT_EQ(rig.field.SolvedText(), "0");
  EXPECT_EQ(rig.field.LostText(), "0");
  EXPECT_EQ(rig.field.FallStep(), 1);
  EXPECT_EQ(rig.field.CurrentState(), State::Playing);
}

TEST(PlayfieldController, CheckTimerHidesEveryMarkAndStops) {
  PlayfieldRig rig;
  rig.StartWithSums({{{1, 2}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}});
  rig.Type("3");
  rig.Type("4");
  ASSERT_TRUE(rig.field.Col(1).check.visible);
  ASSERT_TRUE(rig.field.Col(2).check.visible);
  rig.field.TimerCheckTimer();
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(rig.field.Col(k).check.visible) << k;
  EXPECT_FALSE(rig.field.TimerCheckEnabled());
}

}  // namespace
