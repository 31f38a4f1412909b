#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's command line: --version and --help answer on standard output and
# exit 0 without a display, wherever they stand among the arguments; an answer
# that cannot be written fails; any other argument is ignored and the game starts.
#   command_line.sh GAME VERSION
GAME=$1 VERSION=$2
FAILURES=0
OUT=$(mktemp) ERR=$(mktemp)
trap 'rm -f "$OUT" "$ERR"' EXIT

fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }

# answers NAME EXPECTED-LINES ARGUMENT...: no display, exit 0, nothing on stderr.
answers() {
    local name=$1 expected=$2; shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$GAME" "$@" >"$OUT" 2>"$ERR"
    local code=$?
    if [ "$code" -ne 0 ]; then fail "$name: exit code $code"; return; fi
    if [ -s "$ERR" ]; then fail "$name: wrote on stderr: $(head -c 200 "$ERR")"; return; fi
    if [ "$(cat "$OUT")" != "$expected" ]; then
        fail "$name: printed '$(cat "$OUT")', expected '$expected'"; return
    fi
    pass "$name"
}

version="calculo (Cálculo mental) $VERSION"
help_lines=2
answers "--version" "$version" --version
answers "--version after other arguments" "$version" -x --fullscreen --version
answers "the first of --version and --help wins" "$version" --version --help

# --help: two lines, the Spanish one first, both naming the command.
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$GAME" --help >"$OUT" 2>"$ERR"
code=$?
lines=$(wc -l <"$OUT")
if [ "$code" -ne 0 ] || [ -s "$ERR" ]; then fail "--help: exit code $code, stderr '$(cat "$ERR")'"
elif [ "$lines" -ne "$help_lines" ]; then fail "--help: $lines lines, expected $help_lines"
elif [ "$(grep -c 'calculo (' "$OUT")" -ne 2 ] || ! head -n 1 "$OUT" | grep -q 'Uso:' ||
     ! tail -n 1 "$OUT" | grep -q 'Usage:'; then fail "--help: $(cat "$OUT")"
else pass "--help"; fi

# An answer that cannot be written is a failure (standard output full).
if [ -w /dev/full ]; then
    if "$GAME" --version >/dev/full 2>/dev/null; then fail "--version into a full output exits 0"
    else pass "--version into a full output fails"; fi
fi

# Other arguments are ignored: the game starts (and is still running after a
# few seconds, on the offscreen platform and SDL's silent driver).
env QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 3 "$GAME" --no-such-option -v >"$OUT" 2>"$ERR"
code=$?
if [ "$code" -eq 124 ] && [ ! -s "$OUT" ]; then pass "other arguments are ignored"
else fail "other arguments: exit code $code (124 = still running), stdout '$(cat "$OUT")'"; fi

[ "$FAILURES" -eq 0 ] && echo "all checks passed" && exit 0
echo "$FAILURES check(s) failed"; exit 1
