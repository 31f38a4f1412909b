#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game against a bare Qt window and writes the figures to
# docs/PERFORMANCE.md (between its "measure.sh" markers; the text around them
# is kept).
#
#   bench/process/measure.sh [BUILD_DIR]      (default: build-perf)
#
# Environment: RUNS (default 5) whole runs; STARTS (default 3) start-ups of
# each program per run; NO_BUILD=1 skips building the targets; DOC=path writes
# elsewhere than docs/PERFORMANCE.md; KEEP_WORK=1 keeps the raw files and logs.
#
# Everything runs under one Xvfb with openbox, as a player's desktop would be,
# with SDL's dummy audio driver. Game and reference take turns (the order flips
# every run), and every figure is the median over the runs.
set -euo pipefail

HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/../.." && pwd)

# --- Outside Xvfb: build, then run the rest of this script inside it ---------
if [ -z "${CALCULO_MEASURE_INNER:-}" ]; then
    BUILD=$(realpath -m "${1:-$ROOT/build-perf}")
    if [ -z "${NO_BUILD:-}" ]; then
        [ -f "$BUILD/CMakeCache.txt" ] ||
            cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
                  -DCALCULO_BENCHMARKS=ON
        cmake --build "$BUILD" -j2 --target calculo bench-calculo-instrumented \
            bench-reference-window bench-exec-timed bench-ui
    fi
    export CALCULO_MEASURE_INNER=1 CALCULO_MEASURE_BUILD=$BUILD
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0"
fi

BIN=$CALCULO_MEASURE_BUILD/bin
RUNS=${RUNS:-5}
STARTS=${STARTS:-3}
DOC=${DOC:-$ROOT/docs/PERFORMANCE.md}
WORK=$(mktemp -d)
RESULTS=$WORK/results.tsv   # program <tab> figure <tab> value
export SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM

log() { echo "measure: $*" >&2; }
record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$RESULTS"; }

# Ready once it has run its start-up command (it announces itself earlier).
openbox --startup "touch '$WORK/wm-ready'" >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
PROG_PID=""
cleanup() {
    [ -n "$PROG_PID" ] && kill "$PROG_PID" 2>/dev/null || true
    kill "$WM_PID" 2>/dev/null || true
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT
for _ in $(seq 1 100); do [ -e "$WORK/wm-ready" ] && wmctrl -m >/dev/null 2>&1 && break; sleep 0.1; done

# The Xvfb this script runs on: the one serving our display.
XVFB_PID=$(for p in /proc/[0-9]*; do
    cmd=$(tr '\0' ' ' <"$p/cmdline" 2>/dev/null) || continue
    case "$cmd" in "Xvfb $DISPLAY "*) echo "${p#/proc/}";; esac
done | head -n 1)
[ -n "$XVFB_PID" ] || { log "cannot find the Xvfb of $DISPLAY"; exit 1; }

CLK_TCK=$(getconf CLK_TCK)
# CPU time of a process in nanoseconds: the scheduler's exact run time,
# summed over its threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d\n", s}'; }
# utime + stime in milliseconds (clock-tick resolution), as the kernel reports them.
cpu_ticks_ms() { awk -v t="$CLK_TCK" '{sub(/^.*\) /, ""); print ($12 + $13) * 1000 / t}' /proc/"$1"/stat; }
vm_hwm_kb() { awk '/^VmHWM:/ {print $2}' /proc/"$1"/status; }

# --- Start-up: exec to the first complete paint ------------------------------
start_up_ms() {  # start_up_ms PROGRAM
    local out=$WORK/paint.log
    rm -f "$out"
    CALCULO_BENCH_PAINT_LOG=$out CALCULO_BENCH_QUIT_AFTER_PAINT=1 \
        timeout 30 "$BIN/bench-exec-timed" "$1" >>"$WORK/programs.log" 2>&1 || true
    awk '/^first-paint-ms/ {a = $2} /^first-paint-cpu-ms/ {b = $2} END {if (a != "") print a, b}' "$out" 2>/dev/null
}

