// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold in the main window and the about box after any event, and
// what one event may change. Every check appends a readable sentence to `out`
// for each fault it finds and leaves `out` alone when all is well.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Playfield.h"

namespace calculo {
class AboutBoxView;
class MainWindowView;
}  // namespace calculo

namespace stress {

using Faults = std::vector<std::string>;

// The game as the window shows it at one moment, for comparing across an event.
struct Snapshot {
  game::State state = game::State::Idle;
  std::int64_t solved = 0;
  std::int64_t lost = 0;
  int water = 0;
  int fallStep = 1;
  std::string typed;
  std::array<game::Column, game::kColumnCount> columns{};

  static Snapshot Of(const calculo::MainWindowView& window);
};

// What happened during one event, as recorded by the monkey.
struct EventFacts {
  int columnTicked = 0;      // 1..5 when a column timer ticked, else 0
  int typedCharacters = 0;   // characters that reached the game
  int hitCues = 0;           // "ACIERTOJUEGO" cues asked for
  int lossCues = 0;          // "FALLO" cues asked for
  int aboutSessions = 0;     // showings of the about box
};

// A counter's text: decimal digits without a leading zero ("0" alone).
bool IsDecimal(const std::string& text);

// The window shows its game: labels, check marks, water, counters, picture,
// buttons and timers agree with MainWindow::Game(), and the visible controls
// are those of the game's state.
void CheckWindow(const calculo::MainWindowView& window, Faults& out);

// Across one event: counters and water only rise within a game and fall back
// only at a start; the game is over exactly when the water filled the
// playfield; states change only along the game's own paths.
void CheckTransition(const Snapshot& before, const Snapshot& after, const EventFacts& facts,
                     Faults& out);

// Right after one typed character `c`: the columns hit are exactly those whose
// expected result occurs in the earlier typed text followed by `c` (found by a
// plain search), and the text was emptied if and only if something was hit.
void CheckTypedCharacter(const Snapshot& before, unsigned char c,
                         const calculo::MainWindowView& window, Faults& out);

// Right after column k's tick: the label fell by its speed plus the fall step,
// or, having reached the water, was lost.
void CheckColumnTick(const Snapshot& before, int k, const calculo::MainWindowView& window,
                     Faults& out);

// The about box: marquee a rotation of its start text, Label3 hidden, link
// colours among those the links can take.
void CheckAbout(const calculo::AboutBoxView& about, Faults& out);

}  // namespace stress
