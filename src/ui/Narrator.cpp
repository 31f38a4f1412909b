// SPDX-License-Identifier: GPL-3.0-or-later

#include "Narrator.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <numeric>

namespace calculo {

namespace {

QString Spoken(std::string_view operation) {
  return SpokenOperation(QString::fromLatin1(operation.data(), qsizetype(operation.size())));
}

QString Spoken(const game::Column& column) { return Spoken(column.operation); }

QString NewIn(const game::Playfield& game, int k) {
  return QStringLiteral("nueva ") + Spoken(game.Column(k));
}

// The operations of columns `ks`, in that order: "7+3, 8÷2, 6×4".
QString Listed(const game::Playfield& game, const std::array<int, game::kColumnCount>& ks) {
  QStringList operations;
  for (const int k : ks) operations << Spoken(game.Column(k));
  return operations.join(QStringLiteral(", "));
}

// "12 escritas, 1 perdida".
QString Counts(const game::Playfield& game) {
  const auto count = [](std::int64_t n, const char* one, const char* many) {
    return QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
  };
  return count(game.Solved(), "escrita", "escritas") + QStringLiteral(", ") +
         count(game.Lost(), "perdida", "perdidas");
}

QString WaterLeft(const game::Playfield& game) {
  const int left = game.LossesLeft();
  if (left == 0) return QStringLiteral("El agua no aguanta más.");
  return QStringLiteral("El agua aguanta %1 más.").arg(left);
}

}  // namespace

QString SpokenOperation(const QString& operation) {
  QString spoken = operation;
  for (qsizetype i = 1; i < spoken.size(); ++i) {
    if (!spoken[i - 1].isDigit()) continue;
    if (spoken[i] == u'x') spoken[i] = u'×';
    if (spoken[i] == u'/') spoken[i] = u'÷';
  }
  return spoken;
}

void Narrator::Solved(int k, std::string_view operation) {
  told_.push_back({true, k, std::string(operation)});
}

void Narrator::Lost(int k, std::string_view operation) {
  told_.push_back({false, k, std::string(operation)});
}

QString Narrator::Step(game::State before, const game::Playfield& game) {
  using game::State;
  const State now = game.CurrentState();
  const bool wasInGame = before == State::Playing || before == State::Paused;
  QStringList words;

  if (!wasInGame && now == State::Playing)
    words << QStringLiteral("Comienza: ") + Listed(game, {1, 2, 3, 4, 5}) + u'.';
  const auto said = [&](const Told& told) {
    if (told.solved)
      return QStringLiteral("Bien ") + Spoken(told.operation) + QStringLiteral(", ") +
             NewIn(game, told.k) + u'.';
    // The loss that ends the game brings no operation anybody will play.
    if (now == State::Over) return QStringLiteral("Perdida ") + Spoken(told.operation) + u'.';
    return QStringLiteral("Perdida ") + Spoken(told.operation) + QStringLiteral(", ") +
           NewIn(game, told.k) + QStringLiteral(". ") + WaterLeft(game);
  };
  // Operations solved with the board frozen after a game count, but there is
  // no game to tell of.
  if (wasInGame)
    for (const Told& told : told_) words << said(told);
  told_.clear();

  if (wasInGame && before != now) {
    if (now == State::Paused) words << QStringLiteral("Pausa.");
    if (now == State::Playing) words << QStringLiteral("Sigue.");
    if (now == State::Finished)
      words << QStringLiteral("Partida terminada: ") + Counts(game) + u'.';
    if (now == State::Over) words << QStringLiteral("Juego terminado: ") + Counts(game) + u'.';
  }
  return words.join(u' ');
}

QString Narrator::Falling(const game::Playfield& game) {
  if (!game.InGame())
    return QStringLiteral("Sin partida: ") + Counts(game) + QStringLiteral(". ENTER comienza.");
  // Nearest the water first; a column level with another keeps its place.
  std::array<int, game::kColumnCount> order;
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return game.Column(a).top > game.Column(b).top; });
  const QString paused =
      game.CurrentState() == game::State::Paused ? QStringLiteral("En pausa. ") : QString();
  return paused + Listed(game, order) + QStringLiteral(". ") + Counts(game) + u'.';
}

}  // namespace calculo
