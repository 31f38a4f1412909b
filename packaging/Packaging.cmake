# SPDX-License-Identifier: GPL-3.0-or-later

# Installing the game as any Linux game is installed, and the Debian package
# made from that installation:
#   cmake --install build                     (into CMAKE_INSTALL_PREFIX, /usr/local)
#   cmake --build build --target package      (build/calculo-mental_<version>_<arch>.deb)
# The package installs into /usr: the game in /usr/games, as Debian wants of a
# game, and its menu entry, metainfo, icons, manual page, copyright and
# changelog under /usr/share. calculo-sim, the headless simulator, is a tool
# for developers and stays in the build tree.

set(CALCULO_INSTALL_GAMESDIR games CACHE STRING
    "Where the game's executable goes, under the installation prefix")
set(_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
set(_pictures ${PROJECT_SOURCE_DIR}/resources/pictures)

install(TARGETS calculo RUNTIME DESTINATION ${CALCULO_INSTALL_GAMESDIR})

# So that the game appears in a desktop's menu and in its software centre. The
# menu entry runs `calculo` by name: /usr/games and /usr/local/games are on
# every Debian user's path.
install(FILES ${_desktop}/${CALCULO_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_desktop}/${CALCULO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 64 128 256)
  if(size EQUAL 32)
    set(icon ${_pictures}/mainicon.png)
  else()
    set(icon ${_pictures}/mainicon-${size}.png)
  endif()
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${CALCULO_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/tools/pictures/mainicon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${CALCULO_APP_ID}.svg)

# The manual page and the changelog, compressed as Debian wants them: gzip at
# its best, with neither file name nor time stamp inside.
set(_docs)
foreach(doc calculo.6 changelog)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging/${doc}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/packaging
    COMMAND gzip -9 -n -c ${_packaging}/${doc} > ${out}
    DEPENDS ${_packaging}/${doc}
    COMMENT "Compressing ${doc}")
  list(APPEND _docs ${out})
endforeach()
add_custom_target(calculo-docs ALL DEPENDS ${_docs})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/calculo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${_packaging}/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# --- The Debian package --------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "The Cálculo mental developers")
set(CPACK_PACKAGE_CONTACT "The Cálculo mental developers <calculo-mental@users.noreply.github.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://github.com/calculo-mental/calculo)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic game: solve the sums before they reach the water")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${_packaging}/description.txt)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# What the executable links is found by dpkg-shlibdeps. SDL is loaded only
# when the sound starts, and the fonts are asked for by name, so those are
# declared here: the game runs without them, but silent and with its texts
# out of shape, which no player wants. Without xdg-utils only the web and mail
# links stay shut; without qt6-wayland the game needs an X server (XWayland
# on a Wayland desktop).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, fonts-comic-neue, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
# The package carries the executable stripped; its debugging information
# stays in the build tree's copy.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The package installs into /usr, CPack's default for it.
# A source archive (target package_source) holds the sources only.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git$" "/\\\\.git/" "/\\\\.cache/" "/build[^/]*/")
include(CPack)
