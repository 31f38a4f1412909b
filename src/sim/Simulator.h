// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays the game core headless from text commands, one per line, and answers
// each with one line of JSON: the state the window would show, and the cues
// asked for during the command. Same commands, same answers, every time.
//
// Commands (words separated by blanks; numbers in plain decimal):
//   seed N              seed the random source; every later reset reseeds from N
//   draws V1 V2 ...     queue scripted draws: R(n) takes the next V as V mod n
//   set kind K          0..4   ("Todo", "Sum.", "Rest.", "Mult.", "Div.")
//   set max M           10, 20, 30 or 40
//   set level L         0..2   ("Novato", "Normal", "Experto")
//   show                the window is shown (the reset)
//   start finish pause play
//                       the buttons "Comenzar (ENTER)", "Terminar partida" (ESC),
//                       pause and play; like a click, each reaches the game only
//                       while its button is shown
//   checktick           a tick of the check-mark timer, only while it runs
//   tick K              a tick of column K's timer (1..5), only while they run
//   key C               the character with code C (0..255) typed into the window
// Reply keys, in this order: columns (five of top, caption, tag, speed, check,
// checkLeft, checkTop), water, solved, lost, fallStep, typed, answerHit,
// columnTimers, checkTimer, gameOver, state, cues. A column's caption is its
// operation and its tag the answer, the names the window's labels give them;
// solved and lost are the counters as the window writes them, decimal strings.
// answerHit is always false, kept for the drivers that read it: a key that
// solves an operation empties the typed text within the same command, so no
// reply ever finds a hit still waiting to empty it.
// Any other line gets {"error": "..."} and changes nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameHost.h"
#include "game/Playfield.h"
#include "game/Random.h"

namespace sim {

class Simulator {
 public:
  // The window right after creation; the random source is seeded with 0 and
  // every reset reseeds it from the last `seed` (0 until then).
  Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Runs one command and returns its reply, without a line end. A line that is
  // not a valid command changes nothing and gets {"error": "..."}.
  std::string Execute(std::string_view line);

  const game::Playfield& Field() const { return field_; }

 private:
  // The radio groups' selections and a record of the cues.
  class Host : public game::GameHost {
   public:
    game::OperationKind OperationKind() override { return kind; }
    int MaxOperand() override { return max; }
    game::Level Level() override { return level; }
    void PlayCue(std::string_view name) override { cues.emplace_back(name); }

    game::OperationKind kind = game::kAnyKind;
    int max = 10;
    game::Level level = game::Level::Normal;
    std::vector<std::string> cues;
  };

  // Each returns an error message, or an empty string when the command ran.
  std::string Run(const std::vector<std::string_view>& words);
  std::string RunSeed(const std::vector<std::string_view>& words);
  std::string RunDraws(const std::vector<std::string_view>& words);
  std::string RunSet(const std::vector<std::string_view>& words);
  std::string RunTick(const std::vector<std::string_view>& words);
  std::string RunKey(const std::vector<std::string_view>& words);
  std::string RunClick(std::string_view command);

  std::string StateLine() const;

  Host host_;
  game::Random random_;
  game::Playfield field_;
};

}  // namespace sim
