#include <gtest/gtest.h>

#include <QFontInfo>

#include "toolkit/Fonts.h"

TEST(Fonts, LayoutFamiliesResolveToTheInstalledFreeFonts) {
  toolkit::InstallFontSubstitutions();
  const std::pair<const char*, const char*> cases[]{
      {"MS Sans Serif", "Liberation Sans"},
      {"MS Serif", "Liberation Serif"},
      {"Comic Sans MS", "Comic Neue"},
  };
  for (const auto& [family, expected] : cases) {
    const QFontInfo info(toolkit::MakeFont(QString::fromLatin1(family), -12));
    EXPECT_EQ(info.family(), QString::fromLatin1(expected)) << family;
  }
}

TEST(Fonts, HeightsArePixelHeightsWhateverTheirSign) {
  for (int height : {-32, -19, -16, -13, -12, -11, 11, 32}) {
    const QFont font = toolkit::MakeFont(QStringLiteral("Comic Sans MS"), height, toolkit::kBold);
    EXPECT_EQ(font.pixelSize(), std::abs(height));
    EXPECT_TRUE(font.bold());
    EXPECT_FALSE(font.italic());
  }
}

TEST(Fonts, StylesCombine) {
  const QFont font =
      toolkit::MakeFont(QStringLiteral("MS Serif"), -32, toolkit::kBold | toolkit::kItalic);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
}
