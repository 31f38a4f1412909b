#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows game on Debian 12 with one command:
#
#   bash scripts/windows.sh
#
# and leaves in build-windows/dist (WINDOWS_BUILD_DIR to change it):
#   calculo-mental-<version>-windows-setup.exe      the installer
#   calculo-mental-<version>-windows-portable.zip   the portable game
# with build-windows/bin/calculo.exe, the game itself, beside them. Any
# arguments are handed to CMake (for example -DCALCULO_BENCHMARKS=ON).
#
# The first run builds Qt and SDL for Windows from Debian's sources (20
# minutes or more on two cores; see scripts/windows-deps.sh); later runs
# reuse them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh windows

BUILD=${WINDOWS_BUILD_DIR:-build-windows}
JOBS=$(nproc 2>/dev/null || echo 2)
mapfile -t PREFIXES < <(bash scripts/windows-deps.sh)
[ ${#PREFIXES[@]} -eq 2 ] || { echo "windows.sh: the Windows dependencies are missing" >&2; exit 1; }

cmake -S . -B "$BUILD" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-w64-x86_64.cmake" \
    -DCALCULO_WINDOWS_PREFIXES="${PREFIXES[0]};${PREFIXES[1]}" \
    -DCMAKE_PREFIX_PATH="${PREFIXES[0]};${PREFIXES[1]}" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON "$@"
cmake --build "$BUILD" -j "$JOBS"

echo "The Windows game is in $BUILD/dist:"
ls -l "$BUILD"/dist
