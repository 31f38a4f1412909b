#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The window's frame under weston. Under native Wayland Qt draws the title bar
# itself, with minimise, maximise and close buttons whatever the window asks
# for; and the compositor may maximise any window or show it full screen
# (Super+Shift+M, Super+Shift+F). None of this may end the game or change its
# content from 597 x 481; ENTER then starts a game, and nothing is written on
# stderr.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game

content_kept() {  # content_kept WHAT: the game runs on, its content 597 x 481
    local w h
    sleep 1
    read -r w h < <(client_size)
    check "after $1 the game runs on with its content 597 x 481 (got ${w:-none} x ${h:-none})" \
        test -n "$w" -a "${w:-0}" -eq 597 -a "${h:-0}" -eq 481 -a -n "$(main_window)"
    kill -0 "$GAME_PID" 2>/dev/null || { game_state; finish; }
}
title_bar_at() {  # title_bar_at DX: the pointer on the title bar, DX from the frame's right
    local x1 y1 x2 y2
    read -r x1 y1 x2 y2 < <(main_view)
    pointer_to $((x2 - $1)) $((y1 + 15))
}

if [ "$SESSION" = wayland ]; then
    title_bar_at 40; xdotool click 1
    content_kept "a click on the maximise button"
    title_bar_at 300; xdotool click --repeat 2 --delay 80 1
    content_kept "a double click on the title bar"
    title_bar_at 63; xdotool click 1
    sleep 0.5
    # weston brings a minimised window back through its window switcher.
    xdotool keydown super key Tab keyup super
    content_kept "a click on the minimise button and the window switcher"
fi
read -r cx cy < <(client_origin)
pointer_to $((cx + 300)) $((cy + 200))
xdotool key super+shift+m
content_kept "the compositor maximised it"
xdotool key super+shift+f
content_kept "the compositor showed it full screen"

PANEL="8 412 577 66"
grab $PANEL "$LOG_DIR/settings.png"
type_keys Return
wait_for "ENTER starts a game" \
    '! (grab $PANEL "$LOG_DIR/now.png" && same_picture "$LOG_DIR/settings.png" "$LOG_DIR/now.png")'
check "nothing was written on stderr" test ! -s "$LOG_DIR/game.log"
[ -s "$LOG_DIR/game.log" ] && head -n 5 "$LOG_DIR/game.log"

close_main_window
wait_game_exit "the close button closes the game"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
