# Installing the game as any Linux game is installed:
#   cmake --install build                     (into CMAKE_INSTALL_PREFIX, /usr/local)
# The game goes in <prefix>/games, and its menu entry, metainfo and icons under
# <prefix>/share. calculo-sim, the headless simulator, is a tool for developers
# and stays in the build tree.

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
