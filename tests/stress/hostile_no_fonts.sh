#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Fonts missing. Without the game's own families (Liberation, Comic Neue) the
# desktop's other fonts stand in and the texts are still drawn; with no font
# at all the game still starts, plays and closes, if without words.
GAME=$1 PROBE=$2
source "$(dirname "$0")/hostile_lib.sh"
on_virtual_screen "$@"

# A fontconfig setup of our own, with its cache in the log folder.
font_config() {  # font_config FILE [DIR...]
    local file=$1 dir; shift
    {
        echo '<?xml version="1.0"?>'
        echo '<!DOCTYPE fontconfig SYSTEM "fonts.dtd">'
        echo '<fontconfig>'
        for dir in "$@"; do echo "  <dir>$dir</dir>"; done
        echo "  <cachedir>$LOG_DIR/fc-cache</cachedir>"
        echo '</fontconfig>'
    } >"$file"
}
grab_panel() { local ox oy; read -r ox oy < <(client_origin); "$PROBE" grab $((ox + 8)) $((oy + 384)) 577 94 "$1"; }
# The instructions line (Label8) is navy text on the marble.
navy_text() { count_colour 0 64 597 25 0 0 128 48; }

# 1. The game's own families are missing; DejaVu is all there is.
font_config "$LOG_DIR/dejavu.conf" /usr/share/fonts/truetype/dejavu
start_game FONTCONFIG_FILE="$LOG_DIR/dejavu.conf"
check "the window opens without the game's fonts" test -n "${WIN:-}"
navy=$(navy_text)
check "the instructions are drawn in a stand-in font ($navy navy pixels)" test "${navy:-0}" -gt 100
xdotool key --window "$WIN" Return
wait_for "a game starts" 'playfield_has_labels' 10 && pass "the operations are drawn and fall"
check "no crash reported" no_crash_in_log
close_game_expect_zero

# 2. No font at all.
font_config "$LOG_DIR/none.conf"
start_game FONTCONFIG_FILE="$LOG_DIR/none.conf"
check "the window opens without any font" test -n "${WIN:-}"
grab_panel "$LOG_DIR/panel-idle.png"
xdotool key --window "$WIN" Return
sleep 1
grab_panel "$LOG_DIR/panel-game.png"
check "ENTER starts a game (the control panel changed)" bash -c "! cmp -s '$LOG_DIR/panel-idle.png' '$LOG_DIR/panel-game.png'"
sleep 2
check "the game is still running" game_alive
check "no crash reported" no_crash_in_log
close_game_expect_zero
finish
