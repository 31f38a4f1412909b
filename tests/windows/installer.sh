#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows installer under wine, as a user or an administrator's script
# runs it: `setup.exe /S` installs the game for the current user; the
# installed game starts and closes; the Start-menu entry and the uninstaller's
# key are there; `desinstalar.exe /S` removes every file and key it made.
SETUP=$1 PROBE=$2
GAME=""
source "$(dirname "$0")/../e2e/lib.sh"
ensure_display "$@"

DRIVE_C=$WINEPREFIX/drive_c
USER_DIR=$DRIVE_C/users/$(id -un)
INSTALLED="$USER_DIR/AppData/Local/Programs/Cálculo mental"
SHORTCUT="$USER_DIR/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Cálculo mental.lnk"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\CalculoMental'

# What the prefix holds, but for wine's own temporary files and system, and
# the user's programs folder itself, which Windows shares among programs.
files() {
    (cd "$DRIVE_C" && find . -path './users/*/Temp' -prune -o -path ./windows -prune -o -print |
        grep -v '^\./users/[^/]*/AppData/Local/Programs$' | sort)
}
# A value of the uninstaller's key, as wine's reg exports it (UTF-16), or
# nothing when the key is not there.
key_value() {
    rm -f "$LOG_DIR/key.reg"
    wine reg export "$KEY" "$(winepath -w "$LOG_DIR/key.reg")" /y >/dev/null 2>&1 || return 0
    iconv -f UTF-16 -t UTF-8 "$LOG_DIR/key.reg" | tr -d '\r' |
        sed -n "s/^\"$1\"=\"\(.*\)\"\$/\1/p" | sed 's/\\\(.\)/\1/g'
}

files >"$LOG_DIR/files-before"
wine "$SETUP" /S >"$LOG_DIR/setup.log" 2>&1
SETUP_CODE=$?
check "the silent installer ends with code 0 (got $SETUP_CODE)" test "$SETUP_CODE" -eq 0
wait_for "the game is installed" '[ -f "$INSTALLED/calculo.exe" ]' 20
check "the licence is installed beside it" test -s "$INSTALLED/LICENCIA.txt"
check "the uninstaller is installed beside it" test -s "$INSTALLED/desinstalar.exe"
check "the Start-menu entry exists" test -s "$SHORTCUT"
check "Windows lists the game under installed apps (got '$(key_value DisplayName)')" \
    test "$(key_value DisplayName)" = "Cálculo mental"
check "its uninstaller is registered" \
    test -n "$(key_value UninstallString | grep -F 'desinstalar.exe')"

GAME="$INSTALLED/calculo.exe"
start_game
check "the installed game shows its window with the exact title" test "$(window_title "$WIN")" = "$TITLE"
close_main_window
wait_game_exit "the installed game exits"
check "exit code is 0 (got $GAME_CODE)" test "$GAME_CODE" -eq 0

# The uninstaller runs from a copy of itself in the temporary folder and
# returns at once.
wine "$INSTALLED/desinstalar.exe" /S >"$LOG_DIR/uninstall.log" 2>&1
wait_for "the game's folder is removed" '[ ! -e "$INSTALLED" ]' 30
wait_for "the Start-menu entry is removed" '[ ! -e "$SHORTCUT" ]' 10
check "the uninstaller's key is removed" test -z "$(key_value DisplayName)"
wineserver -w
files >"$LOG_DIR/files-after"
check "no file of the game's is left" diff "$LOG_DIR/files-before" "$LOG_DIR/files-after"
finish
