#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Measures the game against two floors and writes the figures to
# docs/PERFORMANCE.md (between its "measure.sh" markers; the text around them
# is kept): the frame reference, which draws the game's first frame with
# QPainter alone ("this screen, with Qt"), and the bare window ("a Qt window at
# all").
#
#   bench/process/measure.sh [BUILD_DIR]      (default: build-perf)
#
# Environment: RUNS (default 5) whole runs; STARTS (default 3) start-ups of
# each program per run; INSTR_RUNS (default 2) runs of each program under
# valgrind's callgrind; NO_BUILD=1 skips building the targets; DOC=path writes
# elsewhere than docs/PERFORMANCE.md; KEEP_WORK=1 keeps the raw files and logs.
#
# Everything runs under one Xvfb with openbox, as a player's desktop would be,
# with SDL's dummy audio driver. The three programs take turns (the order
# turns round every run), and every figure is the median over the runs.
# Instructions are counted by callgrind, which the machine's load does not
# disturb: they decide, and the elapsed medians confirm them.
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
            bench-reference-window bench-frame-reference bench-exec-timed bench-ui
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
    # ENTER starts a game in the game and does nothing in the references.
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

# The programs by their names in the results: the game (the instrumented one
# for start-ups, the real one for its life), the frame reference and the bare
# window.
starter() { case "$1" in game) echo "$BIN/bench-calculo-instrumented" ;; frame) echo "$BIN/bench-frame-reference" ;; bare) echo "$BIN/bench-reference-window" ;; esac; }
liver() { case "$1" in game) echo "$BIN/calculo" ;; *) starter "$1" ;; esac; }
PROGRAMS="game frame bare"
log "display $DISPLAY, Xvfb pid $XVFB_PID, $RUNS runs; load: $(cut -d' ' -f1-3 /proc/loadavg)"
LOAD_BEFORE=$(cut -d' ' -f1-3 /proc/loadavg)

# Warm the file cache so that every measured start is a warm start.
for who in $PROGRAMS; do start_up_ms "$(starter "$who")" >/dev/null; done

for run in $(seq 1 "$RUNS"); do
    case $((run % 3)) in 1) order="game frame bare" ;; 2) order="frame bare game" ;; 0) order="bare game frame" ;; esac
    log "run $run of $RUNS ($order)"
    for _ in $(seq 1 "$STARTS"); do
        for who in $order; do sample_start_up "$who" "$(starter "$who")"; done
    done
    for who in $order; do life "$who" "$(liver "$who")"; done
done
LOAD_AFTER=$(cut -d' ' -f1-3 /proc/loadavg)

# --- Instructions, under callgrind --------------------------------------------
# The probe cuts the start-up three times (when the window is shown, when its
# first paint begins, when that paint is done and synced) and ends the first
# seconds 2 s after its first paint, once its other threads have finished
# their start-up work (see FirstPaintProbe.cpp). With one profile per thread,
# each cut holds the main thread alone; with one for all, all threads.
CG=$WORK/callgrind
mkdir -p "$CG"
total_ir() { awk '/^totals:/ {t = $2; exit} END {print t + 0}' "$1" 2>/dev/null || echo 0; }
sum_ir() { local f t=0; for f in "$@"; do t=$((t + $(total_ir "$f"))); done; echo "$t"; }
callgrind_run() {  # callgrind_run NAME PROGRAM yes|no: prints the output files' stem
    local stem=$CG/$1.$3.$RANDOM
    CALCULO_BENCH_T0_NS=1 CALCULO_BENCH_QUIT_AFTER_MS=2000 \
        CALCULO_BENCH_PAINT_LOG=$CG/paint.log \
        timeout 300 valgrind --tool=callgrind --separate-threads="$3" --callgrind-out-file="$stem" \
        "$2" >>"$WORK/programs.log" 2>>"$CG/valgrind.log" || log "$1 under callgrind: exit $?"
    echo "$stem"
}
if command -v valgrind >/dev/null; then
    log "instructions: ${INSTR_RUNS:-2} runs of each program under callgrind"
    for _ in $(seq 1 "${INSTR_RUNS:-2}"); do
        for who in $PROGRAMS; do
            stem=$(callgrind_run "$who" "$(starter "$who")" yes)
            # Main thread: the three cuts up to the first paint done.
            record "$who" instr_main_paint "$(sum_ir "$stem".1-01 "$stem".2-01 "$stem".3-01)"
            echo "$stem" >>"$CG/$who.separate"
            stem=$(callgrind_run "$who" "$(starter "$who")" no)
            record "$who" instr_all_2s "$(sum_ir "$stem".1 "$stem".2 "$stem".3 "$stem".4)"
        done
    done
