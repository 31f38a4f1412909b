// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Operation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using game::kAnyKind;
using game::kDifferenceKind;
using game::kProductKind;
using game::kQuotientKind;
using game::kSumKind;
using game::MakeOperation;
using game::Operation;
using game::Random;

// Seeds with 0 and then queues the given draws. The tests rely on queued draws being taken before
// generated ones, so an operation's numbers follow the list.
Random Scripted(std::initializer_list<std::uint64_t> draws) {
  Random random(0);
  random.AppendDraws(draws);
  return random;
}

// Which draw feeds which number, and with which range.
TEST(Operation, EachKindDrawsItsNumbersInOrder) {
  // used is how many draws MakeOperation must consume for that kind and those draws.
  struct Case {
    game::OperationKind kind;
    int max;
    std::vector<std::uint64_t> draws;
    Operation expected;
    std::size_t used;
  };
  // Sum and product take R(max)+1 for each number. A difference's second draw is bounded by its
  // first number. A quotient retries its draws: the four-draw row uses all four. The any kind
  // first spends one draw, mod 4, to choose among sum, difference, product and quotient.
  const std::vector<Case> cases = {
      {kSumKind, 10, {3, 6}, {"4+7", 11}, 2},
      {kSumKind, 10, {9, 9}, {"10+10", 20}, 2},
      {kSumKind, 40, {39, 0}, {"40+1", 41}, 2},
      {kDifferenceKind, 10, {6, 9}, {"7-3", 4}, 2},  // second draw is R(7): 9 mod 7 = 2
      {kDifferenceKind, 10, {6, 6}, {"7-7", 0}, 2},
      {kDifferenceKind, 10, {0, 5}, {"1-1", 0}, 2},  // R(1) still takes a draw
      {kDifferenceKind, 10, {9, 0}, {"10-1", 9}, 2},
      {kProductKind, 10, {9, 9}, {"10x10", 100}, 2},
      {kProductKind, 40, {39, 39}, {"40x40", 1600}, 2},
      {kProductKind, 10, {0, 0}, {"1x1", 1}, 2},
      {kQuotientKind, 10, {6, 1}, {"4/1", 4}, 2},  // q = (6+2)/2, d = (1+1)/2
      {kQuotientKind, 10, {6, 3}, {"8/2", 4}, 2},
      {kQuotientKind, 10, {8, 0, 9, 1}, {"5/1", 5}, 4},  // d 0, then 5 (25 > 10), then 1
      {kQuotientKind, 10, {0, 9}, {"5/5", 1}, 2},
      {kAnyKind, 10, {0, 3, 6}, {"4+7", 11}, 3},  // k = 0: sum
      {kAnyKind, 10, {1, 6, 9}, {"7-3", 4}, 3},   // k = 1: difference
      {kAnyKind, 10, {2, 2, 3}, {"3x4", 12}, 3},  // k = 2: product
      {kAnyKind, 10, {3, 6, 3}, {"8/2", 4}, 3},   // k = 3: quotient
      {kAnyKind, 10, {7, 6, 3}, {"8/2", 4}, 3},   // 7 mod 4 = 3
  };
  for (const Case& c : cases) {
    Random random(0);
    random.AppendDraws(c.draws);
    // Three spare zeros are queued so that a kind taking more draws than listed still finds some.
    // This makes PendingDraws() reveal the exact count consumed.
    random.AppendDraws({0, 0, 0});
    const Operation op = MakeOperation(random, c.kind, c.max);
    EXPECT_EQ(op, c.expected) << "kind " << c.kind << " got " << op.text;
    EXPECT_EQ(random.PendingDraws(), c.draws.size() + 3 - c.used) << c.expected.text;
  }
}

