#include "toolkit/Fonts.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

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