else
    log "valgrind is not installed: no instruction counts"
fi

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
# Median of the per-run ratios game/OTHER (runs paired in order).
median_ratio() {  # median_ratio FIGURE OTHER
    paste <(awk -F'\t' -v f="$1" '$1 == "game" && $2 == f {print $3}' "$RESULTS") \
          <(awk -F'\t' -v f="$1" -v o="$2" '$1 == o && $2 == f {print $3}' "$RESULTS") |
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
row() {  # row FIGURE GAME FRAME BARE GAME/FRAME GAME/BARE TARGET VERDICT
    printf '| %s | %s | %s | %s | %s | %s | %s | %s |\n' "$@"
}
m() { median "$1" "$2"; }
mib() { kb_to_mb "$(median "$1" vmhwm_kb)"; }
mir() { awk -v v="$(median "$1" "$2")" 'BEGIN {if (v == "n/a") print v; else printf "%.1f", v / 1e6}'; }
spread() {  # spread PROGRAM FIGURE: "min–max" of the instruction counts, in M
    awk -F'\t' -v p="$1" -v f="$2" '$1 == p && $2 == f {v = $3 / 1e6; if (n++ == 0 || v < lo) lo = v; if (v > hi) hi = v}
        END {if (n) printf "%.1f–%.1f", lo, hi; else print "n/a"}' "$RESULTS"
}

# The breakdown of one program's main thread, exec to the first paint, from
# callgrind's inclusive counts in the three cuts of its first separate run.
incl() {  # incl FILE FUNCTION: inclusive Ir of the function whose name begins so
    { callgrind_annotate --inclusive=yes --threshold=100 "$1" 2>/dev/null || true; } |
        awk -v f="$2" '{line = $0; sub(/^ *[0-9,]+ +\([ 0-9.]+%\) +/, "", line); sub(/^[^:]*:/, "", line)
                        if (index(line, f) == 1) {gsub(/,/, "", $1); print $1; found = 1; exit}}
                       END {if (!found) print 0}'
}
incl3() {  # incl3 STEM FUNCTION: summed over the three cuts
    local t=0 d; for d in 1 2 3; do t=$((t + $(incl "$1.$d-01" "$2"))); done; echo "$t"
}
breakdown() {  # breakdown NAME WINDOW-CONSTRUCTOR: "label<TAB>Ir" rows, in order
    local stem; stem=$(head -n 1 "$CG/$1.separate" 2>/dev/null) || return
    local total main loading qt fonts fonts1 pictures pictures1 ctor hints sound about shown widgets rest
    total=$(sum_ir "$stem".1-01 "$stem".2-01 "$stem".3-01)
    main=$(incl "$stem".1-01 main)
    qt=$(incl "$stem".1-01 "QApplication::QApplication(int&")
    fonts1=$(( $(incl "$stem".1-01 "QFontDatabasePrivate::load(") + $(incl "$stem".1-01 "toolkit::FontConfigWarmUp::FontConfigWarmUp(") \
        + $(incl "$stem".1-01 "toolkit::InstallFontSubstitutions(toolkit::FontConfigWarmUp&)") ))
    fonts=$(( fonts1 + $(incl "$stem".2-01 "QFontDatabasePrivate::load(") + $(incl "$stem".3-01 "QFontDatabasePrivate::load(") ))
    pictures1=$(incl "$stem".1-01 "QPixmap::load(")
    pictures=$(incl3 "$stem" "QPixmap::load(")
    ctor=$(incl "$stem".1-01 "$2")
    hints=$(( $(incl "$stem".1-01 "toolkit::HintApplication::Instance()") + $(incl "$stem".1-01 "calculo::BalloonHintSettings::BalloonHintSettings(") ))
    sound=$(incl "$stem".1-01 "calculo::SoundSystem::SoundSystem(")
    about=$(incl3 "$stem" "calculo::AboutBox::AboutBox(")
    # What the constructor spent on fonts and pictures is counted there; its
    # hints (the balloon settings) are counted with the hints.
    widgets=$(( ctor - (fonts1 - $(incl "$stem".1-01 "toolkit::FontConfigWarmUp::FontConfigWarmUp(") \
        - $(incl "$stem".1-01 "toolkit::InstallFontSubstitutions(toolkit::FontConfigWarmUp&)")) - pictures1 \
        - $(incl "$stem".1-01 "calculo::BalloonHintSettings::BalloonHintSettings(") ))
    shown=$(( $(total_ir "$stem".2-01) + $(total_ir "$stem".3-01) - (fonts - fonts1) - (pictures - pictures1) ))
    loading=$(( $(total_ir "$stem".1-01) - main ))
    rest=$(( total - loading - qt - fonts - pictures - widgets - hints - sound - about - shown ))
    printf 'loading the program and its libraries, before `main`\t%s\n' "$loading"
    printf 'Qt start-up (`QApplication`)\t%s\n' "$qt"
    printf 'fonts: Qt'"'"'s font database, fontconfig where it runs on this thread, one engine per font\t%s\n' "$fonts"
    printf 'pictures decoded (`QPixmap::load`)\t%s\n' "$pictures"
    printf 'widgets and toolkit: the window'"'"'s constructor, less its fonts, pictures and hints\t%s\n' "$widgets"
    printf 'hints (`HintApplication`, `BalloonHintSettings`)\t%s\n' "$hints"
    printf 'sound set-up (`SoundSystem`)\t%s\n' "$sound"
    printf 'the about box\t%s\n' "$about"
    printf 'showing the window and its first paint, less fonts and pictures\t%s\n' "$shown"
    printf 'the rest of `main`\t%s\n' "$rest"
    printf '**main thread in all**\t%s\n' "$total"
}
threads() {  # threads NAME: "what<TAB>Ir" for each thread of the first separate run, whole life
    local stem f what; stem=$(head -n 1 "$CG/$1.separate" 2>/dev/null) || return
    printf 'main thread, exec to 2 s after the first paint\t%s\n' "$(sum_ir "$stem".1-01 "$stem".2-01 "$stem".3-01 "$stem".4-01)"
    for f in "$stem"-[0-9]*; do
        case "$f" in *-01) continue ;; esac
        if grep -q 'FontConfigWarmUp' "$f"; then what="fontconfig warm-up"
        elif grep -q 'SoundSystem::Run' "$f"; then what="sound: loading SDL, opening the device, decoding the drum roll"
        elif grep -q 'SDL_RunAudio' "$f"; then what="SDL's audio device"
        else what="Qt's (X connection, D-Bus)"; fi
        printf '%s, to the end\t%s\n' "$what" "$(total_ir "$f")"
    done
}

