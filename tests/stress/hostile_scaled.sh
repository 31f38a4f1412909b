#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# A screen scaled 2x (QT_SCALE_FACTOR=2): the window takes twice the pixels
# each way, and its pictures and colours stand where they stand at 1x, twice
# as far from the corner.
GAME=$1 PROBE=$2
source "$(dirname "$0")/hostile_lib.sh"
on_virtual_screen "$@"

start_game QT_SCALE_FACTOR=2
read -r W H < <(client_size)
check "the window is 1194 x 962 screen pixels (got $W x $H)" test "$W" -eq 1194 -a "$H" -eq 962

near() {  # near "R G B" R G B TOL
    local r g b; read -r r g b <<<"$1"
    [ $((r > $2 ? r - $2 : $2 - r)) -le "$5" ] && [ $((g > $3 ? g - $3 : $3 - g)) -le "$5" ] &&
        [ $((b > $4 ? b - $4 : $4 - b)) -le "$5" ]
}
# Probes at 1x positions, read at twice the distance: the playfield's aqua,
# the water's blue and the silver of the control panel.
probe() {  # probe WHAT X Y R G B
    local got; got=$(pixel $(($2 * 2)) $(($3 * 2)))
    check "$1 at ($2,$3) x2 is $4 $5 $6 (got $got)" near "$got" "$4" "$5" "$6" 8
}
probe "the playfield" 300 200 0 255 255
probe "the water" 300 376 0 0 255
probe "the control panel" 150 440 192 192 192
# The marble is a picture: an undrawn background would be the window's plain
# grey all over the corner above the playfield.
marble=$(count_colour 0 0 120 120 192 192 192 0)
check "the marble background is drawn (plain grey: $marble of 14400 pixels)" test "${marble:-14400}" -lt 7200
xdotool key --window "$WIN" Return
wait_for "a game starts at 2x" 'playfield_has_labels 2' 10 && pass "the operations fall at 2x"
close_game_expect_zero
finish
