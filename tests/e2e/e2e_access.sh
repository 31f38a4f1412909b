#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The game read and played through AT-SPI, as a screen reader does: on a D-Bus
# session of its own, with the desktop's accessibility switched on the way a
# screen reader's start switches it on, before the game starts.
GAME=$1 PROBE=$2
if [ -z "${CALCULO_A11Y_BUS:-}" ]; then
    export CALCULO_A11Y_BUS=1
    exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
ensure_display "$@"

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$LOG_DIR/at-spi.log" 2>&1 &
LAUNCHER_PID=$!
trap 'stop_session; kill "$LAUNCHER_PID" 2>/dev/null' EXIT
bus_has() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q true
}
wait_for "the accessibility bus" 'bus_has org.a11y.Bus' 10 || finish
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null || fail "accessibility could not be switched on"

start_game
if /usr/bin/python3 "$(dirname "$0")/access_reader.py"; then
    pass "the game reads and plays through AT-SPI"
else
    fail "through AT-SPI (see the lines above)"
fi

close_main_window
wait_game_exit "program exits when its window closes"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0
finish
