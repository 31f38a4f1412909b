#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The drum roll at start-up: the Windows game under wine plays, through SDL's
# disk audio driver, exactly the samples the Linux game plays. Each is started
# as a player starts it, its sound written to a file, and closed once the
# drum roll has ended; between the silences, the two files hold the same bytes.
GAME=$1 PROBE=$2 LINUX_GAME=$3
source "$(dirname "$0")/../e2e/lib.sh"
ensure_display "$@"

# The device's bytes: silence (zero bytes), the sound, silence. Prints how
# many bytes of each, cut at whole frames (16-bit stereo: 4 bytes).
sound_extent() {
    python3 - "$1" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
size = len(data) // 4 * 4
data = data[:size]
sound = data.strip(b"\0")
if not sound:
    print(size, 0, 0)
else:
    start = (len(data) - len(data.lstrip(b"\0"))) // 4 * 4
    end = -(-len(data.rstrip(b"\0")) // 4) * 4
    print(start, end - start, size - end)
PY
}
# The drum roll has played once half a second of silence follows sound
# (22050 frames a second, 4 bytes a frame).
drum_roll_over() {
    local lead sound trail
    read -r lead sound trail < <(sound_extent "$1")
    [ "$sound" -gt 0 ] && [ "$trail" -ge 44100 ]
}
sound_bytes() {  # FILE OUT: the sound between the silences
    local lead sound trail
    read -r lead sound trail < <(sound_extent "$1")
    tail -c +$((lead + 1)) "$1" | head -c "$sound" >"$2"
}

play_start_up() {  # FILE: start the game, wait for its drum roll, close it
    start_game SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$1"
    wait_for "the drum roll is written" "drum_roll_over '$1'" 30
    close_main_window
    wait_game_exit "the game exits"
    check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
}

WINDOWS_GAME=$GAME
GAME=$LINUX_GAME SESSION=x11 play_start_up "$LOG_DIR/linux.raw"
GAME=$WINDOWS_GAME SESSION=wine play_start_up "$LOG_DIR/windows.raw"

sound_bytes "$LOG_DIR/linux.raw" "$LOG_DIR/linux.sound"
sound_bytes "$LOG_DIR/windows.raw" "$LOG_DIR/windows.sound"
# 1.76 s of drum roll at 22050 frames a second: some 155 000 bytes.
LENGTH=$(stat -c %s "$LOG_DIR/windows.sound")
check "the Windows game plays the drum roll (${LENGTH} bytes of sound)" \
    test "$LENGTH" -gt 150000 -a "$LENGTH" -lt 170000
check "the same samples as the Linux game" cmp "$LOG_DIR/linux.sound" "$LOG_DIR/windows.sound"
finish
