// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What must hold in the game core whatever it was fed. Each check aborts
// with a message naming the broken rule, so that libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/Playfield.h"

namespace fuzz {

// Prints "broken rule:" with the rule and the optional detail to stderr, then aborts, so callers
// need no path after a call.
[[noreturn]] inline void Broken(const char* rule, const std::string& detail = {}) {
  std::fprintf(stderr, "broken rule: %s %s\n", rule, detail.c_str());
  std::abort();
}

inline bool IsDecimal(const std::string& text) {
  // Only canonical decimals pass: "0" does, but "", "07" and "+7" do not.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The value of "a+b", "a-b", "axb" or "a/b" (exact); -1 when it is none.
inline long long Evaluate(const std::string& text) {
  // The operator is sought from the second character on, so the left operand is never empty.
  const std::size_t sign = text.find_first_of("+-x/", 1);
  if (sign == std::string::npos || sign + 1 >= text.size()) return -1;
  const std::string a = text.substr(0, sign), b = text.substr(sign + 1);
  // With at most nine digits a side, stoll cannot overflow, and even a product stays below 10^18,
  // inside long long.
  if (!IsDecimal(a) || !IsDecimal(b) || a.size() > 9 || b.size() > 9) return -1;
  const long long x = std::stoll(a), y = std::stoll(b);
  if (x < 1 || y < 1) return -1;
  switch (text[sign]) {
    case '+': return x + y;
    case '-': return x - y;
    case 'x': return x * y;
    // Division counts only when exact: "12/4" gives 3, "7/2" gives -1.
    default: return x % y == 0 ? x / y : -1;
  }
}

inline void CheckPlayfield(const game::Playfield& g) {
  using game::State;
  if (g.Solved() < 0) Broken("counters never fall below zero", std::to_string(g.Solved()));
  if (g.Lost() < 0) Broken("counters never fall below zero", std::to_string(g.Lost()));
  const long long lost = g.Lost();
  const bool over = g.CurrentState() == State::Over;
  if (over != (g.WaterHeight() == game::kGameOverWaterHeight)) Broken("over exactly when the water is full");
  // Before the game is over, the water must sit at the reset height plus one rise per loss (two
  // losses: reset height plus twice the rise). The one exception is the layout height while
  // nothing has been lost yet.
  if (!over && !(g.WaterHeight() == game::kLayoutWaterHeight && lost == 0) &&
      g.WaterHeight() != game::kResetWaterHeight + game::kWaterRise * lost)
    Broken("water rises 10 per loss",
           std::to_string(g.WaterHeight()) + " after " + std::to_string(lost));
  if (!over && g.WaterHeight() >= game::kPlayfieldHeight) Broken("a full playfield ends the game");
  if (g.FallStep() < 1) Broken("fall step at least 1");
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& c = g.Column(k);
    if (c.answer < 0) Broken("results are never negative");
    // A column whose operation is "xxxxxx" is not evaluated. Any other text must evaluate to the
    // answer, and unparsable text gives -1, which no answer that passed the check above can equal.
    if (c.operation != "xxxxxx" && Evaluate(c.operation) != c.answer)
      Broken("operation and answer agree", c.operation);
    if (c.speed < 0 || c.speed > 10) Broken("speeds 1..10");
    if (c.top < -game::kLabelHeight) Broken("labels start just above the playfield");
  }
}

}  // namespace fuzz
