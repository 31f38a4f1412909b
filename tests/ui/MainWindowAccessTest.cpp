// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader reads it, and played without a mouse.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeyEvent>
#include <QStringList>
#include <algorithm>
#include <functional>

#include "MainWindowRig.h"
#include "game/Cues.h"
#include "toolkit/Announce.h"
#include "Narrator.h"
#include "Phrases.h"

namespace ctl {
namespace {

using Access = Controller;

QAccessibleInterface* Described(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

bool Showing(QAccessibleInterface* item) {
  const QAccessible::State s = item->state();
  return !s.invisible && !s.offscreen;
}

// Walks the tree as an AT-SPI client does, from the window down, checking on
// the way that each child names its parent and its own place.
void Walk(QAccessibleInterface* item, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(item);
  for (int i = 0; i < item->childCount(); ++i) {
    QAccessibleInterface* child = item->child(i);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), item) << child->text(QAccessible::Name).toStdString();
    EXPECT_EQ(item->indexOfChild(child), i);
    Walk(child, visit);
  }
}

std::vector<std::string> UnnamedShowingLeaves(QWidget* window) {
  std::vector<std::string> found;
  Walk(Described(window), [&](QAccessibleInterface* item) {
    const QAccessibleTextInterface* text = item->textInterface();
    if (item->childCount() == 0 && Showing(item) && item->text(QAccessible::Name).isEmpty() &&
        (!text || text->characterCount() == 0))
      found.push_back(item->object()->objectName().toStdString());
  });
  return found;
}

TEST_F(Access, EveryShowingLeafIsNamedInEveryState) {
  for (State state : {State::Idle, State::Playing, State::Over}) {
    SCOPED_TRACE(game::StateName(state).data());
    Show();
    Reach(state);
    EXPECT_EQ(UnnamedShowingLeaves(&window), std::vector<std::string>{});
    window.ButtonTerminarClick();
  }
}

// Pictures that mean nothing are not in the tree; the ones that do are read.
TEST_F(Access, PicturesAreReadOnlyWhenTheyMeanSomething) {
  Show();
  std::vector<std::string> pictures;
  Walk(Described(&window), [&](QAccessibleInterface* item) {
    if (qobject_cast<toolkit::Image*>(item->object()))
      pictures.push_back(item->text(QAccessible::Name).toStdString());
  });
  EXPECT_EQ(pictures, (std::vector<std::string>{"Visita nuestro sitio WEB", "Juego terminado"}));
  EXPECT_EQ(Described(window.ImgCabecera)->role(), QAccessible::Link);
  EXPECT_EQ(Described(window.ImgCabecera)->actionInterface()->actionNames(),
            QStringList{QAccessibleActionInterface::pressAction()});
}

// Operations are read in words, which every synthesizer says alike at every
// punctuation setting: a screen reader reads "9-5" as two numbers.
TEST_F(Access, OperationsAreReadAsTheyAreSaid) {
  using calculo::Phrase;
  const std::pair<const char*, QString> cases[]{
      {"6x4", Phrase("multiply", {{"a", "6"}, {"b", "4"}})},
      {"8/2", Phrase("divide", {{"a", "8"}, {"b", "2"}})},
      {"10-3", Phrase("subtract", {{"a", "10"}, {"b", "3"}})},
      {"9+1", Phrase("add", {{"a", "9"}, {"b", "1"}})},
      {"xxxxxx", "xxxxxx"}};
  for (const auto& [caption, read] : cases) {
    window.Label3->SetCaption(QString::fromUtf8(caption));
    QAccessibleInterface* column = Described(window.Label3);
    EXPECT_EQ(column->text(QAccessible::Name), read);
    EXPECT_EQ(column->textInterface()->text(0, -1), read);
  }
  EXPECT_EQ(calculo::SpokenOperation("6x4").toStdString(), "6 por 4") << "the table is read";
}

// Each counter is read with its caption; falling and sunk operations are not
// on the screen.
TEST_F(Access, CountersAreReadWithTheirCaptionsAndSunkOperationsAreNotShowing) {
  Show();
  Start();
  Type("11");
  EXPECT_EQ(Described(window.LabelPuntos)->text(QAccessible::Name).toStdString(),
            "Nº de cuentas escritas: 1");
  EXPECT_EQ(Described(window.LabelErrores)->text(QAccessible::Name).toStdString(),
            "Nº de cuentas perdidas: 0");
  Tick(2, 20);
  EXPECT_TRUE(Showing(Described(window.Label2)));
  EXPECT_FALSE(Showing(Described(window.ImgJuegoTerminado)));
  RunUntilOver();
  EXPECT_FALSE(Showing(Described(window.Label2))) << "under the water";
  EXPECT_TRUE(Showing(Described(window.ImgJuegoTerminado)));
  EXPECT_TRUE(Showing(Described(window.PanelAgua))) << "covered only by its own parts";
}

// The Pause key and the media keys act as the pause and play buttons would,
// cue included, where those buttons act; they, and F2, type nothing.
TEST_F(Access, PauseKeysPressThePauseAndPlayButtons) {
  using game::cue::kJejeje;
  using game::cue::kPausa;
  struct Case {
    State from;
    Qt::Key key;
    State to;
    Log cues;
  };
  const Case cases[]{
      {State::Idle, Qt::Key_Pause, State::Idle, {}},  // first: before any game
      {State::Playing, Qt::Key_Pause, State::Paused, {std::string(kPausa)}},
      {State::Paused, Qt::Key_Pause, State::Playing, {std::string(kJejeje)}},
      {State::Playing, Qt::Key_MediaTogglePlayPause, State::Paused, {std::string(kPausa)}},
      // A keyboard's play/pause key comes as "play": it toggles.
      {State::Paused, Qt::Key_MediaPlay, State::Playing, {std::string(kJejeje)}},
      {State::Playing, Qt::Key_MediaPlay, State::Paused, {std::string(kPausa)}},
      {State::Playing, Qt::Key_F2, State::Playing, {}},
      {State::Paused, Qt::Key_MediaPause, State::Paused, {std::string(kPausa)}},
      {State::Finished, Qt::Key_MediaPlay, State::Finished, {}},
      {State::Over, Qt::Key_MediaTogglePlayPause, State::Over, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(game::StateName(c.from)) + " key " + std::to_string(c.key));
    if (c.from != State::Idle) window.ButtonTerminarClick();
    ShowActive();
    Reach(c.from);
    ASSERT_EQ(Now(), c.from);
    const std::string typed = window.Game().TypedText();
    // QTest knows no characters for these keys; they come as the platform
    // sends them, with no text.
    QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, c.key, Qt::NoModifier);
    QApplication::sendEvent(FocusOr(&window), &press);
    QApplication::sendEvent(FocusOr(&window), &release);
    EXPECT_EQ(Now(), c.to);
    EXPECT_EQ(TakeCues(), c.cues);
    EXPECT_EQ(window.Game().TypedText(), typed);
  }
}

