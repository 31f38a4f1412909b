# SPDX-License-Identifier: GPL-3.0-or-later

# The about box, built from its own sources so that its tests do not wait on the
# other windows.
add_executable(frmacerca_test
  ${PROJECT_SOURCE_DIR}/tests/hints/QtTestMain.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/FrmAcerca.cpp
  ${PROJECT_SOURCE_DIR}/src/ui/FrmAcerca.h
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcercaRig.h
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcercaLayoutTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcercaMarqueeTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcercaLinksTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FrmAcercaCloseTest.cpp)
set_target_properties(frmacerca_test PROPERTIES AUTOMOC ON)
target_include_directories(frmacerca_test PRIVATE ${PROJECT_SOURCE_DIR}/src/ui)
target_link_libraries(frmacerca_test PRIVATE calculo_toolkit game calculo_version Qt6::Widgets Qt6::Test GTest::gtest)
gtest_discover_tests(frmacerca_test
  TEST_PREFIX "frmacerca."
  PROPERTIES ENVIRONMENT "${CALCULO_WIDGET_TEST_ENV}"
  DISCOVERY_MODE PRE_TEST)
