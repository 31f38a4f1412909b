#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The desktop cannot open web addresses: with no xdg-open (nor any browser) on
# the game's PATH, a click on the header banner shows nothing and starts
# nothing, and the game goes on. With an xdg-open that never returns, the
# click does not wait for it either.
GAME=$1 PROBE=$2
source "$(dirname "$0")/hostile_lib.sh"
on_virtual_screen "$@"

BANNER_X=304 BANNER_Y=37   # the middle of ImgCabecera

# 1. Nothing at all to open the address with.
EMPTY=$LOG_DIR/empty-path
mkdir -p "$EMPTY"
start_game PATH="$EMPTY" BROWSER= DEFAULT_BROWSER=
click_at $BANNER_X $BANNER_Y
wait_for "the game to try the address" 'grep -q "Unable to detect a web browser" "$LOG_DIR/game.log"' 5 &&
    pass "the click asked the desktop, which has nothing to open it with"
sleep 1
check "the game is still running" game_alive
check "nothing new is shown (windows: $(visible_windows_of_game))" test "$(visible_windows_of_game)" -eq 1
xdotool key --window "$WIN" Return
wait_for "ENTER starts a game after the click" 'playfield_has_labels' 10 && pass "the game goes on"
check "no crash reported" no_crash_in_log
close_game_expect_zero

# 2. An xdg-open that hangs: the game hands the address over and carries on.
FAKE=$LOG_DIR/hanging-path
mkdir -p "$FAKE"
cat >"$FAKE/xdg-open" <<SCRIPT
#!/bin/sh
echo "\$\$ \$*" >>"$LOG_DIR/opened"
exec /bin/sleep 60
SCRIPT
chmod +x "$FAKE/xdg-open"
start_game PATH="$FAKE" BROWSER= DEFAULT_BROWSER=
click_at $BANNER_X $BANNER_Y
wait_for "the address handed to xdg-open" '[ -s "$LOG_DIR/opened" ]' 10
check "the maker's address was asked for" grep -q "https://www.pasitel.example" "$LOG_DIR/opened"
xdotool key --window "$WIN" Return
wait_for "ENTER starts a game while xdg-open hangs" 'playfield_has_labels' 5 && pass "nothing blocks"
check "nothing new is shown (windows: $(visible_windows_of_game))" test "$(visible_windows_of_game)" -eq 1
close_game_expect_zero
read -r FAKE_PID _ <"$LOG_DIR/opened" && kill "$FAKE_PID" 2>/dev/null
finish
