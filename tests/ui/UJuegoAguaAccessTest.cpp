// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader reads it, and played without a mouse.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QKeyEvent>
#include <functional>

#include "UJuegoAguaControllerRig.h"
#include "game/Cues.h"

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

TEST_F(Access, OperationsAreReadAsTheyAreSaid) {
  const std::pair<const char*, const char*> cases[]{
      {"6x4", "6×4"}, {"8/2", "8÷2"}, {"10-3", "10-3"}, {"9+1", "9+1"}, {"xxxxxx", "xxxxxx"}};
  for (const auto& [caption, read] : cases) {
    window.Label3->SetCaption(QString::fromUtf8(caption));
    QAccessibleInterface* column = Described(window.Label3);
    EXPECT_EQ(column->text(QAccessible::Name).toStdString(), read);
    EXPECT_EQ(column->textInterface()->text(0, -1).toStdString(), read);
  }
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
// cue included, where those buttons act; they type nothing.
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
      {State::Paused, Qt::Key_MediaPlay, State::Playing, {std::string(kJejeje)}},
      {State::Playing, Qt::Key_MediaPlay, State::Playing, {std::string(kJejeje)}},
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

}  // namespace
}  // namespace ctl
