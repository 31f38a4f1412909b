// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The operation generator: one arithmetic exercise at a time, drawn from the
// shared Random in a fixed order, so scripted draws give known operations.

#include <cstdint>
#include <string>

#include "game/Random.h"

namespace game {

// What a column shows and what the player must type. text is the first number,
// the sign ('+', '-', 'x' or '/') and the second number, in decimal without
// spaces; result is never negative.
struct Operation {
  std::string text;
  std::int32_t result = 0;

  bool operator==(const Operation&) const = default;
};

// The items of the "Cuentas" radio group. Any other value, such as the -1 of
// a group with nothing selected, counts as kAnyKind ("Todo").
enum OperationKind : int {
  kAnyKind = 0,
  kSumKind = 1,
  kDifferenceKind = 2,
  kProductKind = 3,
  kQuotientKind = 4
};

// max is one of 10, 20, 30, 40 in the game. Other values are kept within
// 2 .. 46340, so that a quotient can always be found and a product fits in
// 32 bits.
Operation MakeOperation(Random& random, OperationKind kind, int max);

// k = R(4) picks sum, difference, product or quotient, which then draws its own.
Operation MakeAnyOperation(Random& random, int max);
// a = R(max)+1, then b = R(max)+1: "a+b".
Operation MakeSum(Random& random, int max);
// a = R(max)+1, then b = R(a)+1, so b <= a: "a-b", result 0 .. max-1.
Operation MakeDifference(Random& random, int max);
// a = R(max)+1, then b = R(max)+1: "axb".
Operation MakeProduct(Random& random, int max);
// q = (R(max-1)+2)/2 once; then d = (R(max)+1)/2 until d > 0 and q*d <= max:
// "(q*d)/d", result q. Always exact; dividend 1..max, divisor 1..max/2.
Operation MakeQuotient(Random& random, int max);

}  // namespace game
