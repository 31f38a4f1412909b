#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what the game needs on Debian 12, with apt-get:
#   setup.sh play     what building and playing need (the default)
#   setup.sh windows  that, and what making the Windows game needs (the
#                     cross compiler, the source packages' tools, wine, NSIS)
#   setup.sh test     all of that, and what the tests, benchmarks, tools and
#                     the package check need
# Only missing packages are installed; nothing happens when all are there.
# As root it installs them itself, otherwise through sudo; without sudo it
# says what to run as root instead, and fails.
set -euo pipefail

PLAY=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsdl2-dev
  fonts-comic-neue fonts-liberation xdg-utils qt6-wayland
)
# The Windows game: Qt's host tools (moc, rcc, uic) must match the Qt source
# it is built from; dpkg-dev unpacks Debian's source packages; python3 makes
# the icon; wine runs the result and its tests.
WINDOWS=(
  qt6-base-dev-tools dpkg-dev xz-utils python3
  g++-mingw-w64-x86-64-posix nsis zip wine wine64
)
TEST=(
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool openbox wmctrl x11-utils
  sox espeak-ng
  weston xwayland
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin orca
  speech-dispatcher speech-dispatcher-espeak-ng pulseaudio locales
  valgrind
  lintian appstream desktop-file-utils dpkg-dev file
)

case "${1:-play}" in
  play) PACKAGES=("${PLAY[@]}") ;;
  windows) PACKAGES=("${PLAY[@]}" "${WINDOWS[@]}") ;;
  test) PACKAGES=("${PLAY[@]}" "${WINDOWS[@]}" "${TEST[@]}") ;;
  *)
    echo "usage: $0 [play|windows|test]" >&2
    exit 2
    ;;
esac

if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
  echo "$0: this script knows Debian's apt-get only; install these by hand: ${PACKAGES[*]}" >&2
  exit 1
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOF
$0: these packages are missing: ${missing[*]}
Installing them needs root, and sudo is not installed. Run this as root, then
run $0 again (su asks for root's password):

  su -c 'apt-get update && apt-get install -y --no-install-recommends ${missing[*]}'

EOF
    exit 1
  fi
  SUDO=(sudo)
fi

echo "Installing: ${missing[*]}"
# sudo leaves the caller's environment behind, so the setting goes through env.
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
