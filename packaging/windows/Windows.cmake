# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows game: calculo.exe with its icon, manifest and version
# information, and what a Windows user downloads, in <build>/dist:
#   calculo-mental-<version>-windows-setup.exe      the installer (NSIS)
#   calculo-mental-<version>-windows-portable.zip   calculo.exe, LICENCIA.txt, LEEME.txt
# scripts/windows.sh makes them all with one command.

set(_win ${PROJECT_SOURCE_DIR}/packaging/windows)
set(_pictures ${PROJECT_SOURCE_DIR}/resources/pictures)
set(_gen ${CMAKE_CURRENT_BINARY_DIR}/windows)
set(CALCULO_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
set(_stem calculo-mental-${PROJECT_VERSION}-windows)
set(CALCULO_INSTALLER ${CALCULO_DIST_DIR}/${_stem}-setup.exe)
set(CALCULO_PORTABLE_ZIP ${CALCULO_DIST_DIR}/${_stem}-portable.zip)

# A window, not a console: Qt's WinMain calls main().
set_target_properties(calculo PROPERTIES WIN32_EXECUTABLE ON)
# Shipped stripped: the symbols would double the file.
target_link_options(calculo PRIVATE -s)

# The icon holds every size drawn for the desktop, from 32 to 256 pixels;
# Windows scales the nearest one for the small sizes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CALCULO_ICO ${_gen}/calculo.ico)
set(_icons ${_pictures}/mainicon.png ${_pictures}/mainicon-48.png ${_pictures}/mainicon-64.png
           ${_pictures}/mainicon-128.png ${_pictures}/mainicon-256.png)
add_custom_command(OUTPUT ${CALCULO_ICO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_gen}
  COMMAND Python3::Interpreter ${_win}/make_ico.py ${CALCULO_ICO} ${_icons}
  DEPENDS ${_win}/make_ico.py ${_icons}
  COMMENT "Making the Windows icon")
set(CALCULO_RC_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(CALCULO_RC_VERSION_DOTS "${PROJECT_VERSION}.0")
set(CALCULO_MANIFEST ${_gen}/calculo.manifest)
configure_file(${_win}/calculo.manifest ${CALCULO_MANIFEST} @ONLY)
configure_file(${_win}/calculo.rc.in ${_gen}/calculo.rc @ONLY)
set_source_files_properties(${_gen}/calculo.rc PROPERTIES
  OBJECT_DEPENDS "${CALCULO_ICO};${CALCULO_MANIFEST}")
target_sources(calculo PRIVATE ${_gen}/calculo.rc)
add_custom_target(calculo-icon DEPENDS ${CALCULO_ICO})
add_dependencies(calculo calculo-icon)

# The licence and the read-me as Notepad opens them well: CRLF line ends.
function(calculo_windows_text in out)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${out} -DVERSION=${PROJECT_VERSION}
            -P ${_win}/crlf.cmake
    DEPENDS ${in} ${_win}/crlf.cmake)
endfunction()
calculo_windows_text(${PROJECT_SOURCE_DIR}/LICENSE ${_gen}/LICENCIA.txt)
calculo_windows_text(${_win}/LEEME.txt ${_gen}/LEEME.txt)

find_program(MAKENSIS makensis REQUIRED)
add_custom_command(OUTPUT ${CALCULO_INSTALLER}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CALCULO_DIST_DIR}
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8
          -DVERSION=${PROJECT_VERSION} -DVERSION4=${CALCULO_RC_VERSION_DOTS}
          -DEXE=$<TARGET_FILE:calculo> -DLICENSE=${_gen}/LICENCIA.txt -DICON=${CALCULO_ICO}
          -DOUTFILE=${CALCULO_INSTALLER} ${_win}/installer.nsi
  DEPENDS calculo ${_win}/installer.nsi ${_gen}/LICENCIA.txt ${CALCULO_ICO}
  COMMENT "Making the Windows installer")

find_program(ZIP zip REQUIRED)
set(_portable ${_gen}/portable)
add_custom_command(OUTPUT ${CALCULO_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${_portable} ${CALCULO_PORTABLE_ZIP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_portable}/${_stem} ${CALCULO_DIST_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:calculo> ${_gen}/LICENCIA.txt ${_gen}/LEEME.txt
          ${_portable}/${_stem}
  COMMAND ${CMAKE_COMMAND} -E chdir ${_portable} ${ZIP} -q -X -r ${CALCULO_PORTABLE_ZIP} ${_stem}
  DEPENDS calculo ${_gen}/LICENCIA.txt ${_gen}/LEEME.txt
  COMMENT "Making the portable zip")

add_custom_target(windows-dist ALL DEPENDS ${CALCULO_INSTALLER} ${CALCULO_PORTABLE_ZIP})
