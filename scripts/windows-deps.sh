#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds what the Windows game links against, once: a static Qt and a static
# SDL for 64-bit Windows, cross-compiled with Debian's MinGW-w64 from Debian's
# own source packages, at exactly the versions of the host's Qt tools and SDL
# headers. They land in a cache outside the build tree, named by version:
#
#   ${XDG_CACHE_HOME:-~/.cache}/calculo-windows/qt6-base-<version>-win64-r<N>
#   ${XDG_CACHE_HOME:-~/.cache}/calculo-windows/libsdl2-<version>-win64-r<N>
#
# A prefix counts only once its build has finished (it holds a `complete`
# stamp); a run finds it and does nothing. A new Debian version, or a new
# recipe revision below, builds a new prefix. The sources come from Debian's
# archive through a deb-src list of the script's own; the system's apt
# sources, lists and caches are left as they are.
#
# Prints the two prefixes, Qt's then SDL's, one a line on stdout; everything
# else goes to stderr.
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
TOOLCHAIN=$ROOT/packaging/windows/mingw-w64-x86_64.cmake
CACHE=${CALCULO_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/calculo-windows}
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 2)}
MIRROR=${CALCULO_DEBIAN_MIRROR:-http://deb.debian.org}
# Raise when the way a dependency is configured changes, so that the cache
# built the old way is not reused.
RECIPE=2

log() { echo "windows-deps: $*" >&2; }

source_version() {
  # The Debian source version behind an installed binary package.
  local v
  v=$(dpkg-query -W -f='${db:Status-Status} ${source:Version}' "$1" 2>/dev/null || true)
  case "$v" in
    "installed "*) echo "${v#installed }" ;;
    *)
      log "$1 is not installed; run: bash scripts/setup.sh windows"
      exit 1
      ;;
  esac
}

QT_VERSION=$(source_version qt6-base-dev-tools)
SDL_VERSION=$(source_version libsdl2-dev)
QT_PREFIX=$CACHE/qt6-base-$QT_VERSION-win64-r$RECIPE
SDL_PREFIX=$CACHE/libsdl2-$SDL_VERSION-win64-r$RECIPE

mkdir -p "$CACHE"
# Two runs at once (a test and a build) wait for each other instead of
# building the same thing twice.
exec 9>"$CACHE/lock"
if ! flock -n 9; then
  log "another build of the Windows dependencies is running; waiting for it"
  flock 9
fi

WORK=$CACHE/work
cleanup() { rm -rf "$WORK"; }

fetch() {
  # fetch PACKAGE VERSION: unpacks Debian's source into $WORK/src and prints
  # the directory.
  local pkg=$1 version=$2 apt=$WORK/apt
  mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$WORK/src"
  if [ ! -s "$apt/sources.list" ]; then
    cat >"$apt/sources.list" <<EOF
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $MIRROR/debian bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $MIRROR/debian bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $MIRROR/debian-security bookworm-security main
EOF
  fi
  local opts=(
    -o "Dir::Etc::sourcelist=$apt/sources.list"
    -o "Dir::Etc::sourceparts=-"
    -o "Dir::State::Lists=$apt/lists"
    -o "Dir::Cache=$apt/cache"
    -o "APT::Sandbox::User=root"
  )
  if [ ! -e "$apt/updated" ]; then
    apt-get "${opts[@]}" -qq update >&2
    touch "$apt/updated"
  fi
  (cd "$WORK/src" && apt-get "${opts[@]}" -qq source "$pkg=$version" >&2)
  find "$WORK/src" -mindepth 1 -maxdepth 1 -type d -name "$pkg-*" | head -n 1
}

build_sdl() {
  log "building SDL $SDL_VERSION into $SDL_PREFIX"
  rm -rf "$SDL_PREFIX" "$WORK"
  mkdir -p "$WORK"
  local src
  src=$(fetch libsdl2 "$SDL_VERSION")
  env -u PKG_CONFIG_PATH PKG_CONFIG_LIBDIR=/nonexistent \
    cmake -S "$src" -B "$WORK/build-sdl" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$SDL_PREFIX" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF >&2
  cmake --build "$WORK/build-sdl" -j "$JOBS" >&2
  cmake --install "$WORK/build-sdl" >&2
  touch "$SDL_PREFIX/complete"
  cleanup
}

build_qt() {
  log "building Qt $QT_VERSION into $QT_PREFIX"
  rm -rf "$QT_PREFIX" "$WORK"
  mkdir -p "$WORK"
  local src
  src=$(fetch qt6-base "$QT_VERSION")
  # Core, Gui, Widgets, the windows platform plugin and its styles: what the
  # game uses. Debian's source has no wintab headers, hence no tablet events;
  # with OpenGL off, the dynamic OpenGL loader must go too. Fonts go through
  # GDI, Qt 6.4's default on Windows: its DirectWrite font database is built
  # only with Direct2D, yet the platform plugin links it whenever DirectWrite
  # is on.
  env -u PKG_CONFIG_PATH PKG_CONFIG_LIBDIR=/nonexistent \
    cmake -S "$src" -B "$WORK/build-qt" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$QT_PREFIX" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    -DBUILD_SHARED_LIBS=OFF -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DFEATURE_pkg_config=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF \
    -DFEATURE_testlib=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
    -DFEATURE_tabletevent=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF \
    -DFEATURE_sql_sqlite=OFF >&2
  cmake --build "$WORK/build-qt" -j "$JOBS" >&2
  cmake --install "$WORK/build-qt" >&2
  touch "$QT_PREFIX/complete"
  cleanup
}

start=$(date +%s)
[ -e "$SDL_PREFIX/complete" ] || build_sdl
[ -e "$QT_PREFIX/complete" ] || build_qt
took=$(($(date +%s) - start))
[ "$took" -lt 2 ] || log "done in $((took / 60)) min $((took % 60)) s"

echo "$QT_PREFIX"
echo "$SDL_PREFIX"
