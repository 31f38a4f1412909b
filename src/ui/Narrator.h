// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game put into words for a player who listens instead of looking: what
// each step did, said briefly in Spanish, as a screen reader will say it
// ("Bien 6×4, nueva 3+5."). Short, so that at the slowest level each event is
// heard before the next one comes.

#include <QString>
#include <string_view>
#include <vector>

#include "game/Playfield.h"

namespace calculo {

// An operation as a screen reader should say it: "6x4" is six times four, not
// six, letter x, four; "8/2" is eight divided by two, not a date or a fraction.
// The placeholder "xxxxxx" stays as it is.
QString SpokenOperation(const QString& operation);

class Narrator {
 public:
  // What the playfield tells while a step runs (k = 1..5).
  void Solved(int k, std::string_view operation);
  void Lost(int k, std::string_view operation);

  // The words for the step just run, given the state before it and the game
  // after it; what was told is then forgotten. Empty when nothing changed that
  // a player would not hear already.
  QString Step(game::State before, const game::Playfield& game);

  // The operations still falling, the one nearest the water first, and the
  // two counts: what a player asks for to catch up.
  static QString Falling(const game::Playfield& game);

 private:
  struct Told {
    bool solved;
    int k;
    std::string operation;
  };
  std::vector<Told> told_;
};

}  // namespace calculo
