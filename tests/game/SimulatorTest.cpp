// SPDX-License-Identifier: GPL-3.0-or-later

// The simulator's protocol, run in-process: replies, errors, and which
// commands reach the game.

#include "Simulator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Json.h"
#include "MiniJson.h"

namespace {

using minijson::Value;

// Each Execute call returns one JSON line, which is parsed here.
Value Reply(sim::Simulator& s, std::string_view line) { return minijson::Parse(s.Execute(line)); }

// Returns the reply's cue names in order, or an empty list when none was played.
std::vector<std::string> Cues(const Value& reply) {
  std::vector<std::string> cues;
  for (const Value& v : reply["cues"].items) cues.push_back(v.text);
  return cues;
}

TEST(Simulator, ReplyHasItsKeysInOrderAndTheCreatedWindowsState) {
  sim::Simulator s;
  // "set level 1" works here as a probe that returns the full state without starting a game. The
  // check covers key order and the five idle columns.
  const Value r = Reply(s, "set level 1");
  EXPECT_EQ(r.Keys(), (std::vector<std::string>{"columns", "water", "solved", "lost", "fallStep", "typed",
                                                "answerHit", "columnTimers", "checkTimer", "gameOver", "state",
                                                "cues"}));
  ASSERT_EQ(r["columns"].items.size(), 5u);
  for (const Value& c : r["columns"].items) {
    EXPECT_EQ(c.Keys(), (std::vector<std::string>{"top", "caption", "tag", "speed", "check", "checkLeft", "checkTop"}));
    EXPECT_EQ(c["top"].Int(), 8);
    EXPECT_EQ(c["caption"].text, "xxxxxx");
    EXPECT_EQ(c["tag"].Int(), 0);
    EXPECT_FALSE(c["check"].boolean);
  }
  EXPECT_EQ(r["water"].Int(), 175);
  EXPECT_EQ(r["solved"].text, "0");
  EXPECT_EQ(r["lost"].text, "0");
  EXPECT_EQ(r["state"].text, "Idle");
  EXPECT_TRUE(Cues(r).empty());
}

TEST(Simulator, BadLinesGetAnErrorAndChangeNothing) {
  // A few of these lines: "Show" shows that command names are case-sensitive. The long seed is
  // 2^64, one past the 64-bit range. "tick +1" and "key 0x41" show that signs and hex are refused.
  const std::vector<std::string> bad = {
      "", "   ", "jump", "Show", "seed", "seed -1", "seed 1 2", "seed x", "seed 18446744073709551616",
      "draws 1 -2", "draws 3 x", "set", "set kind", "set kind 5", "set kind -1", "set max 15",
      "set max 50", "set max 0", "set level 3", "set speed 1", "set kind 1 2", "tick", "tick 0",
      "tick 6", "tick one", "key", "key 256", "key -1", "key a", "key 1 2", "start now", "show 1",
      "tick +1", "key 0x41",
  };
  sim::Simulator s;
  const std::string before = s.Execute("set level 1");
  for (const std::string& line : bad) {
    const Value r = Reply(s, line);
    ASSERT_EQ(r.Keys(), std::vector<std::string>{"error"}) << '"' << line << '"';
    EXPECT_FALSE(r["error"].text.empty());
  }
  // An identical reply after all the bad lines shows that none of them changed any state.
  EXPECT_EQ(s.Execute("set level 1"), before);
  // A rejected draws line queues none of its values.
  sim::Simulator fresh;
  fresh.Execute("set kind 1");
  fresh.Execute("set level 0");
  fresh.Execute("draws 3 x");
  fresh.Execute("draws 4 6");
  // Had "draws 3 x" queued its 3, the first caption would differ. With sums at level 0, draws 4
  // and 6 show as 5+7, each addend one more than its draw.
  EXPECT_EQ(Reply(fresh, "start")["columns"][0]["caption"].text, "5+7");
}

TEST(Simulator, ToleratesSpacingAndWindowsLineEnds) {
  sim::Simulator a, b;
  // Leading and trailing blanks, tabs, runs of spaces and a trailing carriage return all give the
  // same reply as the plain line.
  EXPECT_EQ(a.Execute("  set\tkind   2 \r"), b.Execute("set kind 2"));
}

TEST(Simulator, CommandsThatCannotReachTheGameOnlyReport) {
  struct Case { std::vector<std::string> setup; std::string command; };
  const std::vector<Case> cases = {
      {{}, "tick 1"},                       // column timers off before a game
      {{}, "checktick"},                    // check timer off
      {{}, "finish"},                       // "Terminar" hidden
      {{}, "pause"},                        // speed buttons hidden
      {{}, "play"},
      {{"show"}, "finish"},
      {{"start"}, "start"},                 // "Comenzar" hidden during a game
      {{"start", "pause"}, "tick 3"},       // paused: timers off
      {{"start", "pause"}, "start"},
      {{"start", "finish"}, "pause"},
      {{"start", "finish"}, "tick 2"},
  };
  // Each case runs its setup in a fresh simulator and captures the state. The command must then
  // play no cue and leave that state unchanged.
  for (const Case& c : cases) {
    sim::Simulator s;
    for (const std::string& line : c.setup) s.Execute(line);
    const std::string before = s.Execute("set level 1");
    const Value r = Reply(s, c.command);
    EXPECT_TRUE(Cues(r).empty()) << c.command;
    EXPECT_EQ(s.Execute("set level 1"), before) << c.command;
  }
}

TEST(Simulator, CuesOfEachCommand) {
  struct Case { std::vector<std::string> setup; std::string command; std::vector<std::string> cues; };
  const std::vector<Case> cases = {
      {{}, "show", {"JUBILO", "REDOBLE"}},
      {{}, "start", {"JUBILO", "REDOBLE"}},
      {{"start"}, "finish", {"JUBILO"}},
      {{"start"}, "pause", {"PAUSA"}},
      {{"start", "pause"}, "pause", {"PAUSA"}},
      {{"start", "pause"}, "play", {"JEJEJE"}},
      {{"start"}, "play", {"JEJEJE"}},
      {{"set level 0", "set kind 1", "draws 2 3 0 0 0 0 0 0 0 0", "start"}, "key 55", {"ACIERTOJUEGO"}},
      {{"set level 0", "set kind 1", "draws 2 3 0 0 0 0 0 0 0 0", "start"}, "key 53", {}},
      {{}, "key 48", {"ACIERTOJUEGO", "ACIERTOJUEGO", "ACIERTOJUEGO", "ACIERTOJUEGO", "ACIERTOJUEGO"}},
  };
  for (const Case& c : cases) {
    sim::Simulator s;
    for (const std::string& line : c.setup) s.Execute(line);
    EXPECT_EQ(Cues(Reply(s, c.command)), c.cues) << c.command;
  }
}

TEST(Simulator, PlaysAScriptedGame) {
  sim::Simulator s;
  // Draws 11 and 6 become 12+7 with tag 19. The pairs 0 0, 2 2, 3 3 and 4 4 fill columns 1 to 4,
  // so the last shows 5+5.
  for (const char* line : {"set level 0", "set kind 1", "set max 20", "draws 11 6 0 0 2 2 3 3 4 4"}) s.Execute(line);
  Value r = Reply(s, "start");
  EXPECT_EQ(r["columns"][0]["caption"].text, "12+7");
  EXPECT_EQ(r["columns"][0]["tag"].Int(), 19);
  EXPECT_EQ(r["columns"][4]["caption"].text, "5+5");
  EXPECT_EQ(r["state"].text, "Playing");
  EXPECT_TRUE(r["columnTimers"].boolean);
  r = Reply(s, "tick 1");
  EXPECT_EQ(r["columns"][0]["top"].Int(), -43);
  EXPECT_EQ(r["columns"][0]["speed"].Int(), 1);
  Reply(s, "key 49");
  // Keys 49 and 57 type "19", which matches column 0's tag. The column counts as solved, its check
  // mark appears, and the typed text is cleared.
  r = Reply(s, "key 57");
  EXPECT_EQ(Cues(r), std::vector<std::string>{"ACIERTOJUEGO"});
  EXPECT_EQ(r["solved"].text, "1");
  EXPECT_TRUE(r["columns"][0]["check"].boolean);
  EXPECT_EQ(r["columns"][0]["checkLeft"].Int(), 5);
  EXPECT_EQ(r["columns"][0]["checkTop"].Int(), -73);
  EXPECT_TRUE(r["checkTimer"].boolean);
  EXPECT_EQ(r["typed"].text, "");
  EXPECT_FALSE(r["answerHit"].boolean);
  // One checktick hides the mark and stops the check timer.
  r = Reply(s, "checktick");
  EXPECT_FALSE(r["columns"][0]["check"].boolean);
  EXPECT_FALSE(r["checkTimer"].boolean);
  r = Reply(s, "pause");
  EXPECT_EQ(r["state"].text, "Paused");
  EXPECT_FALSE(r["columnTimers"].boolean);
  r = Reply(s, "finish");
  EXPECT_EQ(r["state"].text, "Finished");
}

TEST(Simulator, EveryResetReseedsFromTheLastSeed) {
  sim::Simulator s;
  s.Execute("seed 12345");
  const Value first = Reply(s, "start");
  s.Execute("finish");
  // "finish" and then "start" reseed from 12345 again, so the captions and speeds repeat.
  const Value again = Reply(s, "start");
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(first["columns"][k]["caption"].text, again["columns"][k]["caption"].text);
    EXPECT_EQ(first["columns"][k]["speed"].Int(), again["columns"][k]["speed"].Int());
  }
  sim::Simulator other;
  other.Execute("seed 54321");
  const Value different = Reply(other, "start");
  int same = 0;
  for (std::size_t k = 0; k < 5; ++k) same += first["columns"][k]["caption"].text == different["columns"][k]["caption"].text;
  // Seed 54321 must change at least one of the five captions.
  EXPECT_LT(same, 5);
}

