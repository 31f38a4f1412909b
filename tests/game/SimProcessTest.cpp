// SPDX-License-Identifier: GPL-3.0-or-later

// The real calculo-sim executable, fed a script on standard input.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MiniJson.h"

namespace {

// Holds the simulator's standard output split into lines. The exit code is -1 when popen fails or
// the process does not exit normally.
struct SimRun {
  std::vector<std::string> lines;
  int exitCode = -1;
};

SimRun RunSimulator(const std::string& script) {
  // The script is written to a temporary file named after this process id. The executable then
  // reads it through shell redirection, with both paths single-quoted.
  const auto path = std::filesystem::temp_directory_path() /
                    ("calculo-sim-test-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(path) << script;
  const std::string command = std::string("'") + CALCULO_SIM_PATH + "' < '" + path.string() + "'";
  SimRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string out;
  char buffer[65536];
  // The whole output is read in 64 KiB chunks until fread returns 0. Only then does pclose wait
  // for the process.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::filesystem::remove(path);
  std::istringstream stream(out);
  // getline also keeps a final line that has no trailing newline.
  for (std::string line; std::getline(stream, line);) run.lines.push_back(line);
  return run;
}

// A game at "Experto" with sums to 20, a few answers typed, ticks in the
// order of the five timers' periods, until the water is full.
std::string WholeGameScript() {
  // The seed comes first so every draw is reproducible. "bogus line" is the single command
  // expected to get an error reply.
  std::string script = "seed 2024\nset level 2\nset kind 1\nset max 20\nshow\nstart\n";
  script += "draws 3 4 5\nkey 49\nkey 50\nbogus line\n";
  // 600 rounds of five ticks each. Every 7th round types a digit key, since 48 + round % 10 runs
  // over the ASCII codes of '0' to '9'. Every 11th round adds a checktick.
  for (int round = 0; round < 600; ++round) {
    for (const int k : {2, 4, 1, 5, 3}) script += "tick " + std::to_string(k) + "\n";
    if (round % 7 == 0) script += "key " + std::to_string(48 + round % 10) + "\n";
    if (round % 11 == 0) script += "checktick\n";
  }
  script += "start\nfinish\n";
  return script;
}

// The simulator answers each command with exactly one line, so the expected line count is the
// script's newline count.
std::size_t CommandCount(const std::string& script) {
  std::size_t n = 0;
  for (const char c : script) n += c == '\n';
  return n;
}

TEST(SimProcess, SameScriptSameOutputEveryTime) {
  const std::string script = WholeGameScript();
  const SimRun first = RunSimulator(script);
  const SimRun second = RunSimulator(script);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_EQ(first.lines.size(), CommandCount(script));
  // Two separate processes fed the same seeded script must print identical lines.
  EXPECT_EQ(first.lines, second.lines);
}

TEST(SimProcess, WholeGameToGameOver) {
  const std::string script = WholeGameScript();
  const SimRun run = RunSimulator(script);
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), CommandCount(script));
  int errors = 0;
  std::size_t over = 0;
  int previousLost = 0;
  for (std::size_t i = 0; i < run.lines.size(); ++i) {
    const minijson::Value r = minijson::Parse(run.lines[i]);  // every line is JSON
    if (r.Has("error")) {
      ++errors;
      continue;
    }
    if (over != 0) continue;
    const int lost = std::stoi(r["lost"].text);
    EXPECT_GE(lost, previousLost);
    previousLost = lost;
    if (r["state"].text == "Over") over = i;
  }
  EXPECT_EQ(errors, 1);
  ASSERT_NE(over, 0u) << "the game never ended";
  const minijson::Value end = minijson::Parse(run.lines[over]);
  // These exact figures follow from seed 2024 and this script.
  EXPECT_EQ(end["lost"].text, "27");
  EXPECT_EQ(end["water"].Int(), 303);
  EXPECT_TRUE(end["gameOver"].boolean);
  EXPECT_FALSE(end["columnTimers"].boolean);
  ASSERT_EQ(end["cues"].items.size(), 2u);
  EXPECT_EQ(end["cues"][0].text, "JUBILO");
  EXPECT_EQ(end["cues"][1].text, "FALLO");
  // Ticks after the end change nothing.
  const minijson::Value next = minijson::Parse(run.lines[over + 1]);
  EXPECT_EQ(next["columns"][0]["top"].Int(), end["columns"][0]["top"].Int());
  EXPECT_TRUE(next["cues"].items.empty());
  // The closing "start" begins a new game from a clean board.
  const minijson::Value restart = minijson::Parse(run.lines[run.lines.size() - 2]);
  EXPECT_EQ(restart["state"].text, "Playing");
  EXPECT_EQ(restart["water"].Int(), 25);
  EXPECT_EQ(restart["lost"].text, "0");
  EXPECT_FALSE(restart["gameOver"].boolean);
}

TEST(SimProcess, EmptyInputEndsCleanly) {
  const SimRun run = RunSimulator("");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_TRUE(run.lines.empty());
}

TEST(SimProcess, LastLineWithoutNewlineIsStillACommand) {
  const SimRun run = RunSimulator("show\nstart");
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  EXPECT_EQ(minijson::Parse(run.lines[1])["state"].text, "Playing");
}

}  // namespace
