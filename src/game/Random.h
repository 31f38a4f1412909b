// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's one source of chance, shared by the operation generator and the
// column speeds. Draws happen in the order the rules name them, so a queue of
// scripted draws replays any game exactly.

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <span>

namespace game {

class Random {
 public:
  // Seeded from the clock.
  Random();
  explicit Random(std::uint64_t seed);

  // One draw, uniform in 0 .. n-1 (no modulo bias). While scripted draws are
  // queued, takes the next one, V, and returns V mod n instead. Every call
  // consumes exactly one draw, even when n is 1; n below 1 yields 0.
  int R(int n);

  void Seed(std::uint64_t seed);

  // What a reset of the playfield calls: seeds from the clock, or from the
  // pinned seed once PinReseed has been called. Leaves the scripted queue alone.
  void Reseed();
  void PinReseed(std::uint64_t seed);

  void AppendDraws(std::span<const std::uint64_t> draws);
  void AppendDraws(std::initializer_list<std::uint64_t> draws);
  std::size_t PendingDraws() const { return scripted_.size(); }

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
  std::optional<std::uint64_t> pinned_;
  std::deque<std::uint64_t> scripted_;
};

}  // namespace game
