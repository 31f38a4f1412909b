#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# No sound device: SDL finds no audio driver, or (SDL left to choose, on a
# machine without a sound card or sound server) no device. The game starts
# all the same, says why it is silent, plays a game and closes normally.
GAME=$1 PROBE=$2
source "$(dirname "$0")/hostile_lib.sh"
on_virtual_screen "$@"

play_in_silence() {  # play_in_silence CASE [VAR=VALUE ...]
    local name=$1; shift
    start_game "$@"
    check "$name: the window opens" test -n "${WIN:-}"
    if playfield_has_labels; then fail "$name: labels before a game"; else pass "$name: an empty playfield"; fi
    xdotool key --window "$WIN" Return
    wait_for "$name: the operations fall (ENTER started a game)" 'playfield_has_labels' 10 &&
        pass "$name: a game runs"
    sleep 2
    check "$name: the game is still running" game_alive
    check "$name: no crash reported" no_crash_in_log
    close_game_expect_zero
}

# says_why CASE: the player was told, once in each language, why it is silent.
says_why() {
    local spanish english
    spanish=$(grep -c '^calculo: sin sonido: ' "$LOG_DIR/game.log")
    english=$(grep -c '^calculo: no sound: ' "$LOG_DIR/game.log")
    check "$1: one line in Spanish and one in English say why (got $spanish and $english)" \
        test "$spanish" -eq 1 -a "$english" -eq 1
}

play_in_silence "no audio driver" SDL_AUDIODRIVER=nonexistent
says_why "no audio driver"
play_in_silence "no sound server" SDL_AUDIODRIVER= PULSE_SERVER=unix:/nonexistent AUDIODEV=/dev/nonexistent
finish
