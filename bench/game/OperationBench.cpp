// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of making one operation of each kind.

#include <benchmark/benchmark.h>

#include "game/Operation.h"

namespace {

void BM_MakeOperation(benchmark::State& state) {
  game::Random random(7);
  const auto kind = static_cast<game::OperationKind>(state.range(0));
  const int max = static_cast<int>(state.range(1));
  for (auto _ : state) {
    game::Operation op = game::MakeOperation(random, kind, max);
    benchmark::DoNotOptimize(op);
  }
}
// Kinds: 0 any, 1 sum, 2 difference, 3 product, 4 quotient.
BENCHMARK(BM_MakeOperation)->ArgsProduct({{0, 1, 2, 3, 4}, {10, 40}})->ArgNames({"kind", "max"});

}  // namespace

BENCHMARK_MAIN();
