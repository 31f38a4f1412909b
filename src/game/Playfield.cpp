// SPDX-License-Identifier: GPL-3.0-or-later

// A game's verbs, in the order the header gives them, and after them the
// steps of the rules they run: a column's fall, losses, hits, the water and
// the end of a game.

#include "game/Playfield.h"

#include <utility>

#include "game/Cues.h"
#include "game/FallRules.h"
#include "game/Operation.h"

namespace game {

std::string_view StateName(State state) {
  switch (state) {
    case State::Idle:
      return "Idle";
    case State::Playing:
      return "Playing";
    case State::Paused:
      return "Paused";
    case State::Finished:
      return "Finished";
    case State::Over:
      return "Over";
  }
  return "Idle";
}

Playfield::Playfield(GameHost& host, Random& random) : host_(host), random_(random) {}

void Playfield::Reset() {
  EndGame();
  random_.Reseed();
  for (game::Column& column : columns_) column.top = -kLabelHeight;
  waterHeight_ = kResetWaterHeight;
  fallStep_ = 1;
  for (int k = 1; k <= kColumnCount; ++k) NewColumnSpeed(k);
  solved_ = 0;
  lost_ = 0;
  waveTimer_ = true;
  // Cuts off the JUBILO of the finish routine at once.
  host_.PlayCue(cue::kRedoble);
  state_ = State::Idle;
}

bool Playfield::Start() {
  // The game in hand is never thrown away by a second start.
  if (InGame()) return false;
  Reset();
  state_ = State::Playing;
  // Each label gets its own operation, with the settings read for each one.
  for (int k = 1; k <= kColumnCount; ++k) NewOperation(k);
  return true;
}

bool Playfield::Finish() {
  if (!InGame()) return false;
  EndGame();
  return true;
}

bool Playfield::Pause() {
  if (!InGame()) return false;
  state_ = State::Paused;
  host_.PlayCue(cue::kPausa);
  return true;
}

bool Playfield::Resume() {
  if (!InGame()) return false;
  state_ = State::Playing;
  host_.PlayCue(cue::kJejeje);
  return true;
}

bool Playfield::HideChecks() {
  if (!checkTimer_) return false;
  checkTimer_ = false;
  for (game::Column& column : columns_) column.check.visible = false;
  return true;
}

bool Playfield::ColumnTick(int k) {
  if (!ValidColumn(k) || !ColumnTimersRun()) return false;
  fallStep_ = FallStepFor(solved_ - lost_);
  game::Column& column = At(k);
  column.top += column.speed + fallStep_;
  if (ReachedWater(column.top, waterHeight_)) ColumnLost(k);
  return true;
}

void Playfield::Type(unsigned char c) {
  typed_.Append(c);
  bool hit = false;
  // Each column is tested once, with the answer it holds when its turn comes.
  for (int k = 1; k <= kColumnCount; ++k) {
    if (typed_.Contains(static_cast<std::size_t>(k - 1), At(k).answer)) {
      ColumnHit(k);
      host_.PlayCue(cue::kAciertoJuego);
      hit = true;
    }
  }
  if (hit) typed_.Clear();
}

// --- The steps behind the verbs ---------------------------------------------

// The finish routine, shared by the finish, the reset and game over: the
// columns stop where they are.
void Playfield::EndGame() {
  host_.PlayCue(cue::kJubilo);
  if (InGame()) state_ = State::Finished;
}

std::string Playfield::NewOperation(int k) {
  // Kind before max: both are read afresh for every operation.
  const OperationKind kind = host_.OperationKind();
  const int max = host_.MaxOperand();
  Operation operation = MakeOperation(random_, kind, max);
  game::Column& column = At(k);
  column.answer = operation.result;
  return std::exchange(column.operation, std::move(operation.text));
}

void Playfield::NewColumnSpeed(int k) { At(k).speed = DrawColumnSpeed(random_, host_.Level()); }

void Playfield::ColumnLost(int k) {
  game::Column& column = At(k);
  column.top = -kLabelHeight;
  const std::string lost = NewOperation(k);
  lost_ = OneMore(lost_);
  host_.ColumnLost(k, lost);
  // May end the game; the loss then still finishes its own steps.
  RaiseWater();
  NewColumnSpeed(k);
  host_.PlayCue(cue::kFallo);
}

void Playfield::ColumnHit(int k) {
  game::Column& column = At(k);
  column.check = CheckMark{true, kLabelLefts[static_cast<std::size_t>(k - 1)] + kCheckOffsetX,
                           column.top + kCheckOffsetY};
  // A running check-mark timer keeps its period: one tick hides every mark.
  checkTimer_ = true;
  column.top = -kLabelHeight;
  const std::string solved = NewOperation(k);
  solved_ = OneMore(solved_);
  host_.ColumnSolved(k, solved);
  NewColumnSpeed(k);
}

void Playfield::RaiseWater() {
  waterHeight_ += kWaterRise;
  if (waterHeight_ >= kPlayfieldHeight) GameOver();
}

// The columns stop and the water covers the whole playfield, with the wave
// strip pushed out of sight above it.
void Playfield::GameOver() {
  waterHeight_ = kGameOverWaterHeight;
  EndGame();
  state_ = State::Over;
}

}  // namespace game
