#!/usr/bin/env bash
# "Acerca de..." opens the about box centred above the main window, with its
# marquee moving; any typed character closes it; the marquee has moved on at the
# next showing.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game

about_window() {
    local w
    for w in $(search_windows --onlyvisible --pid "$GAME_PID"); do
        [ "$w" != "$WIN" ] && { echo "$w"; return 0; }
    done
    return 1
}
marquee() {  # grab the marquee line of the about box into FILE
    read -r X Y < <(window_origin "$ABOUT"); read -r WIDTH HEIGHT < <(window_size "$ABOUT")
    "$PROBE" grab $((X + 4 + 40)) $((Y + 4 + 168)) 321 13 "$1"
}

click_at 72 456   # "Acerca de..."
wait_for "about box shown" '[ -n "$(about_window)" ]'
ABOUT=$(about_window)
read -r X Y < <(window_origin "$ABOUT"); read -r WIDTH HEIGHT < <(window_size "$ABOUT")
check "about box is 398 x 306 (got ${WIDTH} x ${HEIGHT})" test "$WIDTH" -eq 398 -a "$HEIGHT" -eq 306
check "about box is centred (at $X,$Y)" \
    test $((X + WIDTH / 2 - SCREEN_W / 2)) -le 20 -a $((SCREEN_W / 2 - X - WIDTH / 2)) -le 20 \
         -a $((Y + HEIGHT / 2 - SCREEN_H / 2)) -le 40 -a $((SCREEN_H / 2 - Y - HEIGHT / 2)) -le 40
check "about box is above the main window" \
    test "$(search_windows --onlyvisible --pid "$GAME_PID" | tail -n 1)" = "$ABOUT" -o \
         "$(xdotool getactivewindow)" = "$ABOUT"

marquee "$LOG_DIR/m1.png"
wait_for "marquee moves" '(marquee "$LOG_DIR/m2.png" && ! same_picture "$LOG_DIR/m1.png" "$LOG_DIR/m2.png")' 3

# Typed as a player types, to the window that has the focus. (Aimed at a window,
# xdotool decides afresh for the release: once the box has closed on the press,
# the release would go to the closed box as a made-up event, and the server would
# keep the key down and repeat it into the main window.)
wait_for "the about box has the focus" '[ "$(xdotool getactivewindow 2>/dev/null)" = "$ABOUT" ]' 5
type_keys a
wait_for "a typed key closes the about box" '[ -z "$(about_window)" ]' 5
check "the main window is still there" test -n "$(main_window)"

marquee_before=$LOG_DIR/m2.png
sleep 1
click_at 72 456
wait_for "about box shown again" '[ -n "$(about_window)" ]' || game_state
ABOUT=$(about_window)
marquee "$LOG_DIR/m3.png"
check "the marquee has moved on at the next showing" different_pictures "$marquee_before" "$LOG_DIR/m3.png"
type_keys Escape
wait_for "ESC closes the about box" '[ -z "$(about_window)" ]' 5

wmctrl -c "$TITLE"
wait_game_exit "program exits"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
