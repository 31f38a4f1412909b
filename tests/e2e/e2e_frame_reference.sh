#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up benchmark's frame reference draws with QPainter alone what the
# game's window shows at its first paint; it is only a fair floor while the two
# look the same. Both are grabbed from the same screen and compared pixel by
# pixel. The wave strip moves in both, each on its own clock, so its 14 rows
# may differ; nothing else may.
GAME=$1 PROBE=$2 REFERENCE=$3
source "$(dirname "$0")/lib.sh"
ensure_display "$@"

start_game
grab 0 0 597 481 "$LOG_DIR/game.png"
close_main_window
wait_game_exit "the game exits"

"$REFERENCE" >"$LOG_DIR/reference.log" 2>&1 &
REFERENCE_PID=$!
reference_window() { search_windows --onlyvisible --name '^bench-frame-reference$' | head -n 1; }
wait_for "the frame reference's window" '[ -n "$(reference_window)" ]' 30 || finish
reference_painted() { read -r RX RY < <(window_origin "$(reference_window)") && painted "$RX" "$RY"; }
wait_for "the frame reference painted" reference_painted 30
screen_probe grab "$RX" "$RY" 597 481 "$LOG_DIR/reference.png"
kill "$REFERENCE_PID"

WAVE="10 354 573 14"
outside_wave() {  # the patches that are not wholly inside the wave strip
    awk -v w="$WAVE" 'NR > 1 { split(w, s, " ");
        if (!($1 >= s[1] && $2 >= s[2] && $1 + $3 <= s[1] + s[3] && $2 + $4 <= s[2] + s[4])) print }'
}
patches=$(QT_QPA_PLATFORM=offscreen "$PROBE" diff "$LOG_DIR/game.png" "$LOG_DIR/reference.png" 0 2>/dev/null)
check "the probe compared the two frames" test -n "$patches"
others=$(printf '%s\n' "$patches" | outside_wave)
check "the frame reference shows what the game shows, the wave's phase aside (differing patches: ${others:-none})" \
    test -z "$others"
finish
