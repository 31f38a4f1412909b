// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Fonts as the game's layouts describe them: a family name and a height in
// pixels (layouts store it negative: -19 means characters 19 px high).

#include <QFont>
#include <QString>

#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace toolkit {

class FontConfigWarmUp;

// Maps the classic desktop families the layouts name to the families the
// system draws them with (platform::FontSubstitutes): on Linux the free ones
// installed with the game, "MS Sans Serif" -> "Liberation Sans",
// "MS Serif" -> "Liberation Serif" ("Comic Sans MS" is resolved to Comic Neue
// by fontconfig's own alias); on Windows none, as Windows has them. Call once
// at start-up; calling again is harmless.
void InstallFontSubstitutions();
// The same, plus the families the warm-up found behind fontconfig's aliases
// ("Comic Sans MS" -> whatever this machine draws it with), so that Qt meets
// an installed family at once. Waits for the warm-up.
void InstallFontSubstitutions(FontConfigWarmUp& warmUp);
// The family the game draws `family` with: its installed substitute, if any.
QString InstalledFamily(const QString& family);

// Reading fontconfig's configuration and cache files is most of the cost of
// the first text measurement, and it needs neither Qt nor a display. The game
// starts this before the application object, so the reading runs beside the
// connection to the display, and waits for it before any text is measured
// (Qt then finds fontconfig ready instead of reading everything again).
// It also looks up the families that only fontconfig's aliases lead to an
// installed font (see InstallFontSubstitutions). Without fontconfig in the
// process it does nothing.
class FontConfigWarmUp {
 public:
  FontConfigWarmUp() noexcept;
  ~FontConfigWarmUp() { Wait(); }
  FontConfigWarmUp(const FontConfigWarmUp&) = delete;
  FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

  // Returns once fontconfig is ready; later calls return at once.
  void Wait() noexcept;

 private:
  friend void InstallFontSubstitutions(FontConfigWarmUp&);
  std::vector<std::pair<std::string, std::string>> matches_;  // family, fontconfig's pick
  std::thread thread_;
};

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2 };

// A font of pixel height |height| (the sign is ignored), asking for the
// installed family alone (see InstalledFamily).
QFont MakeFont(const QString& family, int height, int style = kRegular);

}  // namespace toolkit
