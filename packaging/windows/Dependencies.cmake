# SPDX-License-Identifier: GPL-3.0-or-later

# What the Windows game is built against: the static Qt and SDL that
# scripts/windows-deps.sh cross-builds from Debian's sources. The toolchain
# file (mingw-w64-x86_64.cmake) finds them through CALCULO_WINDOWS_PREFIXES.
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
find_package(SDL2 REQUIRED CONFIG)
# SDL is linked statically; the game's code names it SDL2::SDL2 on every system.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  get_target_property(_sdl_includes SDL2::SDL2-static INTERFACE_INCLUDE_DIRECTORIES)
  set_target_properties(SDL2::SDL2 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${_sdl_includes}")
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()
# The game has its own main(); SDL's headers must not rename it.
add_compile_definitions(SDL_MAIN_HANDLED)
# One file: the C and C++ runtimes and the threads library go inside too.
add_link_options(-static -static-libgcc -static-libstdc++)
