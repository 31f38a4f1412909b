#!/usr/bin/env bash
# Resting the pointer on a control with a hint shows its yellow balloon within a
# second, above the pointer and to its right at mid-screen, while the main window
# stays active; a control without a hint shows none.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game

hint_window() { search_windows --onlyvisible --name "^$1\$" | head -n 1; }
rest_on() {  # rest_on X Y: the pointer comes from outside the window and rests
    local ox oy; read -r ox oy < <(client_origin)
    xdotool mousemove --sync 5 5
    sleep 0.3
    xdotool mousemove --sync $((ox + $1)) $((oy + $2))
    PX=$((ox + $1)); PY=$((oy + $2))
}
balloon_checks() {  # balloon_checks TEXT
    local text=$1 h
    wait_for "balloon \"$text\" shown within a second" '[ -n "$(hint_window "$text")" ]' 1 || return
    h=$(hint_window "$text")
    read -r X Y < <(window_origin "$h"); read -r WIDTH HEIGHT < <(window_size "$h")
    check "\"$text\" balloon lies above the pointer and to its right" \
        test "$X" -eq "$PX" -a $((Y + HEIGHT)) -eq $((PY - 5))
    check "\"$text\" balloon is yellow" \
        test "$("$PROBE" count "$X" "$Y" "$WIDTH" "$HEIGHT" 255 255 0)" -gt 100
    check "main window stays active with \"$text\" shown" test "$(xdotool getactivewindow)" = "$WIN"
}

rest_on 72 456
balloon_checks "Autor, web..."
rest_on 300 30
balloon_checks "Visita nuestro sitio WEB"

rest_on 72 416   # "Comenzar (ENTER)" has no hint
sleep 1.5
check "a control without a hint shows no balloon" \
    test -z "$(hint_window "Autor, web...")$(hint_window "Visita nuestro sitio WEB")"

type_keys Return   # in a game, the play and pause buttons show theirs
sleep 0.5
rest_on 40 456
balloon_checks "Play"
rest_on 104 456
balloon_checks "Pausa"
finish