// What a screen reader is told to say: each message the window announces.
std::vector<std::string> said;
void Listen(QWidget*, const QString& message) { said.push_back(message.toStdString()); }

// The operations as a line says them: "5 más 6, 6 más 7".
QString Listed(std::initializer_list<const char*> operations) {
  QStringList spoken;
  for (const char* operation : operations) spoken << calculo::SpokenOperation(operation);
  return spoken.join(calculo::Phrase("separator"));
}

QString News(std::initializer_list<const char*> operations) {
  return calculo::Phrase("news", {{"operations", Listed(operations)}});
}

// A game as a player hears it. Each line brings what the player must know,
// the new operations first; a key cuts off what the screen reader was saying,
// and the next line says again the operations it cut off, and only those.
TEST_F(Access, AScreenReaderSaysEachStepOfAGame) {
  using calculo::Phrase;
  Show();
  toolkit::ListenToAnnouncements(Listen);
  calculo::Narrator::Ms clock = 0;
  window.SpeechClock = [&clock] { return clock; };
  said.clear();
  const auto heard = [] { return std::exchange(said, {}); };
  const auto line = [](const QString& words) { return Log{words.toStdString()}; };

  Start();
  EXPECT_EQ(heard(), line(News({"5+6", "6+7", "7+8", "8+9", "9+10"})));
  clock += 10'000;  // all said
  Script({{1, 2}});
  Type("13");
  EXPECT_EQ(heard(), line(News({"1+2"})));
  // The player types on at once: the key cuts "1 más 2" off, and the line
  // after it says it again.
  clock += 100;
  Type("4");
  EXPECT_EQ(heard(), line(News({"1+2"})));
  clock += 5'000;
  Type("4");
  EXPECT_EQ(heard(), Log{}) << "heard in full: not said again";

  // Halfway down to the water an operation is said once more; when it is
  // lost, its successor, then which operation the water took.
  Script({{2, 2}});
  Tick(4, 3);
  Tick(5, 1);
  while (window.Game().Lost() == 0) Tick(1, 1);
  EXPECT_EQ(
      heard(),
      (Log{News({"5+6"}).toStdString(),
           (News({"2+2"}) + u' ' + Phrase("lost", {{"operation", calculo::SpokenOperation("5+6")}}))
               .toStdString()}));

  // Pause, and where things stand: nearest the water first, the three level
  // at the top from left to right, then the counts and the water.
  clock += 10'000;
  Key(Qt::Key_Pause);
  Key(Qt::Key_F2);
  const QString falling =
      Phrase("falling", {{"operations", Listed({"8+9", "9+10", "2+2", "1+2", "7+8"})},
                         {"solved", Phrase("solved-one")},
                         {"lost", Phrase("lost-one")},
                         {"left", "25"}});
  EXPECT_EQ(heard(), (Log{Phrase("paused").toStdString(),
                          Phrase("falling-paused", {{"falling", falling}}).toStdString()}));
  Key(Qt::Key_MediaPlay);
  Key(Qt::Key_Escape);
  Key(Qt::Key_F2);
  const calculo::Slot counts[]{{"solved", Phrase("solved-one")}, {"lost", Phrase("lost-one")}};
  EXPECT_EQ(heard(), (Log{Phrase("resumed").toStdString(),
                          Phrase("finished", {counts[0], counts[1]}).toStdString(),
                          Phrase("falling-idle", {counts[0], counts[1]}).toStdString()}));

  // Game over, with nobody typing: each loss brings its successor alone, as
  // the lines before it are still being said; the last tells no new
  // operation, but that the game is over.
  Click(window.BtnComenzar);
  RunUntilOver();
  const Log all = heard();
  ASSERT_EQ(all.size(), 28u) << "the start and one line per loss";
  const std::string lost = Phrase("lost", {{"operation", "@"}}).toStdString();
  const std::string lostWords = lost.substr(0, lost.find('@'));
  for (std::size_t i = 1; i + 1 < all.size(); ++i) {
    const std::string& message = all[i];
    EXPECT_EQ(std::count(message.begin(), message.end(), ','), 0)
        << "one new operation: " << message;
    EXPECT_NE(message.find(lostWords), std::string::npos) << message;
  }
  const std::string over = Phrase("over", {{"solved", Phrase("solved-many", {{"n", "0"}})},
                                           {"lost", Phrase("lost-many", {{"n", "27"}})}})
                               .toStdString();
  EXPECT_TRUE(all.back().starts_with(lostWords)) << all.back();
  EXPECT_TRUE(all.back().ends_with(" " + over)) << all.back();

  // Nobody listening: nothing is said, nor kept for later.
  toolkit::ListenToAnnouncements(nullptr);
  ASSERT_FALSE(QAccessible::isActive());
  Start();
  Type("11");
  toolkit::ListenToAnnouncements(Listen);
  Key(Qt::Key_Escape);
  EXPECT_EQ(heard(), line(Phrase("finished", {{"solved", Phrase("solved-one")},
                                              {"lost", Phrase("lost-many", {{"n", "0"}})}})));
  toolkit::ListenToAnnouncements(nullptr);
}

}  // namespace
}  // namespace ctl