R_START=$(median_ratio startup_ms frame); R_MEM=$(median_ratio vmhwm_kb bare); R_IDLE=$(median_ratio idle_ms bare)
R_IMAIN=$(median_ratio instr_main_paint frame); R_IALL=$(median_ratio instr_all_2s frame)
LAT=$(median game latency_ms); TICK=$(median game tick_dev_ms)
TABLE=$WORK/table.md
{
    echo "Measured $(date -u '+%Y-%m-%d %H:%M UTC') by \`bench/process/measure.sh\` ($RUNS runs, $STARTS start-ups of each program per run, $(count game startup_ms) in all; $(count game instr_all_2s) runs of each under callgrind)."
    echo
    echo "Machine: $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo)," \
         "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory," \
         "$(uname -sr), Qt $(pkg-config --modversion Qt6Core 2>/dev/null || echo 6)," \
         "Xvfb 1280x1024x24 with openbox, SDL_AUDIODRIVER=dummy." \
         "Load average (1, 5, 15 min): $LOAD_BEFORE before, $LOAD_AFTER after."
    echo
    row "Figure (medians)" "Game" "Frame reference" "Bare window" "Game / frame" "Game / bare" "Target" "Verdict"
    row "---" "---:" "---:" "---:" "---:" "---:" "---" "---"
    row "Instructions, main thread, exec to the first complete paint (M)" "$(mir game instr_main_paint)" \
        "$(mir frame instr_main_paint)" "$(mir bare instr_main_paint)" "$R_IMAIN" "$(median_ratio instr_main_paint bare)" \
        "≤ 1.15 × frame" "$(verdict "$R_IMAIN" "<=" 1.15)"
    row "Instructions, all threads, exec to 2 s after the first paint (M)" "$(mir game instr_all_2s)" \
        "$(mir frame instr_all_2s)" "$(mir bare instr_all_2s)" "$R_IALL" "$(median_ratio instr_all_2s bare)" \
        "≤ 1.15 × frame" "$(verdict "$R_IALL" "<=" 1.15)"
    row "Start-up, exec to first complete paint (ms)" "$(m game startup_ms)" "$(m frame startup_ms)" \
        "$(m bare startup_ms)" "$R_START" "$(median_ratio startup_ms bare)" "≤ 1.15 × frame" "$(verdict "$R_START" "<=" 1.15)"
    row "… processor time the program used until then (ms)" "$(m game startup_cpu_ms)" "$(m frame startup_cpu_ms)" \
        "$(m bare startup_cpu_ms)" "$(median_ratio startup_cpu_ms frame)" "$(median_ratio startup_cpu_ms bare)" "" ""
    row "Memory, VmHWM after 5 s idle (MiB)" "$(mib game)" "$(mib frame)" "$(mib bare)" \
        "$(median_ratio vmhwm_kb frame)" "$R_MEM" "≤ 1.3 × bare" "$(verdict "$R_MEM" "<=" 1.3)"
    row "Idle CPU, 10 s with the wave running (ms; % of one core)" \
        "$(m game idle_ms); $(pct "$(m game idle_ms)" 10)%" "$(m frame idle_ms); $(pct "$(m frame idle_ms)" 10)%" \
        "$(m bare idle_ms); $(pct "$(m bare idle_ms)" 10)%" "$(median_ratio idle_ms frame)" "$R_IDLE" \
        "≤ 1.25 × bare" "$(verdict "$R_IDLE" "<=" 1.25)"
    IDLE_PCT=$(pct "$(m game idle_ms)" 10)
    row "… the game alone, % of one core" "$IDLE_PCT%" "" "" "" "" "< 2%" "$(verdict "$IDLE_PCT" "<" 2)"
    row "… idle CPU as utime + stime, clock-tick resolution (ms)" "$(m game idle_ticks_ms)" "$(m frame idle_ticks_ms)" \
        "$(m bare idle_ticks_ms)" "$(median_ratio idle_ticks_ms frame)" "$(median_ratio idle_ticks_ms bare)" "" ""
    row "… Xvfb's CPU over the same idle 10 s (ms)" "$(m game idle_xvfb_ms)" "$(m frame idle_xvfb_ms)" \
        "$(m bare idle_xvfb_ms)" "$(median_ratio idle_xvfb_ms frame)" "$(median_ratio idle_xvfb_ms bare)" "" ""
    row "During a game, 20 s, five columns falling (ms; % of one core)" \
        "$(m game game_ms); $(pct "$(m game game_ms)" 20)%" "$(m frame game_ms); $(pct "$(m frame game_ms)" 20)%" \
        "$(m bare game_ms); $(pct "$(m bare game_ms)" 20)%" "$(median_ratio game_ms frame)" "$(median_ratio game_ms bare)" "" ""
    row "Key-to-repaint of a hit, in-process under Xvfb (ms)" "$LAT" "" "" "" "" "< 5 ms" "$(verdict "$LAT" "<" 5)"
    row "Column ticks, mean \|interval − period\| (ms)" "$TICK" "" "" "" "" "< 2 ms" "$(verdict "$TICK" "<" 2)"
    echo
    echo "Instruction counts of every callgrind run, least–most (M): main thread to the first paint:" \
         "game $(spread game instr_main_paint), frame $(spread frame instr_main_paint), bare $(spread bare instr_main_paint);" \
         "all threads over the first seconds: game $(spread game instr_all_2s), frame $(spread frame instr_all_2s)," \
         "bare $(spread bare instr_all_2s)."
    echo
    echo "Column ticks per timer (median over runs of the mean |interval − period|, ms):" \
         "Timer1 $(m game tick1_dev_ms), Timer2 $(m game tick2_dev_ms)," \
         "Timer3 $(m game tick3_dev_ms), Timer4 $(m game tick4_dev_ms)," \
         "Timer5 $(m game tick5_dev_ms)."
    echo
    if [ -s "$CG/game.separate" ] && [ -s "$CG/frame.separate" ]; then
        echo "Where the main thread's instructions go, exec to the first complete paint (callgrind's inclusive counts, first run, M):"
        echo
        echo "| Step | Game | Frame reference |"
        echo "| --- | ---: | ---: |"
        paste -d '\t' <(breakdown game "calculo::MainWindow::MainWindow(") \
                      <(breakdown frame "(anonymous namespace)::FrameReference::FrameReference(" | cut -f2) |
            awk -F'\t' '{printf "| %s | %.1f | %.1f |\n", $1, $2 / 1e6, $3 / 1e6}'
        echo
        echo "The game's threads, first run (M): $(threads game | awk -F'\t' '{printf "%s%s %.1f", sep, $1, $2 / 1e6; sep = "; "}')."
        echo
    fi
    echo "Raw samples, in the order taken (ms unless named kB or instr):"
    echo
    echo '```'
    for f in startup_ms startup_cpu_ms instr_main_paint instr_all_2s vmhwm_kb idle_ms idle_ticks_ms idle_xvfb_ms game_ms game_xvfb_ms latency_ms tick_dev_ms; do
        for p in game frame bare; do
            vals=$(awk -F'\t' -v p="$p" -v f="$f" '$1 == p && $2 == f {printf "%s ", $3}' "$RESULTS")
            [ -n "$vals" ] && printf '%-6s %-16s %s\n' "$p" "$f" "$vals"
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
