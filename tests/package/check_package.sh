#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made afresh in a scratch folder from this build and
# checked as Debian's tools and a software centre would: lintian (no errors;
# warnings are listed), the control fields, the files and where they go, the
# desktop entry and the metainfo under their validators, and the version that
# the game, its changelog, its metainfo and its manual page each give.
#   check_package.sh BUILD_DIR VERSION
# Needs cpack, dpkg-deb, dpkg-shlibdeps, lintian, desktop-file-validate and
# appstreamcli; no network.
set -u
BUILD=$1 VERSION=$2
FAILURES=0
fail() { echo "FAIL: $*"; FAILURES=$((FAILURES + 1)); }
pass() { echo "ok: $*"; }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

for tool in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli file; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh test installs it)"; exit 1; }
done

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/calculo-package.XXXXXX")
trap 'rm -rf "$SCRATCH"' EXIT

if ! cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$SCRATCH/out" >"$SCRATCH/cpack.log" 2>&1; then
    cat "$SCRATCH/cpack.log"; echo "FAIL: cpack"; exit 1
fi
shopt -s nullglob
debs=("$SCRATCH"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { ls -l "$SCRATCH/out"; echo "FAIL: expected one .deb, got ${#debs[@]}"; exit 1; }
DEB=${debs[0]}
echo "package: $(basename "$DEB")"

# --- lintian: every tag is shown; an error fails ---------------------------
lintian --pedantic --display-info "$DEB" >"$SCRATCH/lintian.log" 2>&1
code=$?  # 2: it found an error; 1: lintian itself failed
grep -E '^[EWIPX]: ' "$SCRATCH/lintian.log" | sed 's/^/lintian: /'
errors=$(grep -c '^E: ' "$SCRATCH/lintian.log")
check "lintian reports no errors ($errors)" test "$errors" -eq 0
if [ "$code" -eq 1 ] || [ "$code" -gt 2 ]; then fail "lintian failed (exit code $code)"; cat "$SCRATCH/lintian.log"; fi

# --- control fields ---------------------------------------------------------
field() { dpkg-deb -f "$DEB" "$1"; }
listed() {  # listed FIELD PACKAGE: PACKAGE is one of FIELD's entries
    field "$1" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$2"
}
check "Package is calculo-mental" test "$(field Package)" = calculo-mental
check "Version is $VERSION" test "$(field Version)" = "$VERSION"
check "Section is games" test "$(field Section)" = games
for p in libsdl2-2.0-0 fonts-comic-neue fonts-liberation libc6 libqt6widgets6; do
    check "Depends lists $p" listed Depends "$p"
done
for p in xdg-utils qt6-wayland; do check "Recommends lists $p" listed Recommends "$p"; done
check "the description has an extended part" test "$(field Description | wc -l)" -ge 3

# --- files ------------------------------------------------------------------
dpkg-deb -c "$DEB" | awk '{print $NF}' | sed 's|^\./||; s|/$||' | grep -v '^$' >"$SCRATCH/files"
outside=$(grep -v '^usr\(/\|$\)' "$SCRATCH/files")
check "every file is under /usr${outside:+ (not: $outside)}" test -z "$outside"
ID=io.github.calculo_mental.Calculo
for f in usr/games/calculo \
         usr/share/man/man6/calculo.6.gz \
         usr/share/doc/calculo-mental/copyright \
         usr/share/doc/calculo-mental/changelog.gz \
         usr/share/applications/$ID.desktop \
         usr/share/metainfo/$ID.metainfo.xml \
         usr/share/icons/hicolor/scalable/apps/$ID.svg; do
    check "the package holds /$f" grep -qx "$f" "$SCRATCH/files"
done
check "nothing goes to /usr/bin (a game lives in /usr/games)" bash -c "! grep -q '^usr/bin/.' '$SCRATCH/files'"

ROOT=$SCRATCH/root
dpkg-deb -x "$DEB" "$ROOT"
for size in 32 48 64 128 256; do
    icon=$ROOT/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png
    check "the ${size} px icon is a $size x $size picture" \
        bash -c "file '$icon' | grep -q 'PNG image data, $size x $size,'"
done
check "the copyright file is machine-readable" \
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    "$ROOT/usr/share/doc/calculo-mental/copyright"

# --- desktop entry and metainfo ----------------------------------------------
DESKTOP=$ROOT/usr/share/applications/$ID.desktop
# No error and no warning. The one hint, two main categories, is meant: a drill
# game is looked for among both the games and the education programs.
validator=$(desktop-file-validate --no-hints "$DESKTOP" 2>&1)
check "desktop-file-validate says nothing${validator:+ (said: $validator)}" test -z "$validator"
entry() { sed -n "s/^$1=//p" "$DESKTOP" | head -n 1; }
check "the menu entry runs a command the package installs" test -x "$ROOT/usr/games/$(entry Exec | cut -d' ' -f1)"
check "the menu entry's icon is the installed one" test "$(entry Icon)" = "$ID"
METAINFO=$ROOT/usr/share/metainfo/$ID.metainfo.xml
if appstreamcli validate --no-net "$METAINFO" >"$SCRATCH/appstream.log" 2>&1; then
    pass "appstreamcli validate --no-net passes"
else
    fail "appstreamcli validate --no-net"; cat "$SCRATCH/appstream.log"
fi
check "the metainfo's id is the desktop entry's" grep -q "<id>$ID</id>" "$METAINFO"

# --- one version everywhere ----------------------------------------------------
check "the game says it is version $VERSION" \
    test "$("$ROOT/usr/games/calculo" --version)" = "calculo (Cálculo mental) $VERSION"
check "the changelog's newest entry is $VERSION" \
    test "$(zcat "$ROOT/usr/share/doc/calculo-mental/changelog.gz" | head -n 1 | sed 's/.*(\(.*\)).*/\1/')" = "$VERSION"
check "the metainfo's newest release is $VERSION" \
    test "$(grep -o '<release version="[^"]*"' "$METAINFO" | head -n 1 | cut -d'"' -f2)" = "$VERSION"
check "the manual page is for version $VERSION" \
    bash -c "zcat '$ROOT/usr/share/man/man6/calculo.6.gz' | grep -q '^\.TH CALCULO 6 .*calculo-mental $VERSION'"

if [ "$FAILURES" -eq 0 ]; then echo "all checks passed"; exit 0; fi
echo "$FAILURES check(s) failed"
exit 1
