# SPDX-License-Identifier: GPL-3.0-or-later

# The about box.
target_sources(calculo_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcerca.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcerca.h)