sample_start_up() {  # sample_start_up NAME PROGRAM
    local ms cpu
    read -r ms cpu < <(start_up_ms "$2") || true
    if [ -n "${ms:-}" ]; then
        record "$1" startup_ms "$ms"
        record "$1" startup_cpu_ms "$cpu"
    else
        log "$1: no first paint seen"
    fi
}

# --- One long life of a program: memory, idle CPU, CPU with a game ----------
# measure_cpu NAME FIGURE SECONDS: CPU of the program and of Xvfb over that span.
measure_cpu() {
    local name=$1 figure=$2 secs=$3 p0 x0 t0 p1 x1 t1
    p0=$(cpu_ns "$PROG_PID"); x0=$(cpu_ns "$XVFB_PID"); t0=$(cpu_ticks_ms "$PROG_PID")
    sleep "$secs"
    p1=$(cpu_ns "$PROG_PID"); x1=$(cpu_ns "$XVFB_PID"); t1=$(cpu_ticks_ms "$PROG_PID")
    record "$name" "${figure}_ms" "$(awk -v a="$p0" -v b="$p1" 'BEGIN {printf "%.2f", (b - a) / 1e6}')"
    record "$name" "${figure}_ticks_ms" "$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.0f", b - a}')"
    record "$name" "${figure}_xvfb_ms" "$(awk -v a="$x0" -v b="$x1" 'BEGIN {printf "%.2f", (b - a) / 1e6}')"
}

life() {  # life NAME PROGRAM
    local name=$1 win
    "$2" >>"$WORK/programs.log" 2>&1 &
    PROG_PID=$!
    win=""
    for _ in $(seq 1 100); do
        win=$(xdotool search --onlyvisible --pid "$PROG_PID" 2>/dev/null | head -n 1) || true
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -n "$win" ] || { log "$name: no window"; kill "$PROG_PID"; wait "$PROG_PID" 2>/dev/null; PROG_PID=""; return; }
    sleep 5
    record "$name" vmhwm_kb "$(vm_hwm_kb "$PROG_PID")"
    measure_cpu "$name" idle 10
    # ENTER starts a game in the game and does nothing in the bare window.
    xdotool windowactivate --sync "$win" >/dev/null 2>&1 || true
    xdotool key Return
    sleep 0.5
    measure_cpu "$name" game 20
    # Falling columns cost more than the wave alone; if they did not, ENTER did
    # not start a game and the figure means nothing.
    if [ "$name" = game ]; then
        awk -F'\t' '$1 == "game" && $2 == "idle_ms" {i = $3} $1 == "game" && $2 == "game_ms" {g = $3}
                    END {exit !(g > 1.2 * i)}' "$RESULTS" || log "warning: the game may not have started"
    fi
    kill "$PROG_PID" 2>/dev/null || true
    wait "$PROG_PID" 2>/dev/null || true
    PROG_PID=""
}

GAME_INSTR=$BIN/bench-calculo-instrumented
REF=$BIN/bench-reference-window
log "display $DISPLAY, Xvfb pid $XVFB_PID, $RUNS runs; load: $(cut -d' ' -f1-3 /proc/loadavg)"
LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)

# Warm the file cache so that every measured start is a warm start.
start_up_ms "$GAME_INSTR" >/dev/null; start_up_ms "$REF" >/dev/null

for run in $(seq 1 "$RUNS"); do
    if [ $((run % 2)) -eq 1 ]; then order="game reference"; else order="reference game"; fi
    log "run $run of $RUNS ($order)"
    for _ in $(seq 1 "$STARTS"); do
        for who in $order; do
            if [ "$who" = game ]; then sample_start_up game "$GAME_INSTR"; else sample_start_up reference "$REF"; fi
        done
    done
    for who in $order; do
        if [ "$who" = game ]; then life game "$BIN/calculo"; else life reference "$REF"; fi
    done
done
LOAD_AFTER=$(cut -d' ' -f1-3 /proc/loadavg)

# --- In-process benchmarks -----------------------------------------------------
log "key-to-repaint latency (under Xvfb) and column ticks (offscreen)"
"$BIN/bench-ui" --benchmark_filter=KeyToRepaint --benchmark_repetitions="$RUNS" \
    --benchmark_format=json >"$WORK/latency.json" 2>>"$WORK/programs.log"
