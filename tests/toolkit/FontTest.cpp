// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QStringList>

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

// A classic family is asked for by its installed substitute alone, so that Qt
// never has fontconfig sort the machine's fonts looking for the classic one.
TEST(Fonts, SubstitutedFamiliesAreAskedForByTheirInstalledNameAlone) {
  toolkit::InstallFontSubstitutions();
  const std::pair<const char*, QStringList> cases[]{
      {"MS Sans Serif", {QStringLiteral("Liberation Sans")}},
      {"MS Serif", {QStringLiteral("Liberation Serif")}},
      {"Liberation Sans", {QStringLiteral("Liberation Sans")}},
  };
  for (const auto& [family, expected] : cases)
    EXPECT_EQ(toolkit::MakeFont(QString::fromLatin1(family), -11).families(), expected) << family;
}

// The warm-up finds what fontconfig's aliases make of "Comic Sans MS" on this
// machine and hands it on as a substitution; installing twice changes nothing.
TEST(Fonts, WarmUpTurnsFontconfigAliasesIntoSubstitutions) {
  const QString comic = QStringLiteral("Comic Sans MS");
  for (int round = 1; round <= 2; ++round) {
    toolkit::FontConfigWarmUp warmUp;
    toolkit::InstallFontSubstitutions(warmUp);
    EXPECT_EQ(toolkit::InstalledFamily(comic), QStringLiteral("Comic Neue")) << round;
    EXPECT_EQ(toolkit::InstalledFamily(QStringLiteral("comic sans ms")), QStringLiteral("Comic Neue"));
    EXPECT_EQ(toolkit::MakeFont(comic, -19).families(), QStringList{QStringLiteral("Comic Neue")});
    EXPECT_EQ(QFontInfo(toolkit::MakeFont(comic, -19)).family(), QStringLiteral("Comic Neue"));
    EXPECT_EQ(QFont::substitutes(comic).size(), 1) << round;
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
