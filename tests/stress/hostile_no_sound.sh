#!/usr/bin/env bash
# No sound device: SDL finds no audio driver, or (SDL left to choose, on a
# machine without a sound card or sound server) no device. The game starts
# all the same, plays a game in silence and closes normally.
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

play_in_silence "no audio driver" SDL_AUDIODRIVER=nonexistent
play_in_silence "no sound server" SDL_AUDIODRIVER= PULSE_SERVER=unix:/nonexistent AUDIODEV=/dev/nonexistent
finish
