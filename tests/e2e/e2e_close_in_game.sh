#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Closing the window in the middle of a game abandons it without a question.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game
press_and_wait_change "ENTER starts a game" 8 412 577 66 Return
close_main_window
wait_game_exit "program exits at once" 5
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
