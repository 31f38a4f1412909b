// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the rules of play need from the window around them. The main window
// implements it over its radio groups and the sound player; tests record it.

#include <string_view>

namespace game {

class GameHost {
 public:
  virtual ~GameHost() = default;

  // The three settings are asked for afresh at every use, never cached.
  // Operation kind: 0 "Todo", 1 "Sum.", 2 "Rest.", 3 "Mult.", 4 "Div.".
  virtual int OperationKind() = 0;
  // Largest operand, the value of the selected text: 10, 20, 30 or 40.
  virtual int MaxOperand() = 0;
  // Level: 0 "Novato", 1 "Normal", 2 "Experto".
  virtual int Level() = 0;

  // Starts the named recording; a new cue cuts off the one still sounding.
  virtual void PlayCue(std::string_view name) = 0;

  // Told when column k (1..5) was solved or lost, once the column holds its
  // new operation; `operation` is the one it held. A loss is told before the
  // water it raises can end the game. Nobody needs to listen.
  virtual void ColumnSolved(int /*k*/, std::string_view /*operation*/) {}
  virtual void ColumnLost(int /*k*/, std::string_view /*operation*/) {}
};

}  // namespace game
