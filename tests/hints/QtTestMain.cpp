// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the GoogleTest cases inside one QApplication, as the widgets need.
#include <QApplication>
#include <QFont>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Widget tests never need a display; listing the tests must not need one either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Offscreen, the screen can be read back as on a plain X server, whatever
  // desktop session the tests are started from.
  qunsetenv("WAYLAND_DISPLAY");
  qunsetenv("XDG_SESSION_TYPE");
  QApplication app(argc, argv);
  // The game's start-up maps the classic dialog font onto one Debian carries.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  return RUN_ALL_TESTS();
}
