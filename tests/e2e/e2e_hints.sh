#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Resting the pointer on a control with a hint shows its yellow balloon within a
# second, its tail on the pointer and nothing but the balloon drawn around it; at
# mid-screen it lies above the pointer and to its right, and the main window stays
# active. A control without a hint shows none. Under native Wayland, where the
# screen's edges are unknown, every balloon lies inside the main window, also
# with the window dragged against the screen's right edge.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game

hint_window() {
    if [ "$SESSION" = wayland ]; then
        [ -n "$(wl_client_area wl-popup)" ] && echo wl-popup
    else
        search_windows --onlyvisible --name "^$1\$" | head -n 1
    fi
}
rest_on() {  # rest_on X Y: the pointer comes from outside the window and rests
    local ox oy; read -r ox oy < <(client_origin)
    pointer_to 5 5
    sleep 0.3
    PX=$((ox + $1)); PY=$((oy + $2))
    pointer_to "$PX" "$PY"
}
black_pixels() {  # black pixels on the screen within 250 x 100 pixels of the pointer
    local x=$((PX > 250 ? PX - 250 : 0)) y=$((PY > 100 ? PY - 100 : 0))
    screen_probe count "$x" "$y" 500 200 0 0 0 40
}
tail_at_pointer() {  # the tip of one of the four tails is on the pointer
    { [ "$X" -eq "$PX" ] || [ $((X + WIDTH - 16)) -eq "$PX" ]; } &&
        { [ $((Y + HEIGHT)) -eq $((PY - 5)) ] || [ "$Y" -eq $((PY + 15)) ]; }
}
inside() {  # inside X1 Y1 X2 Y2: the balloon lies wholly within that rectangle
    [ "$X" -ge "$1" ] && [ "$Y" -ge "$2" ] && [ $((X + WIDTH)) -le "$3" ] && [ $((Y + HEIGHT)) -le "$4" ]
}
# The balloon's place and size: X Y WIDTH HEIGHT, read afresh.
placed() { read -r X Y < <(window_origin "$BALLOON"); read -r WIDTH HEIGHT < <(window_size "$BALLOON"); }
up_right_of_pointer() { placed && test "$X" -eq "$PX" -a $((Y + HEIGHT)) -eq $((PY - 5)); }
tail_placed_at_pointer() { placed && tail_at_pointer; }
yellow() { placed && [ "$(screen_probe count "$X" "$Y" "$WIDTH" "$HEIGHT" 255 255 0)" -gt 100 ]; }
balloon_checks() {  # balloon_checks TEXT [up-right|any]
    local text=$1 where=${2:-up-right} with after cx1 cy1 cx2 cy2
    wait_for "balloon \"$text\" shown within a second" '[ -n "$(hint_window "$text")" ]' 1 || return
    BALLOON=$(hint_window "$text")
    if [ "$where" = up-right ]; then
        check_soon "\"$text\" balloon lies above the pointer and to its right" 2 up_right_of_pointer
    else
        check_soon "\"$text\" balloon has its tail on the pointer" 2 tail_placed_at_pointer
    fi
    # Shown is not yet painted: the balloon paints its yellow a moment later.
    check_soon "\"$text\" balloon is yellow" 5 yellow
    if [ "$SESSION" = wayland ]; then
        read -r cx1 cy1 cx2 cy2 < <(wl_client_area wl-main)
        check "\"$text\" balloon lies inside the main window" inside "$cx1" "$cy1" "$cx2" "$cy2"
        check "\"$text\" balloon lies on the screen" inside 0 0 "$SCREEN_W" "$SCREEN_H"
    fi
    [ "$SESSION" = x11 ] &&
        check "main window stays active with \"$text\" shown" test "$(xdotool getactivewindow)" = "$WIN"
    # Beneath the balloon lies what lay there before: it adds its outline and
    # no black box, which a capture of the screen gone wrong would leave.
    with=$(black_pixels)
    wait_for "balloon \"$text\" hides" '[ -z "$(hint_window "$text")" ]' 5
    # A compositor may show the hidden balloon for a while yet.
    wait_for "the hidden \"$text\" balloon leaves the screen" \
        '[ "$(screen_probe count "$X" "$Y" "$WIDTH" "$HEIGHT" 255 255 0)" -le 100 ]' 3
    after=$(black_pixels)
    check "\"$text\" balloon adds no black box (black pixels $after, with the balloon $with, size ${WIDTH}x${HEIGHT})" \
        test $((with - after)) -le $((2 * (WIDTH + HEIGHT)))
}

rest_on 72 456
balloon_checks "Autor, web..."
rest_on 300 30
if [ "$SESSION" = wayland ]; then
    balloon_checks "Visita nuestro sitio WEB" any
else
    balloon_checks "Visita nuestro sitio WEB"
fi

rest_on 72 416   # "Comenzar (ENTER)" has no hint
# Watched for a second and a half, more than a balloon takes to show: none
# may appear at any moment of it.
no_balloon() { test -z "$(hint_window "Autor, web...")$(hint_window "Visita nuestro sitio WEB")"; }
shown=""
for _ in $(seq 1 15); do no_balloon || { shown=yes; break; }; sleep 0.1; done
check "a control without a hint shows no balloon" test -z "$shown"

# In a game, the play and pause buttons show theirs.
press_and_wait_change "ENTER shows the play and pause buttons" 8 412 577 66 Return
rest_on 40 456
balloon_checks "Play"
rest_on 104 456
balloon_checks "Pausa"

if [ "$SESSION" = wayland ]; then
    # Dragged by its title bar against the screen's right edge, the window keeps
    # the banner's balloon in sight.
    read -r x1 y1 x2 y2 < <(main_view)
    pointer_to $((x1 + 300)) $((y1 + 15))
    xdotool mousedown 1
    steps=$(((SCREEN_W - x2) / 10))
    for _ in $(seq 1 "$steps"); do xdotool mousemove_relative --sync 10 0; sleep 0.02; done
    xdotool mousemove_relative --sync $((SCREEN_W - x2 - steps * 10)) 0
    xdotool mouseup 1
    against_right_edge() { read -r x1 y1 x2 y2 < <(main_view); test "$x2" -eq "$SCREEN_W"; }
    check_soon "the window lies against the screen's right edge" 5 against_right_edge
    rest_on 500 30
    balloon_checks "Visita nuestro sitio WEB" any
fi
finish
