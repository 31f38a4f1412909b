// SPDX-License-Identifier: GPL-3.0-or-later

// Widget tests need an application object; they run on Qt's offscreen
// platform unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/Fonts.h"

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  toolkit::InstallFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
