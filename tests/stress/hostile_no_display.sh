#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# No X server: the game says so in one sentence and fails with code 1, with no
# crash dump and no signal, whichever way the display is missing.
GAME=$1
FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }
LOG=$(mktemp "${TMPDIR:-/tmp}/calculo-nodisplay.XXXXXX")

# Each case: a name, then the environment changes (VAR= removes VAR).
run_case() {
    local name=$1; shift
    local args=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM) a
    for a in "$@"; do
        if [ "${a#*=}" = "" ]; then args+=(-u "${a%=}"); else args+=("$a"); fi
    done
    # Core dumps are allowed, so that a crash would show as one.
    (ulimit -c unlimited 2>/dev/null; exec env "${args[@]}" SDL_AUDIODRIVER=dummy timeout -s KILL 30 "$GAME") >"$LOG" 2>&1
    local code=$?
    if [ "$code" -eq 1 ]; then pass "$name: exit code 1"; else fail "$name: exit code $code, expected 1"; fi
    if grep -q "no display available" "$LOG" && grep -q "no hay pantalla disponible" "$LOG"; then
        pass "$name: a clear message"
    else
        fail "$name: no clear message"
    fi
    if grep -Eqi "core dumped|Aborted|Segmentation|Sanitizer|runtime error" "$LOG"; then
        fail "$name: a crash was reported"
    else
        pass "$name: no crash dump"
    fi
    echo "--- $name printed:"; sed 's/^/    /' "$LOG"
}

run_case "DISPLAY unset"
run_case "DISPLAY names no server" DISPLAY=:97
run_case "the X platform asked for by name" QT_QPA_PLATFORM=xcb
run_case "a Wayland socket that is not there" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-97 XDG_RUNTIME_DIR=/tmp
rm -f "$LOG"
if [ "$FAILURES" -eq 0 ]; then echo "all checks passed"; exit 0; fi
echo "$FAILURES check(s) failed"
exit 1
