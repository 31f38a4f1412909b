#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up everything on a fresh Debian 12 machine, builds the game, its tests
# and its benchmarks, and runs every test (the Debian package's among them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

BUILD=${BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DCALCULO_BENCHMARKS=ON
cmake --build "$BUILD" -j "$JOBS"
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 600

# The Windows game (its Qt and SDL built from Debian's sources the first time,
# then reused from ~/.cache), played and installed under wine; the Linux
# build's screen probe and game take part in its tests.
WIN_BUILD=${WINDOWS_BUILD_DIR:-build-windows}
WINDOWS_BUILD_DIR=$WIN_BUILD bash scripts/windows.sh -DCALCULO_LINUX_BUILD="$(cd "$BUILD" && pwd)"
ctest --test-dir "$WIN_BUILD" --output-on-failure --timeout 900

# The monkey test again, on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer: 20 000 random events on the real windows.
SAN=${SANITIZE_BUILD_DIR:-build-sanitize}
cmake -S . -B "$SAN" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCALCULO_SANITIZE=ON -DCALCULO_BENCHMARKS=OFF
cmake --build "$SAN" -j "$JOBS" --target calculo_monkey
ctest --test-dir "$SAN" -R '^stress\.' --output-on-failure --timeout 1800
