# SPDX-License-Identifier: GPL-3.0-or-later

# Balloon hints: the hint settings component and the balloon window.
if(NOT TARGET calculo_hints)
  add_subdirectory(${PROJECT_SOURCE_DIR}/src/toolkit/hints ${CMAKE_BINARY_DIR}/hints-lib)
endif()
target_sources(calculo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Olahint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Olahint.h)
target_link_libraries(calculo_ui PUBLIC calculo_hints)
