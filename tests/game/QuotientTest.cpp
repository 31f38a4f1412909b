// SPDX-License-Identifier: GPL-3.0-or-later

// Every draw sequence of the quotient generator, with exact probabilities.
//
// A sequence is the draw v of q, then draws w of the divisor until one is
// accepted. For a given v with `accepted` acceptable w among max, the chance of
// ending on one particular acceptable w, summed over any number of rejections,
// is 1/(max-1) * 1/accepted.

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

#include "game/Operation.h"

namespace {

struct Fraction {
  std::uint64_t num = 0;
  std::uint64_t den = 1;

  Fraction& operator+=(Fraction o) {
    num = num * o.den + o.num * den;
    den *= o.den;
    const std::uint64_t g = std::gcd(num, den);
    num /= g;
    den /= g;
    return *this;
  }
  bool operator==(const Fraction&) const = default;
};

std::ostream& operator<<(std::ostream& os, Fraction f) { return os << f.num << '/' << f.den; }

// Runs MakeQuotient on the scripted draws v, w (and a sentinel that always
// passes) and reports the operation and whether w itself was accepted.
game::Operation Run(int max, std::uint64_t v, std::uint64_t w, bool& accepted) {
  game::Random random(0);
  random.AppendDraws({v, w, 1});  // (1+1)/2 = 1 passes for every q
  game::Operation op = game::MakeQuotient(random, max);
  accepted = random.PendingDraws() == 1;
  return op;
}

std::map<std::string, Fraction> Distribution(int max) {
  std::map<std::string, Fraction> distribution;
  const auto n = static_cast<std::uint64_t>(max);
  for (std::uint64_t v = 0; v + 1 < n; ++v) {
    std::uint64_t accepted = 0;
    bool ok = false;
    for (std::uint64_t w = 0; w < n; ++w) {
      Run(max, v, w, ok);
      accepted += ok;
    }
    for (std::uint64_t w = 0; w < n; ++w) {
      const game::Operation op = Run(max, v, w, ok);
      if (ok) distribution[op.text] += Fraction{1, (n - 1) * accepted};
    }
  }
  return distribution;
}

TEST(Quotient, WithMax10HasSeventeenFormsWithTheirExactChances) {
  const auto d = Distribution(10);
  // 4/1 and 8/2 are the likeliest, 5/5 and 10/5 the rarest.
  const std::map<std::string, Fraction> expected = {
      {"1/1", {4, 81}}, {"2/1", {4, 81}},  {"2/2", {4, 81}}, {"3/1", {2, 27}},
      {"3/3", {4, 81}}, {"4/1", {1, 9}},   {"4/2", {4, 81}}, {"4/4", {4, 81}},
      {"5/1", {1, 18}}, {"5/5", {2, 81}},  {"6/2", {2, 27}}, {"6/3", {4, 81}},
      {"8/2", {1, 9}},  {"8/4", {4, 81}},  {"9/3", {2, 27}}, {"10/2", {1, 18}},
      {"10/5", {2, 81}},
  };
  EXPECT_EQ(d, expected);
}

TEST(Quotient, DistinctFormsPerMax) {
  const std::map<int, std::size_t> forms = {{10, 17}, {20, 46}, {30, 81}, {40, 118}};
  for (const auto& [max, count] : forms) {
    const auto d = Distribution(max);
    EXPECT_EQ(d.size(), count) << "max " << max;
    Fraction total{0, 1};
    for (const auto& [text, chance] : d) total += chance;
    EXPECT_EQ(total, (Fraction{1, 1})) << "max " << max;
  }
}

bool IsPrime(int n) {
  if (n < 2) return false;
  for (int i = 2; i * i <= n; ++i) {
    if (n % i == 0) return false;
  }
  return true;
}

TEST(Quotient, EveryFormDividesExactlyWithinItsBounds) {
  for (const int max : {10, 20, 30, 40}) {
    for (const auto& [text, chance] : Distribution(max)) {
      const auto slash = text.find('/');
      const int dividend = std::stoi(text.substr(0, slash));
      const int divisor = std::stoi(text.substr(slash + 1));
      EXPECT_GE(divisor, 1) << text;
      EXPECT_LE(divisor, max / 2) << text;
      EXPECT_LE(dividend, max) << text;
      EXPECT_EQ(dividend % divisor, 0) << text;
      EXPECT_LE(dividend / divisor, max / 2) << text;
      EXPECT_FALSE(IsPrime(dividend) && dividend > max / 2) << text;
    }
  }
}

TEST(Quotient, QuotientIsDrawnOnceHoweverOftenTheDivisorIsRedrawn) {
  game::Random random(0);
  // q = (8+2)/2 = 5; divisors 0, 5 (25 > 10), 0, 4 (20 > 10), then 2.
  random.AppendDraws({8, 0, 9, 0, 7, 3, 99});
  const game::Operation op = game::MakeQuotient(random, 10);
  EXPECT_EQ(op.text, "10/2");
  EXPECT_EQ(op.result, 5);
  EXPECT_EQ(random.PendingDraws(), 1u);
}

}  // namespace
