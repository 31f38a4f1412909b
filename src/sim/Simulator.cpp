// SPDX-License-Identifier: GPL-3.0-or-later

#include "Simulator.h"

#include <charconv>

#include "Json.h"

namespace sim {

namespace {

// Spaces, tabs and carriage returns all separate words, so a line ending in CR LF parses like one
// ending in LF; runs of separators add no empty words, and a blank line yields none.
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// Plain decimal digits only: no sign, no spaces, no overflow.
bool ParseNumber(std::string_view word, std::uint64_t& value) {
  // An empty word or one not starting with a digit is refused before from_chars; a value past
  // 2^64-1 (out of range) or trailing characters such as "12x" (end short of the word's end) are
  // refused after it.
  if (word.empty() || word.front() < '0' || word.front() > '9') return false;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size();
}

// Both bounds are inclusive; the narrowing to int holds because every caller's high bound fits an
// int.
bool ParseInRange(std::string_view word, std::uint64_t low, std::uint64_t high, int& value) {
  std::uint64_t v = 0;
  if (!ParseNumber(word, v) || v < low || v > high) return false;
  value = static_cast<int>(v);
  return true;
}

std::string ErrorLine(std::string_view message) {
  std::string out = "{\"error\": ";
  AppendJsonString(out, message);
  out += '}';
  return out;
}

void AppendBool(std::string& out, bool value) { out += value ? "true" : "false"; }

// The keys caption and tag carry the column's operation and answer; the check mark's place is
// written even while it is hidden.
void AppendColumn(std::string& out, const game::Column& column) {
  out += "{\"top\": " + std::to_string(column.top) + ", \"caption\": ";
  AppendJsonString(out, column.operation);
  out += ", \"tag\": " + std::to_string(column.answer);
  out += ", \"speed\": " + std::to_string(column.speed);
  out += ", \"check\": ";
  AppendBool(out, column.check.visible);
  out += ", \"checkLeft\": " + std::to_string(column.check.left);
  out += ", \"checkTop\": " + std::to_string(column.check.top) + "}";
}

}  // namespace

// Seeding with 0 and pinning the reseed to 0 makes every show reseed to the same value, so runs
// replay exactly until a seed command changes both.
Simulator::Simulator() : random_(0), field_(host_, random_) { random_.PinReseed(0); }

std::string Simulator::Execute(std::string_view line) {
  // Cues are cleared for each line, so a reply lists only the cues this command caused.
  host_.cues.clear();
  const std::string error = Run(SplitWords(line));
  // On an error the reply is the error alone, with no state.
  if (!error.empty()) return ErrorLine(error);
  return StateLine();
}

std::string Simulator::Run(const std::vector<std::string_view>& words) {
  if (words.empty()) return "empty line: expected a command";
  const std::string_view command = words.front();
  if (command == "seed") return RunSeed(words);
  if (command == "draws") return RunDraws(words);
  if (command == "set") return RunSet(words);
  if (command == "tick") return RunTick(words);
  if (command == "key") return RunKey(words);
  if (command == "show" || command == "start" || command == "finish" || command == "pause" ||
      command == "play" || command == "checktick") {
    if (words.size() != 1) return std::string(command) + " takes no arguments";
    return RunClick(command);
  }
  return "unknown command \"" + std::string(command) + "\"";
}

std::string Simulator::RunSeed(const std::vector<std::string_view>& words) {
  std::uint64_t seed = 0;
  if (words.size() != 2 || !ParseNumber(words[1], seed)) {
    return "seed takes one integer 0..18446744073709551615";
  }
  // Pinning and seeding together: draws follow the new seed at once, and each later show reseeds
  // to it again.
  random_.PinReseed(seed);
  random_.Seed(seed);
  return {};
}

std::string Simulator::RunDraws(const std::vector<std::string_view>& words) {
  std::vector<std::uint64_t> draws;
  // Every word is parsed before anything is queued; the values go behind any draws still pending.
  for (std::size_t i = 1; i < words.size(); ++i) {
    std::uint64_t v = 0;
    if (!ParseNumber(words[i], v)) {
      return "draws takes integers 0..18446744073709551615, not \"" + std::string(words[i]) + "\"";
    }
    draws.push_back(v);
  }
  random_.AppendDraws(draws);  // all or nothing: nothing is queued on a bad value
  return {};
}

std::string Simulator::RunSet(const std::vector<std::string_view>& words) {
  if (words.size() != 3) return "set takes a setting (kind, max or level) and a value";
  const std::string_view what = words[1];
  if (what == "kind") {
    int kind = 0;
    if (!ParseInRange(words[2], 0, 4, kind)) return "set kind takes 0..4";
    host_.kind = static_cast<game::OperationKind>(kind);
    return {};
  }
  if (what == "level") {
    int level = 0;
    if (!ParseInRange(words[2], 0, 2, level)) return "set level takes 0..2";
    host_.level = static_cast<game::Level>(level);
    return {};
  }
  if (what == "max") {
    int max = 0;
    // Only multiples of ten in 10..40 pass: 25 is refused by the remainder test, 50 by the range.
    if (!ParseInRange(words[2], 10, 40, max) || max % 10 != 0) {
      return "set max takes 10, 20, 30 or 40";
    }
    host_.max = max;
    return {};
  }
  return "unknown setting \"" + std::string(what) + "\": expected kind, max or level";
}

std::string Simulator::RunTick(const std::vector<std::string_view>& words) {
  int k = 0;
  if (words.size() != 2 || !ParseInRange(words[1], 1, game::kColumnCount, k)) {
    return "tick takes a column 1..5";
  }
  // A refused tick (a column timer that is off) is not an error: the reply is the unchanged state.
  field_.ColumnTick(k);
  return {};
}

std::string Simulator::RunKey(const std::vector<std::string_view>& words) {
  int code = 0;
  if (words.size() != 2 || !ParseInRange(words[1], 0, 255, code)) {
    return "key takes a character code 0..255";
  }
  // Any byte, control characters included, reaches the typed text.
  field_.Type(static_cast<unsigned char>(code));
  return {};
}

// Clicks, ENTER and ESC reach only buttons that are shown, and timers tick
// only while they run: the game refuses, on its own, every command that makes
// no sense in its state, just as the window would never offer it.
std::string Simulator::RunClick(std::string_view command) {
  // The verb's own refusal is not reported either; the caller sees only whether the state changed.
  if (command == "show") {
    field_.Reset();
  } else if (command == "start") {
    field_.Start();
  } else if (command == "finish") {
    field_.Finish();
  } else if (command == "pause") {
    field_.Pause();
  } else if (command == "play") {
    field_.Resume();
  } else if (command == "checktick") {
    field_.HideChecks();
  }
  return {};
}

std::string Simulator::StateLine() const {
  // Columns are written from 1 to kColumnCount, in the order the game counts them.
  std::string out = "{\"columns\": [";
  for (int k = 1; k <= game::kColumnCount; ++k) {
    if (k > 1) out += ", ";
    AppendColumn(out, field_.Column(k));
  }
  out += "], \"water\": " + std::to_string(field_.WaterHeight());
  out += ", \"solved\": ";
  // The 64-bit counters are written as strings, since JSON readers that hold numbers as doubles
  // lose exactness past 2^53.
  AppendJsonString(out, std::to_string(field_.Solved()));
  out += ", \"lost\": ";
  AppendJsonString(out, std::to_string(field_.Lost()));
  out += ", \"fallStep\": " + std::to_string(field_.FallStep());
  out += ", \"typed\": ";
  AppendJsonString(out, field_.TypedText());
  // Written as a constant false: by the time the reply is built, any hit has already emptied the
  // typed text.
  out += ", \"answerHit\": false";
  out += ", \"columnTimers\": ";
  AppendBool(out, field_.ColumnTimersRun());
  out += ", \"checkTimer\": ";
  AppendBool(out, field_.CheckTimerRuns());
  out += ", \"gameOver\": ";
  // Both gameOver and state are given; gameOver is true exactly when the state is Over.
  AppendBool(out, field_.CurrentState() == game::State::Over);
  out += ", \"state\": ";
  AppendJsonString(out, game::StateName(field_.CurrentState()));
  out += ", \"cues\": [";
  for (std::size_t i = 0; i < host_.cues.size(); ++i) {
    if (i > 0) out += ", ";
    AppendJsonString(out, host_.cues[i]);
  }
  out += "]}";
  return out;
}

}  // namespace sim
