#include "toolkit/Fonts.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace toolkit {

FontConfigWarmUp::FontConfigWarmUp() noexcept {
  // Qt's own library brings fontconfig in, so it is looked up rather than
  // linked a second time.
  using InitFunction = int (*)();
  const auto init = reinterpret_cast<InitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
  if (init == nullptr) return;
  try {
    thread_ = std::thread(init);
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself when it needs it.
  }
}

void FontConfigWarmUp::Wait() noexcept {
  if (thread_.joinable()) thread_.join();
}

void InstallFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
}

QFont MakeFont(const QString& family, int height, int style) {
  QFont font(family);
  // setPixelSize ignores non-positive sizes, so the layouts' negative heights
  // must be turned round first.
  font.setPixelSize(std::max(1, std::abs(height)));
  font.setBold((style & kBold) != 0);
  font.setItalic((style & kItalic) != 0);
  return font;
}

}  // namespace toolkit
