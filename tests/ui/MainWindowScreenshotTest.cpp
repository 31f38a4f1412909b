// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the main window as the player first sees it, for the README:
//   CALCULO_SCREENSHOT=docs/main-window.png mainwindow_test --gtest_filter='*Screenshot*'
// Without the variable the test is skipped.

#include <gtest/gtest.h>

#include <QImage>

#include "MainWindowView.h"

TEST(MainWindowScreenshot, WritesTheWindowAsFirstShown) {
  const QString path = qEnvironmentVariable("CALCULO_SCREENSHOT");
  if (path.isEmpty()) GTEST_SKIP() << "set CALCULO_SCREENSHOT to a file name";
  calculo::MainWindowView window;
  window.show();
  const QImage shot = window.grab().toImage();
  ASSERT_EQ(shot.deviceIndependentSize().toSize(), QSize(597, 481));
  ASSERT_TRUE(shot.save(path, "PNG"));
}
