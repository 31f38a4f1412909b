// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A GameHost for tests: fixed settings that a test may change at any time, and
// a log of every setting read and cue played, in order.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/GameHost.h"
#include "game/Playfield.h"

namespace game::testing {

class RecordingHost : public GameHost {
 public:
  game::OperationKind OperationKind() override {
    log.emplace_back("kind");
    return kind;
  }
  int MaxOperand() override {
    log.emplace_back("max");
    return max;
  }
  game::Level Level() override {
    log.emplace_back("level");
    return level;
  }
  void PlayCue(std::string_view name) override { log.push_back("cue:" + std::string(name)); }
  // What the playfield tells of its columns, apart from the log above:
  // "solved 3 2+5 > 1+2", "lost 1 4+4 > 3+1": the column, the operation it
  // held, and the one it holds when told (once `field` is set).
  void ColumnSolved(int k, std::string_view operation) override { Tell("solved", k, operation); }
  void ColumnLost(int k, std::string_view operation) override { Tell("lost", k, operation); }
  void Tell(std::string_view what, int k, std::string_view operation) {
    std::string line = std::string(what) + " " + std::to_string(k) + " " + std::string(operation);
    if (field != nullptr) line += " > " + field->Column(k).operation;
    told.push_back(std::move(line));
  }

  // Only the cues, in order, without the "cue:" prefix.
  std::vector<std::string> Cues() const {
    std::vector<std::string> cues;
    for (const std::string& entry : log) {
      if (entry.starts_with("cue:")) cues.push_back(entry.substr(4));
    }
    return cues;
  }

  game::OperationKind kind = game::kSumKind;  // two draws each, easy to script
  int max = 10;
  game::Level level = game::Level::Novato;  // speeds take no draws
  std::vector<std::string> log;
  std::vector<std::string> told;
  const Playfield* field = nullptr;
};

}  // namespace game::testing
