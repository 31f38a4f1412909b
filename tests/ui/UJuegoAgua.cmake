# SPDX-License-Identifier: GPL-3.0-or-later

# The main window: its control tree, stacking, timers and looks.
add_executable(ujuegoagua_test
  ${PROJECT_SOURCE_DIR}/tests/toolkit/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaScreenshotTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaControllerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaControllerPlayTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaControllerTimersTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/UJuegoAguaControllerPaintTest.cpp)
target_link_libraries(ujuegoagua_test PRIVATE calculo_ui Qt6::Test GTest::gtest)
gtest_discover_tests(ujuegoagua_test
  TEST_PREFIX "ujuegoagua."
  PROPERTIES ENVIRONMENT "${CALCULO_WIDGET_TEST_ENV}"
  DISCOVERY_MODE PRE_TEST)
