# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of the hostile-environment tests: the real game on a virtual X
# screen with a small window manager, started in surroundings that lack
# something. Sourced by hostile_*.sh; expects GAME (and PROBE where pixels
# are read) to name the executables.
set -u

LOG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/calculo-hostile.XXXXXX")
# The whole-program tests' steps: failures, waits, windows, pixels and clicks.
# shellcheck source=../e2e/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# Runs the rest of the script inside Xvfb (with openbox) unless it is already
# there; a game still running at the end is stopped.
on_virtual_screen() {
    ensure_display "$@"
    trap 'stop_game; kill "$WM_PID" 2>/dev/null' EXIT
}

# start_game [VAR=VALUE ...]: starts the game with those variables added to
# (or, written VAR=, removed from) its environment, and waits for its window.
# Sound goes to SDL's silent driver unless SDL_AUDIODRIVER is among them.
start_game() {
    local assignments=(SDL_AUDIODRIVER=dummy) unsets=() a
    for a in "$@"; do
        case "$a" in SDL_AUDIODRIVER=*) assignments=() ;; esac
    done
    for a in "$@"; do
        if [ "${a#*=}" = "" ]; then unsets+=("-u" "${a%=}"); else assignments+=("$a"); fi
    done
    env "${unsets[@]}" "${assignments[@]}" "$GAME" >"$LOG_DIR/game.log" 2>&1 &
    GAME_PID=$!
    if wait_for "main window mapped" '[ -n "$(main_window)" ]' 20; then
        WIN=$(main_window)
        xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
        sleep 0.5
    fi
}

stop_game() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null; fi
    GAME_PID=""
}

game_alive() { kill -0 "$GAME_PID" 2>/dev/null; }

# Pixels of the window's client area, in screen pixels from its top-left corner.
pixel() {  # pixel X Y -> "R G B"
    local ox oy; read -r ox oy < <(client_origin)
    "$PROBE" pixel $((ox + $1)) $((oy + $2))
}
# The playfield's upper part (the labels' way down, clear of the water) in
# 1x window coordinates; before a game it is plain aqua.
PLAYFIELD_TOP="10 94 573 200"
playfield_has_labels() {  # [SCALE]: some non-aqua pixel in the playfield's upper part
    local s=${1:-1} x y w h aqua
    read -r x y w h <<<"$PLAYFIELD_TOP"
    aqua=$(count_colour $((x * s)) $((y * s)) $((w * s)) $((h * s)) 0 255 255 8)
    [ -n "$aqua" ] && [ "$aqua" -lt $((w * h * s * s)) ]
}

# Closes the game as a player does and checks that it exits with code 0.
close_game_expect_zero() {
    wmctrl -c "$TITLE"
    wait_game_exit "the game exits" 10
    check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
}

no_crash_in_log() {
    ! grep -Eqi "core dumped|Segmentation|Aborted|AddressSanitizer|runtime error|LeakSanitizer" "$LOG_DIR/game.log"
}

finish() {
    if [ "$FAILURES" -eq 0 ]; then echo "all checks passed"; rm -rf "$LOG_DIR"; exit 0; fi
    echo "$FAILURES check(s) failed; logs in $LOG_DIR"
    for f in "$LOG_DIR"/*.log; do echo "--- $f"; tail -n 20 "$f"; done
    exit 1
}
