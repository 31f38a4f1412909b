# SPDX-License-Identifier: GPL-3.0-or-later

# Balloon hints. The module needs nothing of the windows but the hint machinery, so
# its tests build it on its own and do not wait on the rest of the windows.
if(NOT TARGET calculo_hints)
  add_subdirectory(${PROJECT_SOURCE_DIR}/src/toolkit/hints ${CMAKE_BINARY_DIR}/hints-lib)
endif()
add_executable(olahint_test
  ${PROJECT_SOURCE_DIR}/tests/hints/QtTestMain.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/Olahint.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/Olahint.h
  ${CMAKE_CURRENT_LIST_DIR}/OlahintPlacementTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OlahintSettingsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OlahintPaintTest.cpp)
set_target_properties(olahint_test PROPERTIES AUTOMOC ON)
target_include_directories(olahint_test PRIVATE ${PROJECT_SOURCE_DIR}/src/ui)
target_link_libraries(olahint_test PRIVATE calculo_hints calculo_toolkit Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(olahint_test
  TEST_PREFIX "olahint."
  PROPERTIES ENVIRONMENT "${CALCULO_WIDGET_TEST_ENV}"
  DISCOVERY_MODE PRE_TEST)
