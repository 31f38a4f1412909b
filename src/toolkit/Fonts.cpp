// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Fonts.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <system_error>
#include <type_traits>

#include "platform/Platform.h"

namespace toolkit {

namespace {

// The few fontconfig calls the warm-up makes, looked up in the process: Qt's
// own library brings fontconfig in where the system draws with it, so it is
// not linked a second time.
struct FontConfigCalls {
  using Pattern = void;
  int (*Init)() = nullptr;
  Pattern* (*NameParse)(const unsigned char*) = nullptr;
  int (*ConfigSubstitute)(void*, Pattern*, int) = nullptr;
  void (*DefaultSubstitute)(Pattern*) = nullptr;
  Pattern* (*FontMatch)(void*, Pattern*, int*) = nullptr;
  int (*PatternGetString)(const Pattern*, const char*, int, unsigned char**) = nullptr;
  void (*PatternDestroy)(Pattern*) = nullptr;

  static FontConfigCalls Find() noexcept {
    FontConfigCalls fc;
    const auto find = [](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
          platform::FindLoadedFunction(name));
    };
    find(fc.Init, "FcInit");
    find(fc.NameParse, "FcNameParse");
    find(fc.ConfigSubstitute, "FcConfigSubstitute");
    find(fc.DefaultSubstitute, "FcDefaultSubstitute");
    find(fc.FontMatch, "FcFontMatch");
    find(fc.PatternGetString, "FcPatternGetString");
    find(fc.PatternDestroy, "FcPatternDestroy");
    return fc;
  }
  bool CanMatch() const noexcept {
    return NameParse && ConfigSubstitute && DefaultSubstitute && FontMatch && PatternGetString &&
           PatternDestroy;
  }

  // The family fontconfig draws for `family` (its aliases applied), or "".
  std::string Match(const std::string& family) const {
    constexpr int kMatchPattern = 0;  // FcMatchPattern
    constexpr int kResultMatch = 0;   // FcResultMatch
    Pattern* pattern = NameParse(reinterpret_cast<const unsigned char*>(family.c_str()));
    if (pattern == nullptr) return {};
    std::string matched;
    if (ConfigSubstitute(nullptr, pattern, kMatchPattern) != 0) {
      DefaultSubstitute(pattern);
      int result = 0;
      if (Pattern* font = FontMatch(nullptr, pattern, &result)) {
        unsigned char* name = nullptr;
        if (PatternGetString(font, "family", 0, &name) == kResultMatch && name != nullptr)
          matched = reinterpret_cast<const char*>(name);
        PatternDestroy(font);
      }
    }
    PatternDestroy(pattern);
    return matched;
  }
};

// Families the layouts name that only fontconfig's aliases map to an installed
// font; Qt would ask fontconfig for a whole fallback list for each of them on
// the window's thread.
constexpr const char* kAliasedFamilies[] = {"Comic Sans MS"};

}  // namespace

FontConfigWarmUp::FontConfigWarmUp() noexcept {
  const FontConfigCalls fc = FontConfigCalls::Find();
  if (fc.Init == nullptr) return;
  try {
    matches_.reserve(std::size(kAliasedFamilies));
    thread_ = std::thread([this, fc] {
      if (fc.Init() == 0 || !fc.CanMatch()) return;
      try {
        for (const char* family : kAliasedFamilies) matches_.emplace_back(family, fc.Match(family));
      } catch (...) {
        // Out of memory: Qt finds the families its own way.
      }
    });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself when it needs it.
  }
}

void FontConfigWarmUp::Wait() noexcept {
  if (thread_.joinable()) thread_.join();
}

namespace {

// Classic family -> installed family, in the installed family's own spelling
// (Qt keeps its substitutions in lower case).
std::vector<std::pair<QString, QString>>& Substitutions() {
  static std::vector<std::pair<QString, QString>> table;
  return table;
}

void Substitute(const QString& family, const QString& installed) {
  auto& table = Substitutions();
  for (const auto& entry : table)
    if (entry.first.compare(family, Qt::CaseInsensitive) == 0) return;
  table.emplace_back(family, installed);
  QFont::insertSubstitution(family, installed);
}

}  // namespace

void InstallFontSubstitutions() {
  for (const auto& [family, installed] : platform::FontSubstitutes())
    Substitute(QString::fromUtf8(family), QString::fromUtf8(installed));
}

void InstallFontSubstitutions(FontConfigWarmUp& warmUp) {
  InstallFontSubstitutions();
  warmUp.Wait();
  for (const auto& [family, matched] : warmUp.matches_) {
    const QString name = QString::fromStdString(family);
    const QString found = QString::fromStdString(matched);
    if (!found.isEmpty() && found.compare(name, Qt::CaseInsensitive) != 0) Substitute(name, found);
  }
}

QString InstalledFamily(const QString& family) {
  for (const auto& [classic, installed] : Substitutions())
    if (classic.compare(family, Qt::CaseInsensitive) == 0) return installed;
  return family;
}

// A substituted family is asked for by its installed name alone: asked for by
// its classic name, Qt would have fontconfig sort every font on the machine
// before it tried the substitute.
QFont MakeFont(const QString& family, int height, int style) {
  QFont font(InstalledFamily(family));
  // setPixelSize ignores non-positive sizes, so the layouts' negative heights
  // must be turned round first.
  font.setPixelSize(std::max(1, std::abs(height)));
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  return font;
}

}  // namespace toolkit
