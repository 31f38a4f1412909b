#!/usr/bin/env bash
# Installs what building, playing and testing the game need on Debian 12.
# Only missing packages are installed; nothing happens when all are there.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev libsdl2-dev libgtest-dev libbenchmark-dev
  fonts-comic-neue fonts-liberation xdg-utils
  xvfb xauth xdotool openbox wmctrl x11-utils
  sox espeak-ng
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
