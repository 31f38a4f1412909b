// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Random.h"

#include <chrono>

namespace game {

namespace {

std::uint64_t ClockSeed() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint64_t>(now.count()) ^
         (static_cast<std::uint64_t>(steady.count()) << 17);
}

}  // namespace

Random::Random() : Random(ClockSeed()) {}

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) { state_ = seed; }

void Random::Reseed() { Seed(pinned_ ? *pinned_ : ClockSeed()); }

void Random::PinReseed(std::uint64_t seed) { pinned_ = seed; }

void Random::AppendDraws(std::span<const std::uint64_t> draws) {
  scripted_.insert(scripted_.end(), draws.begin(), draws.end());
}

void Random::AppendDraws(std::initializer_list<std::uint64_t> draws) {
  AppendDraws(std::span<const std::uint64_t>(draws.begin(), draws.size()));
}

// splitmix64: tiny, fast, and every 64-bit output equally likely over its period.
std::uint64_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::R(int n) {
  const std::uint64_t range = n > 1 ? static_cast<std::uint64_t>(n) : 1;
  if (!scripted_.empty()) {
    const std::uint64_t v = scripted_.front();
    scripted_.pop_front();
    return static_cast<int>(v % range);
  }
  // Reject the few lowest outputs so that the rest is a whole number of
  // copies of 0 .. range-1: 2^64 mod range of them.
  const std::uint64_t skip = (0 - range) % range;
  std::uint64_t x = Next();
  while (x < skip) x = Next();
  return static_cast<int>(x % range);
}

}  // namespace game
