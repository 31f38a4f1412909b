#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up what building and playing need on a fresh Debian 12 machine, builds
# the game (no tests, no benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play

BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DCALCULO_BENCHMARKS=OFF
cmake --build "$BUILD" -j "$(nproc 2>/dev/null || echo 2)" --target calculo
exec "$BUILD/bin/calculo"
