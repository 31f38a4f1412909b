#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The game played by ear, as a blind player hears it: the screen reader Orca runs
# on the desktop and speaks through speech-dispatcher and espeak-ng in real time,
# in Spanish, into a silent sound server. What the player hears is read from
# speech-dispatcher's own log: each line as its synthesizer gets it, and when it
# began and ended or was stopped (Orca stops all speech at every key). The player
# by ear is then matched against the same player reading the screen
# (by_ear.py). Argument 3, when given, is how long each game lasts in seconds.
GAME=$1 PROBE=$2 SECONDS_A_GAME=${3:-90}
source "$(dirname "$0")/lib.sh"
ensure_private_bus "$@"
ensure_display "$@"

# A runtime folder, a locale and a sound server of the test's own: speech-dispatcher
# speaks only in a locale that exists, and only to a sound server.
export XDG_RUNTIME_DIR="$LOG_DIR/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
mkdir -p "$LOG_DIR/locale"
localedef -i es_ES -f UTF-8 "$LOG_DIR/locale/es_ES.UTF-8" 2>"$LOG_DIR/localedef.log" ||
    { cat "$LOG_DIR/localedef.log"; fail "the locale es_ES.UTF-8 cannot be made (package locales)"; finish; }
pulseaudio -n --daemonize=no --exit-idle-time=-1 --log-target=stderr \
    -L module-null-sink -L module-native-protocol-unix -L module-always-sink \
    >"$LOG_DIR/pulseaudio.log" 2>&1 &
HELPER_PIDS="$HELPER_PIDS $!"
wait_for "the sound server" '[ -S "$XDG_RUNTIME_DIR/pulse/native" ]' 10 || finish
start_accessibility

# Orca as a new Spanish-speaking user's, in a home of its own; speech-dispatcher,
# which Orca starts, logs every line it speaks there.
ORCA_HOME="$LOG_DIR/home"
SPEECHD_LOG="$LOG_DIR/speech-dispatcher"
mkdir -p "$ORCA_HOME/orca" "$ORCA_HOME/.config/speech-dispatcher" "$SPEECHD_LOG"
sed -e 's/^[# ]*LogLevel .*/LogLevel 5/' \
    -e "s|^[# ]*LogDir .*|LogDir \"$SPEECHD_LOG\"|" \
    -e 's/^[# ]*AudioOutputMethod .*/AudioOutputMethod "pulse"/' \
    /etc/speech-dispatcher/speechd.conf >"$ORCA_HOME/.config/speech-dispatcher/speechd.conf"
# Orca writes its debug file in blocks; a user's customization, which Orca loads as
# it starts, has it write each line as it goes.
cat >"$ORCA_HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)
PY
# Orca runs once a machine's user: another Orca (a desktop's, another test's)
# would make this one refuse to start.
pgrep -u "$(id -u)" -x orca >/dev/null && { fail "another Orca runs for this user; this test needs its own"; finish; }
AS_THE_USER=(env -u LC_ALL HOME="$ORCA_HOME" XDG_CONFIG_HOME="$ORCA_HOME/.config" XDG_DATA_HOME="$ORCA_HOME/.local/share")
SAID="$SPEECHD_LOG/speech-dispatcher.log"
"${AS_THE_USER[@]}" LOCPATH="$LOG_DIR/locale" LANG=es_ES.UTF-8 LANGUAGE=es orca -u "$ORCA_HOME/orca" --debug-file "$LOG_DIR/orca-debug.log" >"$LOG_DIR/orca.log" 2>&1 &
HELPER_PIDS="$HELPER_PIDS $!"
wait_for "Orca speaking through speech-dispatcher" 'grep -qa "|701 BEGIN" "$SAID" 2>/dev/null' 30 ||
    { cat "$LOG_DIR/orca.log"; finish; }

start_game
# A window that took the focus before Orca heard of it is not the active one to
# Orca, which then says nothing of it: until Orca says its title, give the focus
# back to it as a player would.
said_title() { grep -qa "after: |.*Entrena.*Numerilla" "$SAID"; }
for _ in 1 2 3; do
    for _ in $(seq 1 50); do said_title && break 2; sleep 0.1; done
    xdotool windowminimize --sync "$WIN" >/dev/null 2>&1
    xdotool windowactivate --sync "$WIN" >/dev/null 2>&1
done
said_title || { fail "Orca never says the game's window"; finish; }
if "${AS_THE_USER[@]}" /usr/bin/python3 "$(dirname "$0")/by_ear.py" "$SAID" "$LOG_DIR/orca-debug.log" "$SECONDS_A_GAME"; then
    pass "the game is played by ear as a person hears it"
else
    fail "by ear (see the lines above; what was said: grep -a 'after: |' $SAID)"
fi

close_main_window
wait_game_exit "program exits when its window closes"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
