# SPDX-License-Identifier: GPL-3.0-or-later

# Shared steps of the whole-program tests: they run the real game on a virtual X
# screen and drive it with xdotool, as a player would. Sourced by the e2e_*.sh
# scripts; expects GAME and PROBE to name the executables.
#
# CALCULO_E2E_SESSION picks the desktop the game runs on:
#   x11       (default) the virtual X screen with a small window manager (openbox);
#   wayland   the Wayland compositor weston, shown on that X screen, with the game
#             on Qt's native Wayland platform;
#   xwayland  the same compositor with its X server, XWayland, and the game started
#             as on a Wayland desktop, choosing its platform itself;
#   wine      GAME is the Windows game (calculo.exe), run by wine on the X screen
#             with openbox, in a wine prefix of the test's own.
# Under weston, keys and clicks sent to the X screen reach the compositor's clients
# as real input; the compositor tells where its windows are (weston-debug).
set -u

TITLE="Entrena tu mente con Numerilla: Cálculo mental."
SCREEN_W=1280
SCREEN_H=1024
SESSION=${CALCULO_E2E_SESSION:-x11}
LOG_DIR=${LOG_DIR:-$(mktemp -d)}
GAME_PID=""
FAILURES=0
WM_PID=""
# What the test started beside the game (the accessibility bus, a screen
# reader), ended with the session.
HELPER_PIDS=""
# The tools read window titles in a UTF-8 locale whatever the caller's; the
# game keeps the caller's locale.
TOOLS_LOCALE=C.UTF-8
QUERY_DISPLAY=${DISPLAY:-}

fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
# True where the game's windows are plain X windows framed by openbox.
openbox_session() { [ "$SESSION" = x11 ] || [ "$SESSION" = wine ]; }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }
# check_soon WHAT SECONDS COMMAND...: a check of a state the game reaches a moment
# after it is asked to (a window placed, a picture painted): COMMAND is polled
# until it holds, and fails the check when SECONDS run out.
check_soon() {
    local what=$1 limit=$2
    shift 2
    wait_for "$what" "$(printf '%q ' "$@")" "$limit" && pass "$what"
}

# Runs the rest of the script inside Xvfb, with the session's window manager or
# compositor, unless it is already there.
ensure_display() {
    if [ -z "${CALCULO_E2E_INNER:-}" ]; then
        export CALCULO_E2E_INNER=1
        exec xvfb-run -a -s "-screen 0 ${SCREEN_W}x${SCREEN_H}x24 -noreset" bash "$0" "$@"
    fi
    trap 'stop_session' EXIT
    case "$SESSION" in
        x11) start_openbox ;;
        wine) start_openbox; start_wine ;;
        wayland) start_weston ;;
        xwayland) start_weston --xwayland ;;
        *) echo "unknown CALCULO_E2E_SESSION: $SESSION"; exit 2 ;;
    esac
}

# Runs the whole script on a D-Bus session of its own, as the desktop's
# accessibility needs one: call before anything else.
ensure_private_bus() {
    if [ -z "${CALCULO_A11Y_BUS:-}" ]; then
        export CALCULO_A11Y_BUS=1
        exec dbus-run-session -- bash "$0" "$@"
    fi
}

# Starts the accessibility bus on that session and switches the desktop's
# accessibility on the way a screen reader's start switches it on, before the
# game starts.
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$LOG_DIR/at-spi.log" 2>&1 &
    HELPER_PIDS="$HELPER_PIDS $!"
    wait_for "the accessibility bus" 'bus_has org.a11y.Bus' 10 || finish
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
        >/dev/null || fail "accessibility could not be switched on"
}
bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}

stop_session() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null
    [ "$SESSION" = wine ] && wineserver -k 2>/dev/null
    [ -n "$HELPER_PIDS" ] && kill $HELPER_PIDS 2>/dev/null
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
    return 0
}

start_openbox() {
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
}

# A wine prefix of the test's own, made before the game starts (making it
# shows a window of wine's own); no prompts for wine's .NET and HTML engines.
start_wine() {
    command -v wine >/dev/null || { fail "wine is not installed (scripts/setup.sh installs it)"; finish; }
    export WINEPREFIX="$LOG_DIR/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine wineboot --init >"$LOG_DIR/wineboot.log" 2>&1 || { fail "wine could not make its prefix"; finish; }
    wineserver -w
}

