// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game put into words for a player who listens instead of looking, said
// through the screen reader in the words of the phrase table (Phrases.h).
//
// A screen reader stops speaking at every key the player presses, and then
// says the key. So a line about a new operation is often cut off by the very
// answers the player is typing, and what it carried would be lost for good.
// The narrator keeps, for each column, whether the player has heard its
// operation in full: it reckons when each operation of each line ends, a key
// before that end cuts it off, and whatever was cut off is said again in the
// next line, nearest the water first. Lines queue in the screen reader, so
// a line said while another still speaks brings only what that one lacks.
// An operation halfway down to the water is said once more, in case the
// player missed it or mistyped its result.

#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/Playfield.h"

namespace calculo {

// An operation as a screen reader should say it, in words ("6x4" is "6 por
// 4", "9-5" is "9 menos 5"). The placeholder "xxxxxx" stays as it is.
QString SpokenOperation(const QString& operation);

class Narrator {
 public:
  // Milliseconds on any steady clock: only differences count.
  using Ms = std::int64_t;

  // What the playfield tells while a step runs (k = 1..5).
  void Solved(int k, std::string_view operation);
  void Lost(int k, std::string_view operation);

  // The player pressed a key: the screen reader stops what it was saying and
  // says the key.
  void KeyPressed(Ms now);

  // The line to say after a step, given the state before it and the game
  // after it: what the step changed that a player must know, and the
  // operations not heard yet. Empty when there is nothing to say.
  QString Step(game::State before, const game::Playfield& game, Ms now);

  // What a player asks for to catch up (F2): the operations still falling,
  // nearest the water first, then the counts.
  QString Falling(const game::Playfield& game, Ms now);

 private:
  struct Told {
    bool solved;
    int k;
    std::string operation;
  };
  // An operation in a line the screen reader is saying, and when its last
  // word will have been said.
  struct Saying {
    int k;
    std::string operation;
    Ms end;
  };

  // Operations in the order to say them, joined into one list; each
  // item's end is counted from the start of the list.
  struct Listed {
    QString text;
    std::vector<Saying> items;
    Ms length = 0;
  };
  static Listed List(const game::Playfield& game, const std::vector<int>& ks);
  // Reckons `line`, which holds `list`, into the screen reader's queue.
  void Queue(const QString& line, const Listed& list, Ms now);
  // What the screen reader has said in full by `now`.
  void Heard(Ms now);
  void Forget();

  std::vector<Told> told_;
  std::vector<Saying> saying_;
  std::vector<std::string> lostUntold_;
  // Whether column k's operation is to be said: it may not have been heard
  // in full, or it is halfway down (index k).
  std::array<bool, game::kColumnCount + 1> unheard_{};
  // Whether column k's operation was said again halfway down (index k).
  std::array<bool, game::kColumnCount + 1> reminded_{};
  // When the screen reader will have said everything it was given.
  Ms queueEnd_ = 0;
};

}  // namespace calculo
