// SPDX-License-Identifier: GPL-3.0-or-later

#include "Narrator.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

#include "Phrases.h"
#include "game/Geometry.h"

namespace calculo {

namespace {

using Ms = Narrator::Ms;

// How long a screen reader takes to say things, reckoned from the Spanish
// voice of espeak-ng at its normal rate (what Orca uses unless told
// otherwise): a number of one word ("siete", "diez", "treinta") about 0.3 s,
// one of several ("dieciséis", "treinta y cinco") about 0.65 s, the sign's
// word and the pause between two operations of a list 0.15 s, other words
// 75 ms a letter; a key said after a press, with its pause, 0.75 s. A faster
// voice only makes the game say again what was heard already.
constexpr Ms kShortNumberMs = 300;
constexpr Ms kLongNumberMs = 650;
constexpr Ms kSignMs = 150;
constexpr Ms kSeparatorMs = 150;
constexpr Ms kLetterMs = 75;
constexpr Ms kKeyMs = 750;

Ms NumberLength(int n) {
  const bool oneWord = n <= 13 || n == 15 || n == 20 || n == 30 || n == 40;
  return oneWord ? kShortNumberMs : kLongNumberMs;
}

QString Spoken(std::string_view operation) {
  return SpokenOperation(QString::fromLatin1(operation.data(), qsizetype(operation.size())));
}

Ms Length(std::string_view operation) {
  Ms length = kSignMs;
  int number = -1;
  for (const char c : operation) {
    if (c >= '0' && c <= '9') {
      number = (number < 0 ? 0 : number * 10) + (c - '0');
    } else if (number >= 0) {
      length += NumberLength(number);
      number = -1;
    }
  }
  return number >= 0 ? length + NumberLength(number) : length;
}

QString Count(std::int64_t n, const char* one, const char* many) {
  return n == 1 ? Phrase(one) : Phrase(many, {{"n", QString::number(n)}});
}

QString SolvedCount(const game::Playfield& game) {
  return Count(game.Solved(), "solved-one", "solved-many");
}

QString LostCount(const game::Playfield& game) {
  return Count(game.Lost(), "lost-one", "lost-many");
}

// Columns `ks` ordered nearest the water first; columns level with each other
// keep their order.
std::vector<int> NearestTheWaterFirst(const game::Playfield& game, std::vector<int> ks) {
  std::stable_sort(ks.begin(), ks.end(),
                   [&](int a, int b) { return game.Column(a).top > game.Column(b).top; });
  return ks;
}

}  // namespace

QString SpokenOperation(const QString& operation) {
  qsizetype sign = 1;
  while (sign < operation.size() && !QStringView(u"+-x/").contains(operation[sign])) ++sign;
  const QString a = operation.left(sign);
  const QString b = operation.mid(sign + 1);
  const auto digits = [](const QString& s) {
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
  };
  if (!digits(a) || !digits(b)) return operation;
  const char* name = operation[sign] == u'+'   ? "add"
                     : operation[sign] == u'-' ? "subtract"
                     : operation[sign] == u'x' ? "multiply"
                                               : "divide";
  return Phrase(name, {{"a", a}, {"b", b}});
}

void Narrator::Solved(int k, std::string_view operation) {
  told_.push_back({true, k, std::string(operation)});
}

void Narrator::Lost(int k, std::string_view operation) {
  told_.push_back({false, k, std::string(operation)});
}

void Narrator::KeyPressed(Ms now) {
  Heard(now);
  // The rest was cut off, and the screen reader says the key first.
  saying_.clear();
  queueEnd_ = now + kKeyMs;
}

QString Narrator::Step(game::State before, const game::Playfield& game, Ms now) {
  using game::State;
  const State state = game.CurrentState();
  const bool wasInGame = before == State::Playing || before == State::Paused;
  if (!wasInGame && state == State::Playing) {
    Forget();
    unheard_.fill(true);
  }
  // Operations solved with the board frozen after a game count, but there is
  // no game to tell of.
  QStringList lost;
  if (wasInGame) {
    for (const Told& told : told_) {
      unheard_[std::size_t(told.k)] = true;
      reminded_[std::size_t(told.k)] = false;
      std::erase_if(saying_, [&](const auto& s) { return s.k == told.k; });
      if (!told.solved) lost << Phrase("lost", {{"operation", Spoken(told.operation)}});
    }
  }
  told_.clear();
  Heard(now);

  QStringList words;
  if (wasInGame && (state == State::Finished || state == State::Over)) {
    // The loss that ends the game brings no operation anybody will play.
    words << lost
          << Phrase(state == State::Over ? "over" : "finished",
                    {{"solved", SolvedCount(game)}, {"lost", LostCount(game)}});
    Forget();
    return words.join(u' ');
  }
  if (wasInGame && before != state) words << Phrase(state == State::Paused ? "paused" : "resumed");
  if (!game.InGame()) return words.join(u' ');

  for (int k = 1; k <= game::kColumnCount; ++k) {
    const int middle = game.Column(k).top + game::kLabelHeight / 2;
    if (!reminded_[std::size_t(k)] && 2 * middle >= game::WaterLine(game.WaterHeight()))
      reminded_[std::size_t(k)] = unheard_[std::size_t(k)] = true;
  }
  std::vector<int> news;
  for (int k = 1; k <= game::kColumnCount; ++k)
    if (unheard_[std::size_t(k)] &&
        std::none_of(saying_.begin(), saying_.end(), [k](const auto& s) { return s.k == k; }))
      news.push_back(k);
  const Listed list = List(game, NearestTheWaterFirst(game, news));
  if (!news.empty()) words << Phrase("news", {{"operations", list.text}});
  words << lost;
  const QString line = words.join(u' ');
  Queue(line, list, now);
  return line;
}

QString Narrator::Falling(const game::Playfield& game, Ms now) {
  const Slot solved{"solved", SolvedCount(game)};
  const Slot lost{"lost", LostCount(game)};
  if (!game.InGame()) return Phrase("falling-idle", {solved, lost});
  std::vector<int> all(game::kColumnCount);
  std::iota(all.begin(), all.end(), 1);
  const Listed list = List(game, NearestTheWaterFirst(game, all));
  const int left = game.LossesLeft();
  QString line = Phrase(left == 0 ? "falling-full" : "falling",
                        {{"operations", list.text}, solved, lost, {"left", QString::number(left)}});
  if (game.CurrentState() == game::State::Paused)
    line = Phrase("falling-paused", {{"falling", line}});
  Queue(line, list, now);
  return line;
}

Narrator::Listed Narrator::List(const game::Playfield& game, const std::vector<int>& ks) {
  Listed list;
  QStringList operations;
  for (const int k : ks) {
    const std::string& operation = game.Column(k).operation;
    if (!operations.isEmpty()) list.length += kSeparatorMs;
    list.length += Length(operation);
    list.items.push_back({k, operation, list.length});
    operations << Spoken(operation);
  }
  list.text = operations.join(Phrase("separator"));
  return list;
}

void Narrator::Queue(const QString& line, const Listed& list, Ms now) {
  if (line.isEmpty()) return;
  const qsizetype at = list.text.isEmpty() ? line.size() : line.indexOf(list.text);
  const Ms start = std::max(now, queueEnd_) + kLetterMs * at;
  for (Saying saying : list.items) {
    saying.end += start;
    saying_.push_back(std::move(saying));
  }
  queueEnd_ = start + list.length + kLetterMs * (line.size() - at - list.text.size());
}

void Narrator::Heard(Ms now) {
  std::erase_if(saying_, [&](const Saying& saying) {
    if (saying.end > now) return false;
    unheard_[std::size_t(saying.k)] = false;
    return true;
  });
}

void Narrator::Forget() {
  saying_.clear();
  unheard_.fill(false);
  reminded_.fill(false);
}

}  // namespace calculo
