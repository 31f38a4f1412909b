// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A GameHost for tests: fixed settings that a test may change at any time, and
// a log of every setting read and cue played, in order.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameHost.h"

namespace game::testing {

class RecordingHost : public GameHost {
 public:
  int OperationKind() override {
    log.emplace_back("kind");
    return kind;
  }
  int MaxOperand() override {
    log.emplace_back("max");
    return max;
  }
  int Level() override {
    log.emplace_back("level");
    return level;
  }
  void PlayCue(std::string_view name) override { log.push_back("cue:" + std::string(name)); }

  // Only the cues, in order, without the "cue:" prefix.
  std::vector<std::string> Cues() const {
    std::vector<std::string> cues;
    for (const std::string& entry : log) {
      if (entry.starts_with("cue:")) cues.push_back(entry.substr(4));
    }
    return cues;
  }

  int kind = 1;   // sums: two draws each, easy to script
  int max = 10;
  int level = 0;  // "Novato": speeds take no draws
  std::vector<std::string> log;
};

}  // namespace game::testing
