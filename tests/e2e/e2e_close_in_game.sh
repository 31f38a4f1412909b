#!/usr/bin/env bash
# Closing the window in the middle of a game abandons it without a question.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game
type_keys Return
sleep 1
wmctrl -c "$TITLE"
wait_for "program exits at once" '! kill -0 "$GAME_PID" 2>/dev/null' 5
wait "$GAME_PID"; code=$?
GAME_PID=""
check "exit code is 0 (got $code)" test "$code" -eq 0
finish
