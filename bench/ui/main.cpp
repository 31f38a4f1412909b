// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's benchmarks run inside a QApplication with the game's
// sound system and hint machinery up, as in the real program. The platform is
// whatever QT_QPA_PLATFORM says: offscreen for a quick run, xcb under Xvfb for
// figures that include the trip to the X server.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "SoundSystem.h"
#include "toolkit/Fonts.h"
#include "toolkit/hints/HintApplication.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  toolkit::InstallFontSubstitutions();
  toolkit::HintApplication::Instance();
  calculo::SoundSystem sound;

  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
