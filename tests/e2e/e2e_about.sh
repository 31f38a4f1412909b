#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# "Acerca de..." opens the about box centred above the main window, with its
# marquee moving; any typed character closes it; the marquee has moved on at the
# next showing.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game

about_window() {
    local w
    if [ "$SESSION" = wayland ]; then
        [ -n "$(wl_client_area wl-about)" ] && { echo wl-about; return 0; }
        return 1
    fi
    for w in $(search_windows --onlyvisible --pid "$GAME_PID"); do
        [ "$w" != "$WIN" ] && { echo "$w"; return 0; }
    done
    return 1
}
# The about box is the topmost of the game's windows, or has the keyboard.
about_on_top() {
    if [ "$SESSION" = wayland ]; then
        [ "$(game_views | grep '^toplevel' | head -n 1 | grep -c "$TITLE")" -eq 0 ]
    else
        [ "$(search_windows --onlyvisible --pid "$GAME_PID" | tail -n 1)" = "$ABOUT" ] ||
            [ "$(xq xdotool getactivewindow)" = "$ABOUT" ]
    fi
}
marquee() {  # grab the marquee line of the about box into FILE
    read -r X Y < <(window_origin "$ABOUT"); read -r WIDTH HEIGHT < <(window_size "$ABOUT")
    screen_probe grab $((X + 4 + 40)) $((Y + 4 + 168)) 321 13 "$1"
}

# The about box is painted: its title "Cálculo mental" is written in yellow.
about_painted() {
    read -r X Y < <(window_origin "$ABOUT")
    [ "$(screen_probe count "$X" "$Y" 398 306 255 255 0)" -gt 500 ]
}
sized_398_by_306() { read -r WIDTH HEIGHT < <(window_size "$ABOUT"); test "$WIDTH" -eq 398 -a "$HEIGHT" -eq 306; }
centred() {
    read -r X Y < <(window_origin "$ABOUT"); read -r WIDTH HEIGHT < <(window_size "$ABOUT")
    test $((X + WIDTH / 2 - SCREEN_W / 2)) -le 20 -a $((SCREEN_W / 2 - X - WIDTH / 2)) -le 20 \
        -a $((Y + HEIGHT / 2 - SCREEN_H / 2)) -le 40 -a $((SCREEN_H / 2 - Y - HEIGHT / 2)) -le 40
}

click_at 72 456   # "Acerca de..."
wait_for "about box shown" '[ -n "$(about_window)" ]'
ABOUT=$(about_window)
check_soon "about box is 398 x 306" 5 sized_398_by_306 || echo "  (got ${WIDTH} x ${HEIGHT})"
# Under weston the compositor places windows.
if openbox_session; then check_soon "about box is centred" 5 centred || echo "  (at $X,$Y)"; fi
check_soon "about box is above the main window" 5 about_on_top
wait_for "about box painted" about_painted 10

marquee "$LOG_DIR/m1.png"
wait_for "marquee moves" '(marquee "$LOG_DIR/m2.png" && ! same_picture "$LOG_DIR/m1.png" "$LOG_DIR/m2.png")' 3

# Typed as a player types, to the window that has the focus. (Aimed at a window,
# xdotool decides afresh for the release: once the box has closed on the press,
# the release would go to the closed box as a made-up event, and the server would
# keep the key down and repeat it into the main window.)
wait_active "the about box has the focus" "$ABOUT"
# Delete types no character where the game was laid out: the box stays.
type_keys Delete
# Watched for half a second: the box may not close at any moment of it.
closed=""
for _ in $(seq 1 5); do [ -n "$(about_window)" ] || { closed=yes; break; }; sleep 0.1; done
check "Delete leaves the about box open" test -z "$closed"
type_keys a
wait_for "a typed key closes the about box" '[ -z "$(about_window)" ]' 5
check "the main window is still there" test -n "$(main_window)"

marquee_before=$LOG_DIR/m2.png
sleep 1
click_at 72 456
wait_for "about box shown again" '[ -n "$(about_window)" ]' || game_state
ABOUT=$(about_window)
wait_for "about box painted again" about_painted 10
marquee "$LOG_DIR/m3.png"
check "the marquee has moved on at the next showing" different_pictures "$marquee_before" "$LOG_DIR/m3.png"
type_keys Escape
wait_for "ESC closes the about box" '[ -z "$(about_window)" ]' 5

close_main_window
wait_game_exit "program exits"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