# weston on the X screen, filling it, with a socket and a runtime directory of its
# own; it never blanks the screen for idleness. With --xwayland it also serves an
# X display of its own, which QUERY_DISPLAY then names.
start_weston() {
    command -v weston >/dev/null || { fail "weston is not installed (scripts/setup.sh installs it)"; finish; }
    export XDG_RUNTIME_DIR="$LOG_DIR/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    WL_SOCKET="calculo-e2e-$$"
    weston --backend=x11-backend.so --socket="$WL_SOCKET" --width="$SCREEN_W" --height="$SCREEN_H" \
        --idle-time=0 --debug "$@" >"$LOG_DIR/weston.log" 2>&1 &
    WM_PID=$!
    wait_for "weston's desktop shell" 'scene | grep -q "panel for output"' 30 || { cat "$LOG_DIR/weston.log"; finish; }
    if [ "${1:-}" = "--xwayland" ]; then
        wait_for "XWayland's display" 'grep -q "xserver listening on display" "$LOG_DIR/weston.log"' 10 || finish
        QUERY_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$LOG_DIR/weston.log" | head -n 1)
    fi
}

# What weston shows, from the top down (weston-debug's scene graph).
scene() { WAYLAND_DISPLAY="$WL_SOCKET" timeout 10 weston-debug scene-graph 2>/dev/null; }

# The game's own views under native Wayland, topmost first, one a line:
# KIND X1 Y1 X2 Y2 CX1 CY1 CX2 CY2 TITLE, where KIND is toplevel or popup, X1..Y2
# the surface on the screen (right and bottom exclusive) and CX1..CY2 the part
# that Qt declares opaque: a window's client area.
game_views() {
    scene | awk -v pid="$GAME_PID" -v q="'" '
        function nums(line, out,   n, t) {
            n = 0; t = line
            while (match(t, /-?[0-9]+/)) { out[++n] = substr(t, RSTART, RLENGTH); t = substr(t, RSTART + RLENGTH) }
            return n
        }
        function flush() { if (kind != "") print kind, p[1], p[2], p[3], p[4], o[1], o[2], o[3], o[4], title; kind = "" }
        /^\tView [0-9]+ \(role / {
            flush()
            if (index($0, "PID " pid ",") == 0) next
            if ($0 ~ /role xdg_toplevel/) kind = "toplevel"; else if ($0 ~ /role xdg_popup/) kind = "popup"; else next
            title = ""
            i = index($0, "top-level window " q)
            if (i > 0) { title = substr($0, i + 18); title = substr(title, 1, index(title, q " of ") - 1) }
            split("", p); split("", o)
            next
        }
        kind != "" && /position:/ { nums($0, p); for (k = 1; k <= 4; k++) o[k] = p[k] }
        kind != "" && /opaque: \(/ { nums($0, o) }
        END { flush() }'
}
# game_view KIND [TITLE]: the topmost such view, without its kind.
game_view() {
    game_views | awk -v kind="$1" -v title="${2-}" '$1 == kind && (title == "" || index($0, title) > 0) { $1 = ""; sub(/^ /, ""); print; exit }'
}

# Runs an X client on the display where the game's windows are (XWayland's under
# that session), in a UTF-8 locale.
xq() { DISPLAY="$QUERY_DISPLAY" LC_ALL="$TOOLS_LOCALE" "$@"; }

# start_game [VAR=VALUE ...]: the game, with those variables added to its
# environment (or, written VAR=, removed from it), on the session's platform.
start_game() {
    local unsets=() assignments=(SDL_AUDIODRIVER=dummy) a
    case "$SESSION" in
        wayland) unsets=(-u DISPLAY); assignments+=(QT_QPA_PLATFORM=wayland "WAYLAND_DISPLAY=$WL_SOCKET") ;;
        xwayland) unsets=(-u QT_QPA_PLATFORM); assignments+=("DISPLAY=$QUERY_DISPLAY" "WAYLAND_DISPLAY=$WL_SOCKET" XDG_SESSION_TYPE=wayland) ;;
    esac
    for a in "$@"; do
        if [ "${a#*=}" = "" ]; then unsets+=(-u "${a%=}"); else assignments+=("$a"); fi
    done
    local run=("$GAME")
    # Windows has no C locale: titles are Unicode. Wine writes them to X in
    # its own Unix locale, which must therefore be a UTF-8 one, whatever the
    # caller's.
    [ "$SESSION" = wine ] && run=(env LC_ALL=C.UTF-8 wine "$GAME")
    env "${unsets[@]}" "${assignments[@]}" "${run[@]}" >"$LOG_DIR/game.log" 2>&1 &
    GAME_PID=$!
    # Without its window nothing else can be checked. (How fast it comes is the
    # start-up benchmark's business; here a loaded machine only must not fail.)
    wait_for "main window mapped" '[ -n "$(main_window)" ]' 30 || { game_state; finish; }
    WIN=$(main_window)
    openbox_session && { xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true; }
    sleep 0.5
    # Mapped is not yet painted: the checks that follow read the screen.
    wait_for "main window painted" 'painted $(client_origin)' 30 || { game_state; finish; }
}
# painted X Y: the game's face (597 x 481, the game's window or the start-up
# benchmark's frame reference) is on the screen at X,Y: its grey control panel
# and its aqua playfield are there.
painted() {
    [ "$(screen_probe count "$1" "$2" 597 481 192 192 192)" -gt 30000 ] 2>/dev/null &&
        [ "$(screen_probe count "$1" "$2" 597 481 0 255 255)" -gt 100000 ] 2>/dev/null
}