QT_QPA_PLATFORM=offscreen "$BIN/bench-ui" --benchmark_filter=ColumnTick \
    --benchmark_repetitions="$RUNS" --benchmark_format=json >"$WORK/ticks.json" 2>>"$WORK/programs.log"

# "name": value pairs of the non-aggregate runs of one benchmark JSON file.
json_values() {  # json_values FILE FIELD
    awk -v f="\"$2\":" '
        /"run_type": "aggregate"/ {agg = 1}
        /"run_type": "iteration"/ {agg = 0}
        $1 == f && !agg {v = $2; sub(/,$/, "", v); printf "%.3f\n", v}' "$1"
}
json_values "$WORK/latency.json" real_time | while read -r v; do record game latency_ms "$v"; done
for k in 1 2 3 4 5; do
    json_values "$WORK/ticks.json" "Timer${k}_dev_ms" | while read -r v; do record game "tick${k}_dev_ms" "$v"; done
done
json_values "$WORK/ticks.json" mean_dev_ms | while read -r v; do record game tick_dev_ms "$v"; done

# --- Medians and the table -----------------------------------------------------
median() {  # median PROGRAM FIGURE
    awk -F'\t' -v p="$1" -v f="$2" '$1 == p && $2 == f {print $3}' "$RESULTS" | sort -g |
        awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2];
                               else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
count() { awk -F'\t' -v p="$1" -v f="$2" '$1 == p && $2 == f' "$RESULTS" | wc -l; }
# Median of the per-run ratios game/reference (runs paired in order).
median_ratio() {  # median_ratio FIGURE
    paste <(awk -F'\t' -v f="$1" '$1 == "game" && $2 == f {print $3}' "$RESULTS") \
          <(awk -F'\t' -v f="$1" '$1 == "reference" && $2 == f {print $3}' "$RESULTS") |
        awk '$1 != "" && $2 > 0 {print $1 / $2}' | sort -g |
        awk '{v[NR] = $1} END {if (NR == 0) print "n/a"; else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2];
                               else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
verdict() {  # verdict VALUE OP LIMIT
    awk -v v="$1" -v l="$3" -v op="$2" 'BEGIN {
        if (v == "n/a") {print "not measured"; exit}
        ok = (op == "<=") ? v <= l : v < l; print ok ? "met" : "**missed**"}'
}
pct() { awk -v ms="$1" -v s="$2" 'BEGIN {if (ms == "n/a") print "n/a"; else printf "%.2f", ms / (s * 10)}'; }
kb_to_mb() { awk -v kb="$1" 'BEGIN {if (kb == "n/a") print "n/a"; else printf "%.1f", kb / 1024}'; }
row() {  # row FIGURE-LABEL GAME REF RATIO TARGET VERDICT
    printf '| %s | %s | %s | %s | %s | %s |\n' "$@"
}

