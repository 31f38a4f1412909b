// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes calculo-sim's command reader. The input is read in one of two ways:
// as raw text, one command per line (the reader's own parsing is under test),
// or, when it starts with byte 0xFF, as compact opcodes that this harness
// turns into command lines as the game goes, so that games are played deep
// (long runs of ticks, answers typed from the columns' results).
//
// Every reply must be one well-formed JSON object; a line answered with an
// error must change nothing; two simulators fed the same lines must answer
// alike; and the game behind must keep its rules.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "CoreChecks.h"
#include "JsonCheck.h"
#include "Simulator.h"

namespace {

// What a reply with an error must leave alone.
std::string Fingerprint(const game::Playfield& g) {
  std::string out = std::to_string(g.Solved()) + "/" + std::to_string(g.Lost()) + "/" +
                    std::to_string(g.WaterHeight()) + "/" +
                    std::string(game::StateName(g.CurrentState())) + "/" + g.TypedText() + "/";
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& c = g.Column(k);
    out += std::to_string(c.top) + "," + c.operation + "," + std::to_string(c.answer) + "," +
           std::to_string(c.speed) + (c.check.visible ? "v" : "h") + ";";
  }
  return out;
}

class Player {
 public:
  // Enough lines for several whole games; more only slows the search down.
  static constexpr long kBudget = 3000;
  bool Tired() const { return fed_ >= kBudget; }

  void Feed(const std::string& line) {
    ++fed_;
    const bool wasInGame = a_.Field().InGame();
    const std::string before = Fingerprint(a_.Field());
    const std::string reply = a_.Execute(line);
    if (reply != b_.Execute(line)) fuzz::Broken("same commands, same replies", line);
    if (!fuzz::IsJson(reply) || reply.front() != '{') fuzz::Broken("replies are JSON objects", reply);
    if (reply.rfind("{\"error\": ", 0) == 0 && Fingerprint(a_.Field()) != before)
      fuzz::Broken("a rejected line changes nothing", line);
    CheckClick(line, wasInGame, before, reply);
    fuzz::CheckPlayfield(a_.Field());
  }
  const game::Playfield& Field() const { return a_.Field(); }

 private:
  // "Comenzar" shows only outside a game, "Terminar partida" and the speed
  // buttons only in one; a click on a hidden button changes nothing. Every
  // click that is taken plays a cue.
  void CheckClick(const std::string& line, bool wasInGame, const std::string& before,
                  const std::string& reply) const {
    const bool start = line == "start";
    if (!start && line != "finish" && line != "pause" && line != "play") return;
    const bool taken = !reply.ends_with("\"cues\": []}");
    if (taken != (start ? !wasInGame : wasInGame)) fuzz::Broken("a click is taken only where its button shows", line);
    if (!taken && Fingerprint(a_.Field()) != before) fuzz::Broken("a refused click changes nothing", line);
  }

  sim::Simulator a_, b_;
  long fed_ = 0;
};

class Opcodes {
 public:
  Opcodes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Done() const { return at_ >= size_; }
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

void PlayOpcodes(Player& player, Opcodes ops) {
  static constexpr const char* kClicks[] = {"start", "finish", "pause", "play", "checktick", "show"};
  static constexpr int kMax[] = {10, 20, 30, 40, 15, 0, 50};
  while (!ops.Done() && !player.Tired()) {
    const std::uint8_t op = ops.Next();
    const std::uint8_t arg = ops.Next();
    switch (op % 12) {
      case 0: player.Feed("key " + std::to_string(arg & 0x80 ? '0' + arg % 10 : arg)); break;
      case 1: player.Feed("tick " + std::to_string(1 + arg % 5)); break;
      case 2: player.Feed(kClicks[arg % 6]); break;
      case 3: player.Feed("set kind " + std::to_string(arg % 6)); break;
      case 4: player.Feed("set max " + std::to_string(kMax[arg % 7])); break;
      case 5: player.Feed("set level " + std::to_string(arg % 4)); break;
      case 6: player.Feed("seed " + std::to_string(arg * 2654435761u)); break;
      case 7: player.Feed("draws " + std::to_string(arg) + " " + std::to_string(ops.Next()) + " " + std::to_string(ops.Next())); break;
      case 8:  // a stretch of falling
        for (int i = 0; i < 5 * (arg % 32); ++i) player.Feed("tick " + std::to_string(1 + i % 5));
        break;
      case 9:  // the answer of one column, digit by digit
        for (const char d : std::to_string(player.Field().Column(1 + arg % 5).answer))
          player.Feed("key " + std::to_string(int(d)));
        break;
      default: {  // a raw line of the next bytes
        std::string line;
        for (int i = 0; i < arg % 24 && !ops.Done(); ++i) line += static_cast<char>(ops.Next());
        player.Feed(line);
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Player player;
  if (size > 0 && data[0] == 0xFF) {
    PlayOpcodes(player, Opcodes(data + 1, size - 1));
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t from = 0;
  while (from <= text.size() && !player.Tired()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    player.Feed(std::string(text.substr(from, end - from)));
    from = end + 1;
  }
  return 0;
}
