#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The game played by ear: the screen reader Orca runs on the desktop, as a blind
# player's does, and the player hears the operations, types their results and
# follows what Orca says of hits, losses, pause, play and the end of the game.
# Orca writes every line it speaks to its debug file; no speech synthesiser is
# needed.
GAME=$1 PROBE=$2
source "$(dirname "$0")/lib.sh"
ensure_private_bus "$@"
ensure_display "$@"
start_accessibility

# Orca as a new user's: its own settings folder, in a home of its own.
# Orca writes its debug file in blocks, so a line it has spoken could wait there
# for more to come; a user's customization, which Orca loads as it starts,
# has it write each line as it goes.
ORCA_HOME="$LOG_DIR/home"
mkdir -p "$ORCA_HOME/orca"
cat >"$ORCA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
PY
SPEECH="$LOG_DIR/orca-debug.log"
HOME="$ORCA_HOME" XDG_CONFIG_HOME="$ORCA_HOME/.config" XDG_DATA_HOME="$ORCA_HOME/.local/share" \
    orca -u "$ORCA_HOME/orca" --debug-file "$SPEECH" >"$LOG_DIR/orca.log" 2>&1 &
HELPER_PIDS="$HELPER_PIDS $!"
wait_for "Orca speaks" 'grep -qa "SPEECH OUTPUT: .Screen reader on" "$SPEECH" 2>/dev/null' 30 ||
    { cat "$LOG_DIR/orca.log"; finish; }

start_game
if /usr/bin/python3 "$(dirname "$0")/orca_player.py" "$SPEECH"; then
    pass "the game is played from what Orca says"
else
    fail "by ear (see the lines above; what Orca said: grep 'SPEECH OUTPUT' $SPEECH)"
fi

close_main_window
wait_game_exit "program exits when its window closes"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
