// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the rules of play need from the window around them. The main window
// implements it over its radio groups and the sound player; tests record it.

#include <string_view>

#include "game/FallRules.h"
#include "game/Operation.h"

namespace game {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // The three settings are asked for afresh at every use, never cached. The
  // kind and the level may be any value of their type: OperationKind and
  // Level say what one outside their items counts as.
  virtual game::OperationKind OperationKind() = 0;
  // The largest operand, the number the selected item shows; MakeOperation
  // says what becomes of one the game never offers.
  virtual int MaxOperand() = 0;
  virtual game::Level Level() = 0;

  // Starts the named recording; a new cue cuts off the one still sounding.
  virtual void PlayCue(std::string_view name) = 0;

  // Told when column k (1..5) was solved or lost, once the column holds its
  // new operation; `operation` is the one it held. A loss is told before the
  // water it raises can end the game. Nobody needs to listen.
  virtual void ColumnSolved(int /*k*/, std::string_view /*operation*/) {}
  virtual void ColumnLost(int /*k*/, std::string_view /*operation*/) {}
};

}  // namespace game
