#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The long robustness run, on demand: builds the game with AddressSanitizer
# and UndefinedBehaviorSanitizer, feeds the monkey 200 000 random events per
# run (a new seed each run, printed; CALCULO_MONKEY_SEED replays one), then
# runs the invariant checks and the hostile-environment tests in that build.
#   scripts/stress.sh [EVENTS] [RUNS]          (STRESS_BUILD_DIR=build-stress)
set -euo pipefail
cd "$(dirname "$0")/.."
EVENTS=${1:-200000}
RUNS=${2:-1}
BUILD=${STRESS_BUILD_DIR:-build-stress}

cmake -S . -B "$BUILD" -G Ninja -DCALCULO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBUILD_TESTING=ON -DCALCULO_BENCHMARKS=OFF
cmake --build "$BUILD" -j 2 --target calculo_monkey calculo_hostile_scaled calculo calculo-probe

for run in $(seq 1 "$RUNS"); do
    echo "== monkey run $run of $RUNS: $EVENTS events"
    env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        CALCULO_MONKEY_EVENTS="$EVENTS" "$BUILD/bin/calculo_monkey" --gtest_filter='Monkey.*'
done
ctest --test-dir "$BUILD" -R '^(stress\.checks|hostile\.)' --output-on-failure