# xdotool search ARGS…, asked again when a window vanished while it walked the
# tree (the window manager drops a frame each time a window closes, and xdotool
# then stops with BadWindow and prints nothing); the error goes to the log.
search_windows() {
    local found attempt
    for attempt in 1 2 3 4 5; do
        if found=$(xq xdotool search "$@" 2>"$LOG_DIR/search.err"); then
            printf '%s\n' "$found"
            return 0
        fi
        grep -q "X Error" "$LOG_DIR/search.err" || return 1
        cat "$LOG_DIR/search.err" >>"$LOG_DIR/xdotool.log"
    done
    return 1
}
# Windows are X window ids, or under native Wayland the names wl-main, wl-about
# and wl-popup for the game's main window, its other window and its pop-up.
main_window() {
    if [ "$SESSION" = wayland ]; then
        [ -n "$(game_view toplevel "$TITLE")" ] && echo wl-main
    else
        search_windows --onlyvisible --name "^${TITLE}\$" | head -n 1
    fi
}
visible_windows_of_game() {
    if [ "$SESSION" = wayland ]; then game_views | grep -c '^toplevel'; else search_windows --onlyvisible --pid "$GAME_PID" | wc -l; fi
}
window_title() {
    if [ "$SESSION" = wayland ]; then game_view toplevel "$TITLE" | cut -d' ' -f9-; else xq xdotool getwindowname "$1"; fi
}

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
    case "$1" in wl-*) wl_client_area "$1" | awk '{print $1, $2}'; return ;; esac
    xq xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}
window_size() {
    [ -n "$1" ] || return 1
    case "$1" in wl-*) wl_client_area "$1" | awk '{print $3 - $1, $4 - $2}'; return ;; esac
    xq xwininfo -id "$1" | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}'
}
# wl_client_area wl-main|wl-about|wl-popup: X1 Y1 X2 Y2 of the client area (a
# pop-up has no frame: all of it).
wl_client_area() {
    case "$1" in
        wl-main) game_view toplevel "$TITLE" | awk '{print $5, $6, $7, $8}' ;;
        wl-about) game_views | awk -v t="$TITLE" '$1 == "toplevel" && index($0, t) == 0 {print $6, $7, $8, $9; exit}' ;;
        wl-popup) game_view popup | awk '{print $1, $2, $3, $4}' ;;
    esac
}
# The view of the main window on the screen, frame included: X1 Y1 X2 Y2.
main_view() { game_view toplevel "$TITLE" | awk '{print $1, $2, $3, $4}'; }
client_origin() { window_origin "$WIN"; }
client_size() { window_size "$WIN"; }

