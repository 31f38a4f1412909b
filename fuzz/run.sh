#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a fixed time:
#   fuzz/run.sh [SECONDS_EACH]        (60 by default; FUZZ_BUILD_DIR=build-fuzz)
# Needs Debian's clang and libclang-rt-14-dev. Corpora grow in
# $FUZZ_BUILD_DIR/corpus; inputs that break a rule land in
# $FUZZ_BUILD_DIR/artifacts with the rule on the log. Exits 1 if any did.
set -uo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-${FUZZ_SECONDS:-60}}
BUILD=${FUZZ_BUILD_DIR:-build-fuzz}

# clang with its fuzzing runtime, installed when missing.
need=()
command -v clang++ >/dev/null 2>&1 || need+=(clang)
dpkg-query -W -f='${Status}' libclang-rt-14-dev 2>/dev/null | grep -q 'install ok installed' ||
    need+=(libclang-rt-14-dev)
if [ ${#need[@]} -gt 0 ]; then
    SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq && $SUDO apt-get install -y -qq --no-install-recommends "${need[@]}" || exit 2
fi

cmake -S fuzz -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null || exit 2
cmake --build "$BUILD" -j2 || exit 2

status=0
run() {  # run TARGET SEEDS [OPTIONS...]
    local target=$1 seeds=$2; shift 2
    local corpus="$BUILD/corpus/$target" artifacts="$BUILD/artifacts/$target/"
    mkdir -p "$corpus" "$artifacts"
    echo "== $target for ${SECONDS_EACH} s"
    ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=2} "$BUILD/$target" -max_total_time="$SECONDS_EACH" -print_final_stats=1 -timeout=10 \
        -artifact_prefix="$artifacts" "$@" "$corpus" "$seeds" >"$BUILD/$target.log" 2>&1
    local code=$?
    grep -E "DONE|broken rule|ERROR:|SUMMARY|runtime error|stat::number_of_executed_units|stat::peak_rss" "$BUILD/$target.log"
    echo "   corpus: $(ls "$corpus" | wc -l) inputs; findings: $(ls "$artifacts" | wc -l)"
    if [ "$code" -ne 0 ]; then
        echo "   $target stopped with code $code; see $BUILD/$target.log"
        status=1
    fi
}
run fuzz_sim fuzz/corpus/sim -dict=fuzz/sim.dict -max_len=4096
run fuzz_typed_answer fuzz/corpus/typed -max_len=2048
exit $status
