// SPDX-License-Identifier: GPL-3.0-or-later

// The commands of a game: reset, start, finish, pause, resume and the hiding
// of the check marks. The rules of play they lead to are in PlayfieldRules.cpp.

#include "game/Playfield.h"

#include "game/Cues.h"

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
  for (Column& column : columns_) column.top = -kLabelHeight;
  waterHeight_ = kResetWaterHeight;
  fallStep_ = 1;
  for (int k = 1; k <= kColumnCount; ++k) NewColumnSpeed(k);
  solved_ = "0";
  lost_ = "0";
  waveTimer_ = true;
  // Cuts off the JUBILO of the finish routine at once.
  host_.PlayCue(cue::kRedoble);
  state_ = State::Idle;
}

bool Playfield::Start() {
  // The game in hand is never thrown away by a second start.
  if (InGame()) return false;
  Reset();
  answerHit_ = false;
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

// The finish routine, shared by the finish, the reset and game over: the
// columns stop where they are.
void Playfield::EndGame() {
  host_.PlayCue(cue::kJubilo);
  if (InGame()) state_ = State::Finished;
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
  for (Column& column : columns_) column.check.visible = false;
  return true;
}

}  // namespace game
