#pragma once

// Fonts as the game's layouts describe them: a family name and a height in
// pixels (layouts store it negative: -19 means characters 19 px high).

#include <QFont>
#include <QString>

namespace toolkit {

// Maps the classic desktop families the layouts name to the free families
// installed with the game: "MS Sans Serif" -> "Liberation Sans",
// "MS Serif" -> "Liberation Serif". ("Comic Sans MS" is resolved to Comic
// Neue by fontconfig's own alias.) Call once at start-up; calling again is
// harmless.
void InstallFontSubstitutions();

enum FontStyle { kRegular = 0, kBold = 1, kItalic = 2 };

// A font of pixel height |height| (the sign is ignored).
QFont MakeFont(const QString& family, int height, int style = kRegular);

}  // namespace toolkit