// Every pair of draws for max 10: ranges, texts and results agree.
TEST(Operation, SumDifferenceProductCoverExactlyTheirRanges) {
  // forms is the number of distinct texts expected over all 100 pairs of draws.
  struct Case {
    game::OperationKind kind;
    char sign;
    int lowest;
    int highest;
    std::size_t forms;
  };
  // Difference has 55 forms because its second number never exceeds the first: 1 + 2 + … + 10 =
  // 55.
  for (const Case& c : std::vector<Case>{{kSumKind, '+', 2, 20, 100},
                                         {kDifferenceKind, '-', 0, 9, 55},
                                         {kProductKind, 'x', 1, 100, 100}}) {
    std::set<std::string> forms;
    std::set<int> results;
    for (std::uint64_t a = 0; a < 10; ++a) {
      for (std::uint64_t b = 0; b < 10; ++b) {
        Random random = Scripted({a, b});
        const Operation op = MakeOperation(random, c.kind, 10);
        const auto sign = op.text.find(c.sign);
        ASSERT_NE(sign, std::string::npos) << op.text;
        // The text is split at the sign and rebuilt from the parsed ints, so any spaces or leading
        // zeros would fail the equality below.
        const int x = std::stoi(op.text.substr(0, sign));
        const int y = std::stoi(op.text.substr(sign + 1));
        EXPECT_EQ(std::to_string(x) + c.sign + std::to_string(y), op.text);
        EXPECT_GE(x, 1);
        EXPECT_LE(x, 10);
        EXPECT_GE(y, 1);
        EXPECT_LE(y, c.kind == kDifferenceKind ? x : 10) << op.text;
        EXPECT_EQ(op.result, c.kind == kSumKind          ? x + y
                             : c.kind == kDifferenceKind ? x - y
                                                         : x * y);
        forms.insert(op.text);
        results.insert(op.result);
      }
    }
    EXPECT_EQ(forms.size(), c.forms) << c.sign;
    EXPECT_EQ(*results.begin(), c.lowest);
    EXPECT_EQ(*results.rbegin(), c.highest);
  }
}

// Kinds the radio group never gives, such as its -1 with nothing selected.
TEST(Operation, UnknownKindCountsAsAny) {
  // These kinds are outside the group's range. {2, 2, 3} then gives 3x4, exactly as kAnyKind's
  // product branch does, so these kinds take the any path.
  for (const int kind : {-1, 5, 99, INT32_MIN, INT32_MAX}) {
    Random random = Scripted({2, 2, 3});
    EXPECT_EQ(MakeOperation(random, static_cast<game::OperationKind>(kind), 10),
              (Operation{"3x4", 12}))
        << kind;
  }
}

// A max the radio group can never give must still end and stay exact.
TEST(Operation, OutOfRangeMaxStillGivesExactOperations) {
  // Maxima of zero, negative, tiny or huge size must still give 50 operations per kind, each with
  // a non-negative result and non-empty text.
  for (const int max : {-5, 0, 1, 3, 1000000}) {
    // This loop assumes that the kinds from kAnyKind to kQuotientKind are consecutive integers.
    for (int kind = kAnyKind; kind <= kQuotientKind; ++kind) {
      Random random(static_cast<std::uint64_t>(max * 7 + kind));
      for (int i = 0; i < 50; ++i) {
        const Operation op = MakeOperation(random, static_cast<game::OperationKind>(kind), max);
        EXPECT_GE(op.result, 0) << op.text;
        EXPECT_FALSE(op.text.empty());
      }
    }
  }
}

// Over 40000 operations each kind must land within 1000 of 10000, that is, within 10% of a
// quarter.
TEST(Operation, AnyKindPicksEachKindAboutAQuarterOfTheTime) {
  Random random(77);
  int counts[4] = {};
  constexpr int kOps = 40000;
  for (int i = 0; i < kOps; ++i) {
    const std::string text = game::MakeAnyOperation(random, 20).text;
    // Both operands are positive, so the first sign character in the text is the operator.
    const auto sign = text.find_first_of("+-x/");
    // Its position in "+-x/" gives the counter slot.
    counts[std::string("+-x/").find(text[sign])]++;
  }
  for (const int c : counts) EXPECT_NEAR(c, kOps / 4, kOps / 40);
}

}  // namespace