# Screen-grab of a rectangle of the main window's client area (window coordinates).
# The probe reads the X screen, which under weston shows what the compositor shows.
screen_probe() { env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$PROBE" "$@" 2>>"$LOG_DIR/probe.log"; }
grab() {  # grab X Y W H FILE
    local ox oy; read -r ox oy < <(client_origin)
    screen_probe grab $((ox + $1)) $((oy + $2)) "$3" "$4" "$5"
}
count_colour() {  # count_colour X Y W H R G B [TOL]
    local ox oy; read -r ox oy < <(client_origin)
    screen_probe count $((ox + $1)) $((oy + $2)) "$3" "$4" "$5" "$6" "$7" "${8:-0}"
}
# wait_change WHAT X Y W H [SECONDS]: waits until that part of the window differs
# from how it looked when the wait began.
wait_change() {
    local what=$1 before="$LOG_DIR/before.png"
    shift
    grab "$1" "$2" "$3" "$4" "$before"
    wait_for "$what" "! (grab $1 $2 $3 $4 \"\$LOG_DIR/now.png\" && same_picture \"$before\" \"\$LOG_DIR/now.png\")" "${5:-10}"
}
# grab_settled X Y W H FILE: a grab of that part of the window once it has
# stopped changing (two grabs 0.2 s apart alike), for a later comparison.
grab_settled() {
    local previous="$LOG_DIR/settling.png"
    grab "$1" "$2" "$3" "$4" "$previous"
    wait_for "the screen settles at $1 $2 $3 $4" \
        "sleep 0.2; grab $1 $2 $3 $4 \"$5\" && same_picture \"$5\" \"$previous\" || { cp \"$5\" \"$previous\"; false; }" 5
}
# press_and_wait_change WHAT X Y W H KEY...: types the keys and waits until that
# part of the window differs from how it looked just before.
press_and_wait_change() {
    local what=$1 before="$LOG_DIR/before.png"
    grab "$2" "$3" "$4" "$5" "$before"
    type_keys "${@:6}"
    wait_for "$what" "! (grab $2 $3 $4 $5 \"\$LOG_DIR/now.png\" && same_picture \"$before\" \"\$LOG_DIR/now.png\")" 10
}
same_picture() { cmp -s "$1" "$2"; }
different_pictures() { ! cmp -s "$1" "$2"; }

type_keys() { xdotool key --delay 60 "$@"; }
# pointer_to X Y (screen coordinates). weston moves its pointer by the X pointer's
# motion, held inside its screen: from the far corner to the near one first, the
# X pointer and weston's start out at the same place.
pointer_to() {
    if ! openbox_session; then
        xdotool mousemove --sync $((SCREEN_W - 1)) $((SCREEN_H - 1))
        xdotool mousemove --sync 0 0
    fi
    xdotool mousemove --sync "$1" "$2"
}
click_at() {  # click_at X Y (window coordinates)
    local ox oy; read -r ox oy < <(client_origin)
    pointer_to $((ox + $1)) $((oy + $2))
    xdotool click 1
}
# Closes the main window as a player does: the window manager's close command
# under X11, the close button of the title bar under weston (Qt draws it under
# native Wayland, 17 pixels from the frame's right and 15 from its top; weston
# draws it for XWayland's windows, 14 pixels right of and above the client
# area's top-right corner).
close_main_window() {
    local x1 y1 x2 y2
    case "$SESSION" in
        x11 | wine) wmctrl -c "$TITLE" ;;
        wayland) read -r x1 y1 x2 y2 < <(main_view); pointer_to $((x2 - 17)) $((y1 + 15)); xdotool click 1 ;;
        xwayland)
            # weston goes on showing an X window for a second or so after it
            # closed; one left above the title bar would take the click.
            wait_for "weston shows only the main window" '[ "$(scene | grep -c "top-level window")" -eq 1 ]' 5
            read -r x1 y1 < <(client_origin); pointer_to $((x1 + 597 - 14)) $((y1 - 14)); xdotool click 1 ;;
    esac
}
# Waits until WINDOW has the keyboard, where the session can tell; weston gives
# it to a window as it appears.
wait_active() {  # wait_active WHAT WINDOW
    if openbox_session; then
        ACTIVE_WANTED=$2
        wait_for "$1" '[ "$(xdotool getactivewindow 2>/dev/null)" = "$ACTIVE_WANTED" ]' 5
    else
        sleep 0.5
    fi
}

# What the game is doing, for the log: its windows and where its threads are.
game_state() {
    echo "game $GAME_PID in session $SESSION; its windows:"
    local w t
    if [ "$SESSION" = wayland ]; then
        game_views | sed 's/^/  /'
    else
        for w in $(search_windows --pid "$GAME_PID"); do
            echo "  $w $(xq xwininfo -id "$w" 2>/dev/null | awk '/Map State/ {m=$NF} /-geometry/ {g=$NF} END {print m, g}')\"$(xq xdotool getwindowname "$w" 2>/dev/null)\""
        done
        echo "  active window: $(xq xdotool getactivewindow 2>/dev/null)"
    fi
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
