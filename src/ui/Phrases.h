// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The words the game says to a player who listens instead of looking. They
// live whole, with slots for their numbers, in one table that travels in the
// executable (resources/speech/phrases.txt), so that they can be reworded
// without touching the code that says them.

#include <QString>
#include <initializer_list>
#include <utility>

namespace calculo {

struct Slot {
  const char* name;
  QString value;
};

// The phrase `name` with each {slot} filled in. The table is read the first
// time a phrase is asked for, so a game that nobody listens to never reads it.
// An unknown name gives an empty phrase.
QString Phrase(const char* name, std::initializer_list<Slot> fills = {});

}  // namespace calculo
