// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Operation.h"

#include <algorithm>

namespace game {

namespace {

// 46340^2 is the largest square below 2^31.
constexpr int kSmallestMax = 2;
constexpr int kLargestMax = 46340;

// Keeps max within 2 .. 46340 (0 becomes 2, 100000 becomes 46340), so the quotient's R(max - 1)
// always has at least one value to draw from and a product stays below 2^31.
int UsableMax(int max) { return std::clamp(max, kSmallestMax, kLargestMax); }

Operation Compose(int a, char sign, int b, int result) {
  return Operation{std::to_string(a) + sign + std::to_string(b), result};
}

}  // namespace

Operation MakeSum(Random& random, int max) {
  max = UsableMax(max);
  const int a = random.R(max) + 1;
  const int b = random.R(max) + 1;
  return Compose(a, '+', b, a + b);
}

Operation MakeDifference(Random& random, int max) {
  max = UsableMax(max);
  const int a = random.R(max) + 1;
  // Drawing b from R(a) ties it to a, so b never exceeds a and the difference is never negative.
  const int b = random.R(a) + 1;
  return Compose(a, '-', b, a - b);
}

Operation MakeProduct(Random& random, int max) {
  max = UsableMax(max);
  const int a = random.R(max) + 1;
  const int b = random.R(max) + 1;
  return Compose(a, 'x', b, a * b);
}

Operation MakeQuotient(Random& random, int max) {
  max = UsableMax(max);
  // q lies in 1 .. max/2: with max = 10, a draw of 0 gives 1 and a draw of 8 gives 5.
  const int q = (random.R(max - 1) + 2) / 2;
  // Only the divisor is redrawn; d = 1 always passes since q <= max/2.
  int d = (random.R(max) + 1) / 2;
  while (d == 0 || q * d > max) d = (random.R(max) + 1) / 2;
  // The dividend is written first: q = 3 and d = 2 give "6/2" with result 3.
  return Compose(q * d, '/', d, q);
}

Operation MakeAnyOperation(Random& random, int max) {
  switch (random.R(4)) {
    case 0:
      return MakeSum(random, max);
    case 1:
      return MakeDifference(random, max);
    case 2:
      return MakeProduct(random, max);
    default:
      return MakeQuotient(random, max);
  }
}

Operation MakeOperation(Random& random, OperationKind kind, int max) {
  switch (kind) {
    case kSumKind:
      return MakeSum(random, max);
    case kDifferenceKind:
      return MakeDifference(random, max);
    case kProductKind:
      return MakeProduct(random, max);
    case kQuotientKind:
      return MakeQuotient(random, max);
    // Covers kAnyKind and any value outside the enum's items.
    default:
      return MakeAnyOperation(random, max);
  }
}

}  // namespace game
