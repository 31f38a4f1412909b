# Shared steps of the whole-program tests: they run the real game on a virtual X
# screen with a small window manager and drive it with xdotool, as a player would.
# Sourced by the e2e_*.sh scripts; expects GAME and PROBE to name the executables.
set -u

TITLE="Entrena tu mente con Numerilla: Cálculo mental."
SCREEN_W=1280
SCREEN_H=1024
LOG_DIR=${LOG_DIR:-$(mktemp -d)}
GAME_PID=""
FAILURES=0

fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

# Runs the rest of the script inside Xvfb (with openbox) unless it is already there.
ensure_display() {
    if [ -z "${CALCULO_E2E_INNER:-}" ]; then
        export CALCULO_E2E_INNER=1
        exec xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24 -noreset" bash "$0" "$@"
    fi
    # openbox announces itself before it has finished starting, and a window
    # mapped in between can stay unmapped for good; so the game starts only
    # once openbox has run its start-up command.
    rm -f "$LOG_DIR/wm-ready"
    openbox --startup "touch '$LOG_DIR/wm-ready'" >"$LOG_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 1 100); do
        [ -e "$LOG_DIR/wm-ready" ] && wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
    trap 'kill "$WM_PID" 2>/dev/null; [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null' EXIT
}

start_game() {
    SDL_AUDIODRIVER=dummy "$GAME" >"$LOG_DIR/game.log" 2>&1 &
    GAME_PID=$!
    # Without its window nothing else can be checked. (How fast it comes is the
    # start-up benchmark's business; here a loaded machine only must not fail.)
    wait_for "main window mapped" '[ -n "$(main_window)" ]' 30 || { game_state; finish; }
    WIN=$(main_window)
    xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
    sleep 0.5
}

# xdotool search ARGS…, asked again when a window vanished while it walked the
# tree (the window manager drops a frame each time a window closes, and xdotool
# then stops with BadWindow and prints nothing); the error goes to the log.
search_windows() {
    local found attempt
    for attempt in 1 2 3 4 5; do
        if found=$(xdotool search "$@" 2>"$LOG_DIR/search.err"); then
            printf '%s\n' "$found"
            return 0
        fi
        grep -q "X Error" "$LOG_DIR/search.err" || return 1
        cat "$LOG_DIR/search.err" >>"$LOG_DIR/xdotool.log"
    done
    return 1
}
main_window() { search_windows --onlyvisible --name "^${TITLE}\$" | head -n 1; }
visible_windows_of_game() { search_windows --onlyvisible --pid "$GAME_PID" | wc -l; }

# wait_for WHAT CONDITION [SECONDS]: polls a shell condition; fails the test on time-out.
wait_for() {
    local what=$1 cond=$2 limit=${3:-10} i
    for i in $(seq 1 $((limit * 10))); do
        if eval "$cond"; then return 0; fi
        sleep 0.1
    done
    fail "timed out waiting for: $what"
    return 1
}

# Where a window's client area lies on the screen (xdotool reports the frame's
# corner under some window managers; xwininfo reports the client's).
# Without an id xwininfo would wait for a click on the screen; a missing window
# is a failure here, not a hang.
window_origin() {
    [ -n "$1" ] || return 1
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
window_size() {
    [ -n "$1" ] || return 1
    xwininfo -id "$1" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}'
}
client_origin() { window_origin "$WIN"; }
client_size() { window_size "$WIN"; }

# Screen-grab of a rectangle of the main window's client area (window coordinates).
grab() {  # grab X Y W H FILE
    local ox oy; read -r ox oy < <(client_origin)
    "$PROBE" grab $((ox + $1)) $((oy + $2)) "$3" "$4" "$5"
}
count_colour() {  # count_colour X Y W H R G B [TOL]
    local ox oy; read -r ox oy < <(client_origin)
    "$PROBE" count $((ox + $1)) $((oy + $2)) "$3" "$4" "$5" "$6" "$7" "${8:-0}"
}
# wait_change WHAT X Y W H [SECONDS]: waits until that part of the window differs
# from how it looked when the wait began.
wait_change() {
    local what=$1 before="$LOG_DIR/before.png"
    shift
    grab "$1" "$2" "$3" "$4" "$before"
    wait_for "$what" "! (grab $1 $2 $3 $4 \"\$LOG_DIR/now.png\" && same_picture \"$before\" \"\$LOG_DIR/now.png\")" "${5:-10}"
}
same_picture() { cmp -s "$1" "$2"; }
different_pictures() { ! cmp -s "$1" "$2"; }

type_keys() { xdotool key --delay 60 "$@"; }
click_at() {  # click_at X Y (window coordinates)
    local ox oy; read -r ox oy < <(client_origin)
    xdotool mousemove --sync $((ox + $1)) $((oy + $2)) click 1
}

# What the game is doing, for the log: its windows and where its threads are.
game_state() {
    echo "game $GAME_PID; its windows:"
    local w t
    for w in $(search_windows --pid "$GAME_PID"); do
        echo "  $w $(xwininfo -id "$w" 2>/dev/null | awk '/Map State/ {m=$NF} /-geometry/ {g=$NF} END {print m, g}')\"$(xdotool getwindowname "$w" 2>/dev/null)\""
    done
    echo "  active window: $(xdotool getactivewindow 2>/dev/null)"
    for t in /proc/"$GAME_PID"/task/*; do
        echo "  thread $(cat "$t/comm" 2>/dev/null): state $(awk '{print $3}' "$t/stat" 2>/dev/null), in $(cat "$t/wchan" 2>/dev/null)"
    done
    if command -v gdb >/dev/null; then
        timeout 30 gdb -p "$GAME_PID" -batch -ex "thread apply all bt 25" 2>/dev/null | grep -E '^#|^Thread'
    fi
}

# Waits for the game to exit and sets GAME_CODE to its exit code. A game still
# running after SECONDS (default 10) is shown in the log and killed, so that the
# test fails instead of hanging.
wait_game_exit() {
    local what=$1 limit=${2:-10}
    if ! wait_for "$what" '! kill -0 "$GAME_PID" 2>/dev/null' "$limit"; then
        game_state
        kill -9 "$GAME_PID" 2>/dev/null
    fi
    wait "$GAME_PID"; GAME_CODE=$?
    GAME_PID=""
}

finish() {
    if [ "$FAILURES" -eq 0 ]; then echo "all checks passed"; exit 0; fi
    echo "$FAILURES check(s) failed; logs in $LOG_DIR"
    exit 1
}
