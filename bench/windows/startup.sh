#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the Windows game under wine, from exec to its first painted
# frame, against the bare static Qt window built the same way and started the
# same way; one run of each, on the virtual X screen with openbox, in one wine
# prefix whose server is already running (so that neither pays for starting
# wine's server or making the prefix).
#
#   bash bench/windows/startup.sh GAME.exe REFERENCE.exe PROBE
#
# GAME.exe is build-windows/bin/calculo.exe, REFERENCE.exe is
# build-windows/bin/bench-reference-window.exe (configure build-windows with
# -DCALCULO_BENCHMARKS=ON: `bash scripts/windows.sh -DCALCULO_BENCHMARKS=ON`),
# PROBE is the Linux build's bin/calculo-probe, which reads the screen.
#
# A window counts as painted once the screen shows what only its first paint
# draws: the game's aqua playfield, the bare window's blue strip. The screen is
# read every few tens of milliseconds (each reading starts the probe), so the
# figures are good to about that.
GAME=$1 REFERENCE=$2 PROBE=$3
export CALCULO_E2E_SESSION=wine
source "$(dirname "$0")/../../tests/e2e/lib.sh"
ensure_display "$@"
wineserver -p

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# time_start EXE TITLE X Y W H R G B MIN: prints "mapped_ms painted_ms"
# after the window with that title shows at least MIN pixels of that colour
# in that part of its client area; then closes it.
time_start() {
    local exe=$1 title=$2 t0 mapped="" painted="" win="" x y n
    t0=$(now_ms)
    wine "$exe" >"$LOG_DIR/run.log" 2>&1 &
    GAME_PID=$!
    for _ in $(seq 1 3000); do
        if [ -z "$win" ]; then
            win=$(search_windows --onlyvisible --name "^${title}\$" | head -n 1)
            [ -n "$win" ] && mapped=$(($(now_ms) - t0))
        fi
        if [ -n "$win" ]; then
            read -r x y < <(window_origin "$win")
            n=$(screen_probe count $((x + $3)) $((y + $4)) "$5" "$6" "$7" "$8" "$9" 10)
            if [ "${n:-0}" -ge "${10}" ]; then painted=$(($(now_ms) - t0)); break; fi
        fi
        sleep 0.005
    done
    echo "${mapped:-none} ${painted:-none}"
    wmctrl -c "$title"
    wait "$GAME_PID"
    GAME_PID=""
}

# A first start of each, not timed, reads the executables into the page cache.
time_start "$GAME" "$TITLE" 10 94 573 100 0 255 255 10000 >/dev/null
time_start "$REFERENCE" bench-reference-window 0 400 597 14 0 0 160 100 >/dev/null

read -r GAME_MAPPED GAME_PAINTED < <(time_start "$GAME" "$TITLE" 10 94 573 100 0 255 255 10000)
read -r BARE_MAPPED BARE_PAINTED < <(time_start "$REFERENCE" bench-reference-window 0 400 597 14 0 0 160 100)
printf '%-28s %10s %12s\n' "" "mapped (ms)" "painted (ms)"
printf '%-28s %10s %12s\n' "calculo.exe" "$GAME_MAPPED" "$GAME_PAINTED"
printf '%-28s %10s %12s\n' "bench-reference-window.exe" "$BARE_MAPPED" "$BARE_PAINTED"
awk -v g="$GAME_PAINTED" -v b="$BARE_PAINTED" 'BEGIN { if (b > 0) printf "game / bare window, exec to first painted frame: %.2f\n", g / b }'
exit 0
