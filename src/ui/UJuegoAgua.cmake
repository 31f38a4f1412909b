# SPDX-License-Identifier: GPL-3.0-or-later

# The main window: its layout (UJuegoAguaLayout.cpp) and, once written, its
# behaviour (UJuegoAgua.cpp).
target_sources(calculo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAgua.h
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaLayout.cpp)
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/UJuegoAgua.cpp)
  target_sources(calculo_ui PRIVATE ${CMAKE_CURRENT_LIST_DIR}/UJuegoAgua.cpp)
endif()
