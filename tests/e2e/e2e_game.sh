#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# A whole game played on the real executable: start, play, finish with ESC, drown,
# and close, checked on the screen as a player sees it. The game runs in the
# portable "C" locale of a bare machine, whatever the caller's.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_display "$@"
start_game LANG= LANGUAGE= LC_ALL= LC_CTYPE= LC_MESSAGES=

check "only the main window is shown" test "$(visible_windows_of_game)" -eq 1
sized() { read -r W H < <(client_size); test "$W" -eq 597 -a "$H" -eq 481; }
check_soon "client area is 597 x 481" 5 sized || echo "  (got ${W} x ${H})"
if openbox_session; then
    # The window manager's frame is centred, to the pixel. Under wine the game
    # centres the frame that Windows gives it, which wine sizes by its own
    # metrics while openbox draws another: their difference is allowed.
    SLACK=0
    [ "$SESSION" = wine ] && SLACK=8
    centred() {
        read -r X Y < <(client_origin)
        read -r FL FR FT FB < <(xprop -id "$WIN" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
        local off_x=$((X - FL - (SCREEN_W - W - FL - FR) / 2)) off_y=$((Y - FT - (SCREEN_H - H - FT - FB) / 2))
        test "${off_x#-}" -le "$SLACK" -a "${off_y#-}" -le "$SLACK"
    }
    check_soon "framed window is centred" 5 centred || echo "  (client at $X,$Y, frame $FL $FR $FT $FB)"
fi
check "title is exact" test "$(window_title "$WIN")" = "$TITLE"
if [ "$SESSION" != wayland ]; then
    # Window managers that read the legacy title get it right too.
    check "legacy title (WM_NAME) is exact" \
        test "$(xq xprop -id "$WIN" WM_NAME)" = "WM_NAME(STRING) = \"$TITLE\""
    # The icon comes just after the first paint; the window manager gets both sizes.
    # On Windows the task bar takes Windows' big and small sizes, which wine
    # hands on to the window manager.
    icon_sizes() { xq xprop -id "$WIN" _NET_WM_ICON 2>/dev/null | grep -o "Icon ([0-9]* x [0-9]*)" | tr '\n' ' '; }
    ICONS="Icon (32 x 32) Icon (64 x 64) "
    [ "$SESSION" = wine ] && ICONS="Icon (32 x 32) Icon (16 x 16) "
    wait_for "the window's icon" '[ "$(icon_sizes)" = "$ICONS" ]' 5 && pass "the window carries its icon"
fi

# The lower part of the control panel: buttons and settings, below the counters.
PANEL="8 412 577 66"
# Level "Experto" makes the columns fall fast enough for a short test.
grab $PANEL "$LOG_DIR/settings.png"
click_at 334 428
wait_for "\"Experto\" is chosen" \
    '! (grab $PANEL "$LOG_DIR/now.png" && same_picture "$LOG_DIR/settings.png" "$LOG_DIR/now.png")'
grab_settled $PANEL "$LOG_DIR/settings.png"
# The buttons "Comenzar (ENTER)" and "Acerca de...", as before any game.
BUTTONS="16 400 129 73"
grab $BUTTONS "$LOG_DIR/buttons.png"

type_keys Return
wait_for "settings replaced by the in-game buttons" \
    '! (grab $PANEL "$LOG_DIR/now.png" && same_picture "$LOG_DIR/settings.png" "$LOG_DIR/now.png")'

wait_change "operations fall into the playfield" 10 94 573 100 15
wait_change "operations go on falling" 10 94 573 200 5

grab 312 388 60 23 "$LOG_DIR/solved0.png"
for _ in 1 2 3; do type_keys 0 1 2 3 4 5 6 7 8 9; done
wait_for "typed answers are counted" \
    '! (grab 312 388 60 23 "$LOG_DIR/solved.png" && same_picture "$LOG_DIR/solved0.png" "$LOG_DIR/solved.png")'

type_keys Escape
wait_for "ESC brings the settings back" \
    'grab $BUTTONS "$LOG_DIR/now.png" && same_picture "$LOG_DIR/buttons.png" "$LOG_DIR/now.png"'
grab_settled $PANEL "$LOG_DIR/settings.png"

# A new game left to run ends under the water with the game-over picture.
type_keys Return
wait_for "game started again" \
    '! (grab $PANEL "$LOG_DIR/now.png" && same_picture "$LOG_DIR/settings.png" "$LOG_DIR/now.png")'
over_shown() { [ "$(count_colour 222 194 150 60 0 0 0 40)" -gt 2000 ]; }
wait_for "game over picture" over_shown 240
water_over_playfield() { [ "$(count_colour 10 94 573 8 0 0 255 10)" -gt 4000 ]; }
check_soon "water covers the playfield at game over" 5 water_over_playfield
wait_for "settings back after game over" \
    'grab $PANEL "$LOG_DIR/now.png" && same_picture "$LOG_DIR/settings.png" "$LOG_DIR/now.png"'

close_main_window
wait_game_exit "program exits when its window closes"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
