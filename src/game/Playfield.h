// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The whole state of a game and every step that changes it, without a window.
// The main window calls one step per event (a click, a timer tick, a typed
// character) and then mirrors the getters onto its controls. Each step runs its
// rules in their fixed order, asking the host for settings and cues as it goes.

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "game/GameHost.h"
#include "game/Geometry.h"
#include "game/Random.h"
#include "game/TypedAnswer.h"

namespace game {

// Idle: before the first game. Playing and Paused: a game runs. Finished: the
// player ended it. Over: the water filled the playfield.
enum class State { Idle, Playing, Paused, Finished, Over };
std::string_view StateName(State state);

struct CheckMark {
  bool visible = false;
  int left = 0;
  int top = 0;
};

// One falling column: the operation the player sees and the answer that
// solves it, where its label stands (top, in playfield coordinates; its left
// and height are the layout's), how fast it falls and its check mark.
struct Column {
  int top = kLayoutLabelTop;
  // Until a column is given its first operation it shows the layout's
  // placeholder and expects 0, so that any typed 0 solves it.
  std::string operation = "xxxxxx";
  std::int32_t answer = 0;
  int speed = 0;  // pixels per tick, drawn for the level at a reset, a hit or a loss
  CheckMark check;
};

// A counter of operations one further; at the largest value it stays there
// rather than wrap.
constexpr std::int64_t OneMore(std::int64_t count) {
  return count < std::numeric_limits<std::int64_t>::max() ? count + 1 : count;
}

class Playfield {
 public:
  // Leaves everything as the window is right after creation: the columns as
  // the layout draws them, the layout's water, nothing counted, all timers
  // off, Idle.
  // Both references must outlive the playfield.
  Playfield(GameHost& host, Random& random);

  // --- What the player and the clock do ----------------------------------
  // Each command runs its rules to the end, in their fixed order. A command
  // that makes no sense in the current state is refused: it changes nothing,
  // asks the host for nothing and returns false.

  // The reset, whenever the window is shown, in any state: the finish routine,
  // a reseed, the labels just above the top with new speeds, the water at its
  // reset height, the slowest fall step, nothing counted, the wave set going;
  // cues JUBILO, REDOBLE. Leaves the game Idle and the operations as they are.
  void Reset();
  // A new game: the reset, then the columns fall, each with a new operation.
  // Refused while a game runs (Playing or Paused).
  bool Start();
  // Ends the game in hand: the finish routine (cue JUBILO, columns stop).
  // Leaves the board as it is. Refused outside a game.
  bool Finish();
  // The columns stop (cue PAUSA); pausing while paused only repeats the cue.
  // Refused outside a game.
  bool Pause();
  // The columns fall again (cue JEJEJE); resuming while playing only repeats
  // the cue. Refused outside a game.
  bool Resume();
  // The check-mark timer's tick: it stops and every check mark goes.
  // Refused while that timer is off.
  bool HideChecks();
  // A tick of column k's timer. Refused for a k that names no column and
  // while the column timers are off.
  bool ColumnTick(int k);
  // A character typed into the window, in any state: appended to the typed
  // text, in which every column whose answer occurs is solved; after any hit
  // the typed text is emptied, before Type returns.
  void Type(unsigned char c);

  // --- The game's state, which the window shows -------------------------
  State CurrentState() const { return state_; }
  // A game runs: Playing or Paused.
  bool InGame() const { return state_ == State::Playing || state_ == State::Paused; }

  // Column k, counted from 1 at the left to kColumnCount, as the game counts
  // its columns everywhere: their timers, ColumnTick and the host's
  // ColumnSolved and ColumnLost. Any other k throws std::out_of_range.
  const game::Column& Column(int k) const { return columns_.at(static_cast<std::size_t>(k - 1)); }
  int FallStep() const { return fallStep_; }
  const std::string& TypedText() const { return typed_.Text(); }
  // Over the whole playfield once the game is over.
  int WaterHeight() const { return waterHeight_; }
  // Where the water begins, from the playfield's top.
  int WaterTop() const { return game::WaterTop(waterHeight_); }
  // How many more losses the water holds before the game is over.
  int LossesLeft() const { return LossesWaterHolds(waterHeight_); }
  // The operations solved and lost since the last reset.
  std::int64_t Solved() const { return solved_; }
  std::int64_t Lost() const { return lost_; }

  // Which timers run: the columns' only while playing, the check marks' from
  // a hit to its first tick, the wave's from the first reset on.
  bool ColumnTimersRun() const { return state_ == State::Playing; }
  bool CheckTimerRuns() const { return checkTimer_; }
  bool WaveTimerRuns() const { return waveTimer_; }

 private:
  static bool ValidColumn(int k) { return k >= 1 && k <= kColumnCount; }
  game::Column& At(int k) { return columns_[static_cast<std::size_t>(k - 1)]; }

  // The steps behind the verbs, for column k.
  void EndGame();
  // Gives column k a new operation; returns the one it held.
  std::string NewOperation(int k);
  void NewColumnSpeed(int k);
  void ColumnLost(int k);
  void ColumnHit(int k);
  void RaiseWater();
  void GameOver();

  GameHost& host_;
  Random& random_;

  std::array<game::Column, kColumnCount> columns_{};
  int fallStep_ = 1;
  TypedAnswer typed_;
  int waterHeight_ = kLayoutWaterHeight;
  std::int64_t solved_ = 0;
  std::int64_t lost_ = 0;

  bool checkTimer_ = false;
  bool waveTimer_ = false;

  State state_ = State::Idle;
};

}  // namespace game
