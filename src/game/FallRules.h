// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the columns fall, as plain arithmetic free of any playfield state: the
// common fall step, the speed of each column and the moment a label reaches
// the water.

#include <cstdint>

#include "game/Random.h"

namespace game {

// Extra pixels per tick for every column, from solved minus lost:
// 1 below 50 (and for any negative difference), then (d/10 + 1)/3:
// 2 from 50, 3 from 80, 4 from 110, one more every further 30.
int FallStepFor(std::int64_t solvedMinusLost);

// A label is lost once its middle (top + half its height, rounded down)
// reaches the water line: at or below it, not only past it.
bool ReachedWater(int labelTop, int waterHeight);

// The items of the level radio group, which set how fast the columns fall.
// Any other value counts as the nearest level: below Novato (such as the -1 of
// a group with nothing selected) as Novato, above Experto as Experto.
enum class Level : int { Novato = 0, Normal = 1, Experto = 2 };

// A column's speed by level: Novato 1 without a draw, Normal R(5)+1,
// Experto R(10)+1.
int DrawColumnSpeed(Random& random, Level level);

}  // namespace game