R_START=$(median_ratio startup_ms); R_MEM=$(median_ratio vmhwm_kb); R_IDLE=$(median_ratio idle_ms)
R_XIDLE=$(median_ratio idle_xvfb_ms); R_GAME=$(median_ratio game_ms)
LAT=$(median game latency_ms); TICK=$(median game tick_dev_ms)
TABLE=$WORK/table.md
{
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') by \`bench/process/measure.sh\` ($RUNS runs, $STARTS start-ups of each program per run, $(count game startup_ms) in all)."
    echo
    echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)," \
         "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory," \
         "$(uname -sr), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6)," \
         "Xvfb 1280x1024x24 with openbox, SDL_AUDIODRIVER=dummy." \
         "Load average (1, 5, 15 min): $LOAD_BEFORE before, $LOAD_AFTER after."
    echo
    row "Figure (medians)" "Game" "Bare window" "Ratio (median of runs)" "Target" "Verdict"
    row "---" "---:" "---:" "---:" "---" "---"
    row "Start-up, exec to first complete paint (ms)" "$(median game startup_ms)" "$(median reference startup_ms)" \
        "$R_START" "ratio ≤ 1.25" "$(verdict "$R_START" "<=" 1.25)"
    row "… processor time the program used until then (ms)" "$(median game startup_cpu_ms)" \
        "$(median reference startup_cpu_ms)" "$(median_ratio startup_cpu_ms)" "" ""
    row "Memory, VmHWM after 5 s idle (MiB)" "$(kb_to_mb "$(median game vmhwm_kb)")" \
        "$(kb_to_mb "$(median reference vmhwm_kb)")" "$R_MEM" "ratio ≤ 1.4" "$(verdict "$R_MEM" "<=" 1.4)"
    row "Idle CPU, 10 s with the wave running (ms; % of one core)" \
        "$(median game idle_ms); $(pct "$(median game idle_ms)" 10)%" \
        "$(median reference idle_ms); $(pct "$(median reference idle_ms)" 10)%" \
        "$R_IDLE" "ratio ≤ 1.25" "$(verdict "$R_IDLE" "<=" 1.25)"
    IDLE_PCT=$(pct "$(median game idle_ms)" 10)
    row "… the game alone, % of one core" "$IDLE_PCT%" "" "" "< 2%" "$(verdict "$IDLE_PCT" "<" 2)"
    row "… idle CPU as utime + stime, clock-tick resolution (ms)" "$(median game idle_ticks_ms)" \
        "$(median reference idle_ticks_ms)" "$(median_ratio idle_ticks_ms)" "" ""
    row "… Xvfb's CPU over the same idle 10 s (ms)" "$(median game idle_xvfb_ms)" "$(median reference idle_xvfb_ms)" \
        "$R_XIDLE" "" ""
    row "During a game, 20 s, five columns falling (ms; % of one core)" \
        "$(median game game_ms); $(pct "$(median game game_ms)" 20)%" \
        "$(median reference game_ms); $(pct "$(median reference game_ms)" 20)%" "$R_GAME" "" ""
    row "… Xvfb's CPU over the same 20 s (ms)" "$(median game game_xvfb_ms)" "$(median reference game_xvfb_ms)" \
        "$(median_ratio game_xvfb_ms)" "" ""
    row "Key-to-repaint of a hit, in-process under Xvfb (ms)" "$LAT" "" "" "< 5 ms" "$(verdict "$LAT" "<" 5)"
    row "Column ticks, mean \|interval − period\| (ms)" "$TICK" "" "" "< 2 ms" "$(verdict "$TICK" "<" 2)"
    echo
    echo "Column ticks per timer (median over runs of the mean |interval − period|, ms):" \
         "Timer1 $(median game tick1_dev_ms), Timer2 $(median game tick2_dev_ms)," \
         "Timer3 $(median game tick3_dev_ms), Timer4 $(median game tick4_dev_ms)," \
         "Timer5 $(median game tick5_dev_ms)."
    echo
    echo "Raw samples, in the order taken (ms unless named kB):"
    echo
    echo '```'
    for f in startup_ms startup_cpu_ms vmhwm_kb idle_ms idle_ticks_ms idle_xvfb_ms game_ms game_xvfb_ms latency_ms tick_dev_ms; do
        for p in game reference; do
            vals=$(awk -F'\t' -v p="$p" -v f="$f" '$1 == p && $2 == f {printf "%s ", $3}' "$RESULTS")
            [ -n "$vals" ] && printf '%-10s %-14s %s\n' "$p" "$f" "$vals"
        done
    done
    echo '```'
} >"$TABLE"

BEGIN_MARK='<!-- measure.sh: begin -->'
END_MARK='<!-- measure.sh: end -->'
if [ ! -f "$DOC" ] || ! grep -qF "$BEGIN_MARK" "$DOC"; then
    { echo "# Performance"; echo; echo "$BEGIN_MARK"; echo "$END_MARK"; } >>"$DOC"
fi
awk -v b="$BEGIN_MARK" -v e="$END_MARK" -v t="$TABLE" '
    $0 == b {print; while ((getline line < t) > 0) print line; skip = 1; next}
    $0 == e {skip = 0}
    !skip {print}' "$DOC" >"$WORK/doc.md"
cp "$WORK/doc.md" "$DOC"
cat "$TABLE"
log "written to $DOC${KEEP_WORK:+ (work files kept in $WORK)}"
