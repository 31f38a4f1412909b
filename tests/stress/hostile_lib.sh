# Shared steps of the hostile-environment tests: the real game on a virtual X
# screen with a small window manager, started in surroundings that lack
# something. Sourced by hostile_*.sh; expects GAME (and PROBE where pixels
# are read) to name the executables.
set -u

TITLE="Entrena tu mente con Numerilla: Cálculo mental."
SCREEN_W=1280
SCREEN_H=1024
LOG_DIR=$(mktemp -d "${TMPDIR:-/tmp}/calculo-hostile.XXXXXX")
GAME_PID=""
FAILURES=0

fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

# Runs the rest of the script inside Xvfb (with openbox) unless it is already there.
on_virtual_screen() {
    if [ -z "${CALCULO_HOSTILE_INNER:-}" ]; then
        export CALCULO_HOSTILE_INNER=1
        exec xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24 -noreset" bash "$0" "$@"
    fi
    openbox >"$LOG_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 1 50); do
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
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

main_window() { xdotool search --onlyvisible --name "^${TITLE}\$" 2>/dev/null | head -n 1; }
game_windows() { xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null | wc -l; }
game_alive() { kill -0 "$GAME_PID" 2>/dev/null; }

# wait_for WHAT CONDITION [SECONDS]: polls a shell condition; fails on time-out.
wait_for() {
    local what=$1 cond=$2 limit=${3:-10} i
    for i in $(seq 1 $((limit * 10))); do
        if eval "$cond"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $what"
    return 1
}

client_origin() { xwininfo -id "$WIN" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'; }
client_size() { xwininfo -id "$WIN" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}'; }

# Pixels of the window's client area, in screen pixels from its top-left corner.
count_colour() {  # count_colour X Y W H R G B [TOL]
    local ox oy; read -r ox oy < <(client_origin)
    "$PROBE" count $((ox + $1)) $((oy + $2)) "$3" "$4" "$5" "$6" "$7" "${8:-0}"
}
pixel() {  # pixel X Y -> "R G B"
    local ox oy; read -r ox oy < <(client_origin)
    "$PROBE" pixel $((ox + $1)) $((oy + $2))
}
click_at() {  # click_at X Y (client pixels)
    local ox oy; read -r ox oy < <(client_origin)
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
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
    wait_for "the game exits" '! game_alive' 10
    wait "$GAME_PID"; local code=$?
    GAME_PID=""
    check "exit code is 0 (got $code)" test "$code" -eq 0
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