TEST(Simulator, TypedTextIsJsonOfLatinOneCodePoints) {
  sim::Simulator s;
  std::string typed;
  // Types every code from 1 to 255 except '0', which the sum kind's columns with tag 0 would
  // match.
  for (int code = 1; code <= 255; ++code) {
    if (code == '0') continue;  // would hit the five tags of 0 and empty the text
    s.Execute("key " + std::to_string(code));
    typed += static_cast<char>(code);
  }
  const std::string line = s.Execute("set level 1");
  EXPECT_NE(line.find(R"("typed": "\u0001\u0002)"), std::string::npos);
  EXPECT_NE(line.find(R"(\b\t\n\u000b\f\r)"), std::string::npos);
  EXPECT_NE(line.find(R"(!\"#)"), std::string::npos);
  EXPECT_NE(line.find(R"([\\])"), std::string::npos);
  EXPECT_NE(line.find(R"(~\u007f\u0080)"), std::string::npos);
  // Codes from 160 up are written as UTF-8, and the whole reply stays on one line with no raw
  // newline.
  EXPECT_NE(line.find("\xc2\xa0\xc2\xa1"), std::string::npos);  // 160, 161 as UTF-8
  EXPECT_EQ(minijson::Parse(line)["typed"].text, minijson::Latin1ToUtf8(typed));
  EXPECT_EQ(line.find('\n'), std::string::npos);
}

TEST(Simulator, KeyZeroIsTypedToo) {
  sim::Simulator s;
  s.Execute("set kind 1");
  s.Execute("start");
  const Value r = Reply(s, "key 0");
  EXPECT_EQ(r["typed"].text, std::string(1, '\0'));
  EXPECT_EQ(sim::JsonString(std::string(1, '\0')), R"("\u0000")");
}

}  // namespace
