// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A playfield with a recording host and a random source whose resets always
// reseed from the same value, plus helpers to script the five starting sums.

#include <array>
#include <string_view>
#include <utility>

#include "RecordingHost.h"
#include "game/Playfield.h"

namespace game::testing {

struct PlayfieldRig {
  PlayfieldRig() {
    random.PinReseed(1);
    host.field = &field;
  }

  // Queues the draws of five sums a+b (the host's kSumKind at Novato).
  void ScriptSums(const std::array<std::pair<int, int>, kColumnCount>& sums) {
    for (const auto& [a, b] : sums) ScriptSum(a, b);
  }
  void ScriptSum(int a, int b) {
    random.AppendDraws({static_cast<std::uint64_t>(a - 1), static_cast<std::uint64_t>(b - 1)});
  }

  void StartWithSums(const std::array<std::pair<int, int>, kColumnCount>& sums) {
    host.kind = game::kSumKind;
    host.level = game::Level::Novato;
    ScriptSums(sums);
    field.Start();
    host.log.clear();
  }

  void Type(std::string_view keys) {
    for (const char c : keys) field.Type(static_cast<unsigned char>(c));
  }

  RecordingHost host;
  Random random{1};
  Playfield field{host, random};
};

}  // namespace game::testing
