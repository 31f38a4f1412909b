// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::Random;

// Each value is queued before any draw, then R(n) serves them in queue order reduced modulo n. For
// example, 23 with n = 10 gives 3. The largest 64-bit value gives 5 for n = 10 and 3 for n = 4, so
// the reduction works on the full unsigned value.
TEST(Random, ScriptedDrawsAreTakenInOrderModuloN) {
  struct Case { std::uint64_t v; int n; int expected; };
  const std::vector<Case> cases = {
      {0, 10, 0}, {9, 10, 9}, {10, 10, 0}, {23, 10, 3}, {7, 7, 0}, {6, 7, 6},
      {5, 1, 0}, {18446744073709551615ull, 10, 5}, {18446744073709551615ull, 4, 3},
  };
  Random random(1);
  for (const Case& c : cases) random.AppendDraws({c.v});
  for (const Case& c : cases) {
    EXPECT_EQ(random.R(c.n), c.expected) << c.v << " mod " << c.n;
  }
  // Nine calls took all nine queued values, so nothing is left pending.
  EXPECT_EQ(random.PendingDraws(), 0u);
}

// For n of 1, 0 or -3 the result is 0, yet each call still takes one scripted value.
TEST(Random, EveryDrawConsumesOneScriptedValueEvenForOneOrLess) {
  Random random(1);
  random.AppendDraws({4, 5, 6, 7});
  EXPECT_EQ(random.R(1), 0);
  EXPECT_EQ(random.R(0), 0);
  EXPECT_EQ(random.R(-3), 0);
  // Three of the four values are gone. The remaining 7 is then served to R(10) as 7 mod 10 = 7.
  EXPECT_EQ(random.PendingDraws(), 1u);
  EXPECT_EQ(random.R(10), 7);
}

TEST(Random, FallsBackToTheSeededSourceWhenTheQueueRunsOut) {
  Random plain(42);
  Random scripted(42);
  scripted.AppendDraws({3});
  // The queued 3 comes before the seeded source.
  EXPECT_EQ(scripted.R(100), 3);
  // The scripted draw did not advance the generator.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(scripted.R(1000), plain.R(1000));
}

// Two sources seeded alike must agree over 50 draws. Seeds 7 and 8 must differ somewhere within
// them.
TEST(Random, SameSeedSameSequenceDifferentSeedDifferentSequence) {
  Random a(7), b(7), c(8);
  std::vector<int> sa, sb, sc;
  for (int i = 0; i < 50; ++i) {
    sa.push_back(a.R(1000000));
    sb.push_back(b.R(1000000));
    sc.push_back(c.R(1000000));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
}

TEST(Random, PinnedReseedRestartsTheSameSequenceAndKeepsTheQueue) {
  Random random(99);
  random.PinReseed(5);
  random.Reseed();
  // After PinReseed(5), Reseed restarts the generator from 5, so these two draws are what any
  // later reseed repeats.
  const int first = random.R(1 << 30);
  const int second = random.R(1 << 30);
  random.AppendDraws({11});
  // The queued 11 survives the reseed and is served before the restarted sequence replays first
  // and second.
  random.Reseed();
  EXPECT_EQ(random.PendingDraws(), 1u);
  EXPECT_EQ(random.R(100), 11);
  EXPECT_EQ(random.R(1 << 30), first);
  EXPECT_EQ(random.R(1 << 30), second);
}

TEST(Random, ClockReseedsDiffer) {
  // Two default-constructed sources are expected to produce different eight-draw sequences.
  Random a, b;
  std::vector<int> sa, sb;
  for (int i = 0; i < 8; ++i) {
    sa.push_back(a.R(1 << 30));
    sb.push_back(b.R(1 << 30));
  }
  EXPECT_NE(sa, sb);
}

// Chi-square against the uniform distribution, for ranges that do and do not
// divide 2^64 and one where a plain modulo would be visibly biased.
TEST(Random, DrawsAreUniformOverTheirRange) {
  for (const int n : {2, 5, 10, 39, 1 << 30}) {
    Random random(2024);
    // Ranges above 64 share 64 equal-width buckets, so n = 2^30 is tested with 63 degrees of
    // freedom. Smaller ranges get one bucket per value.
    const int buckets = n > 64 ? 64 : n;
    std::vector<double> counts(static_cast<std::size_t>(buckets));
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
      const int v = random.R(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
      // The product is taken in long long because v * 64 would overflow int for n = 2^30. For
      // example, v = 2^30 - 1 lands in bucket 63.
      counts[static_cast<std::size_t>(static_cast<long long>(v) * buckets / n)] += 1;
    }
    double chi2 = 0;
    // Expected count per bucket, e.g. 200000 / 10 = 20000 for n = 10.
    const double expected = static_cast<double>(kDraws) / buckets;
    for (const double c : counts) chi2 += (c - expected) * (c - expected) / expected;
    // Far beyond the 99.9% point for up to 63 degrees of freedom.
    EXPECT_LT(chi2, 120.0) << "n = " << n;
  }
}

}  // namespace
