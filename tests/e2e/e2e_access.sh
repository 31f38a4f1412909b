#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The game read and played through AT-SPI, as a screen reader does: on a D-Bus
# session of its own, with the desktop's accessibility switched on the way a
# screen reader's start switches it on, before the game starts.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_private_bus "$@"
ensure_display "$@"
start_accessibility

start_game
if /usr/bin/python3 "$(dirname "$0")/access_reader.py"; then
    pass "the game reads and plays through AT-SPI"
else
    fail "through AT-SPI (see the lines above)"
fi

close_main_window
wait_game_exit "program exits when its window closes"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
