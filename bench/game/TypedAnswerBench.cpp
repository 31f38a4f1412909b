// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one typed character with many characters already stored.
//
// The stored text is all '1' and the five results are 12..16, so that a plain
// search would stop at every position: the worst case for the matching.

#include <benchmark/benchmark.h>

#include <optional>
#include <string_view>

#include "game/GameHost.h"
#include "game/Playfield.h"

namespace {

class QuietHost : public game::GameHost {
 public:
  game::OperationKind OperationKind() override { return game::kSumKind; }
  int MaxOperand() override { return 10; }
  game::Level Level() override { return game::Level::Novato; }
  void PlayCue(std::string_view) override {}
};

// Draws for five sums with results 12, 13, 14, 15, 16.
void ScriptResultsTwelveToSixteen(game::Random& random) {
  random.AppendDraws({5, 5, 6, 5, 6, 6, 7, 6, 7, 7});
}

void TypeOnes(game::Playfield& field, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) field.Type('1');
}

constexpr int kCharsPerIteration = 64;

// A game in progress: the five results were searched for at earlier
// characters, and each new character needs only a look at the tail.
void BM_KeyPressDuringAGame(benchmark::State& state) {
  QuietHost host;
  game::Random random(1);
  game::Playfield prototype(host, random);
  ScriptResultsTwelveToSixteen(random);
  prototype.Start();
  TypeOnes(prototype, state.range(0));
  std::optional<game::Playfield> field;
  for (auto _ : state) {
    state.PauseTiming();
    field.emplace(prototype);
    field->Type('1');  // the copy's text has no spare room: grow it untimed
    state.ResumeTiming();
    TypeOnes(*field, kCharsPerIteration);
  }
  state.counters["per_char"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kCharsPerIteration,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyPressDuringAGame)->Arg(10)->Arg(1000)->Arg(100000);

// The first character after a start: five new results, each searched for in
// the whole stored text (the same happens, for one column, after a loss).
void BM_KeyPressAfterFiveNewResults(benchmark::State& state) {
  QuietHost host;
  game::Random random(1);
  game::Playfield prototype(host, random);
  TypeOnes(prototype, state.range(0));  // before the first game: tags are 0
  std::optional<game::Playfield> field;
  for (auto _ : state) {
    state.PauseTiming();
    field.emplace(prototype);
    field->Type('1');  // the copy's text has no spare room: grow it untimed
    ScriptResultsTwelveToSixteen(random);
    field->Start();
    state.ResumeTiming();
    field->Type('1');
  }
  state.counters["per_char"] = benchmark::Counter(
      static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_KeyPressAfterFiveNewResults)->Arg(10)->Arg(1000)->Arg(100000);

// What pausing and resuming the clock alone adds to each iteration above.
void BM_PauseResumeOverhead(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PauseResumeOverhead);

}  // namespace
