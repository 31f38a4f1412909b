// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of play: a column's fall, losses, hits, the water and the end of a
// game, and the matching of typed characters against the expected results.

#include <utility>

#include "game/Cues.h"
#include "game/Operation.h"
#include "game/Playfield.h"
#include "game/FallRules.h"

namespace game {

void Playfield::NewOperation(int k) {
  // Kind before max: both are read afresh for every operation.
  const int kind = host_.OperationKind();
  const int max = host_.MaxOperand();
  Operation operation = MakeOperation(random_, kind, max);
  Column& column = At(k);
  column.caption = std::move(operation.text);
  column.tag = operation.result;
}

void Playfield::NewColumnSpeed(int k) { At(k).speed = DrawColumnSpeed(random_, host_.Level()); }

bool Playfield::ColumnTick(int k) {
  if (!ValidColumn(k) || !ColumnTimersRun()) return false;
  fallStep_ = FallStepFor(ReadCounter(solved_) - ReadCounter(lost_));
  Column& column = At(k);
  column.top += column.speed + fallStep_;
  if (ReachedWater(column.top, waterHeight_)) ColumnLost(k);
  return true;
}

void Playfield::ColumnLost(int k) {
  Column& column = At(k);
  column.top = -kLabelHeight;
  const std::string lost = column.caption;
  NewOperation(k);
  IncrementCounter(lost_);
  host_.ColumnLost(k, lost);
  // May end the game; the loss then still finishes its own steps.
  RaiseWater();
  NewColumnSpeed(k);
  host_.PlayCue(cue::kFallo);
}

void Playfield::ColumnHit(int k) {
  Column& column = At(k);
  column.check = CheckMark{true, kLabelLefts[static_cast<std::size_t>(k - 1)] + kCheckOffsetX,
                           column.top + kCheckOffsetY};
  // A running check-mark timer keeps its period: one tick hides every mark.
  checkTimer_ = true;
  column.top = -kLabelHeight;
  const std::string solved = column.caption;
  NewOperation(k);
  IncrementCounter(solved_);
  answerHit_ = true;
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

void Playfield::Type(unsigned char c) {
  typed_.Append(c);
  // Each column is tested once, with the tag it holds when its turn comes.
  for (int k = 1; k <= kColumnCount; ++k) {
    if (typed_.Contains(static_cast<std::size_t>(k - 1), At(k).tag)) {
      ColumnHit(k);
      host_.PlayCue(cue::kAciertoJuego);
    }
  }
  if (answerHit_) {
    typed_.Clear();
    answerHit_ = false;
  }
}

}  // namespace game
