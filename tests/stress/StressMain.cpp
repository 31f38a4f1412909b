// SPDX-License-Identifier: GPL-3.0-or-later

// The robustness tests drive the real windows; they need one application
// object and run without a display unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/Fonts.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  toolkit::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
