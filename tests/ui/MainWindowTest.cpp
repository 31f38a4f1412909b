// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's buttons and keys: what starts and ends a game, what each
// button plays, the about box and the header banner.

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

#include "MainWindowRig.h"
#include "toolkit/Cursors.h"
#include "toolkit/Form.h"
#include "toolkit/Image.h"

namespace ctl {
namespace {

// Receives the addresses handed to the desktop, in the order of the cues.
class UrlCatcher : public QObject {
  Q_OBJECT
 public:
  // Holds a reference to the log, so the catcher must not outlive it; the header test passes the
  // cue log itself so that each opened address lands right after the cue played before it.
  explicit UrlCatcher(Log& log) : log_(log) {}
  // Q_INVOKABLE lets QDesktopServices call this by the name "Open"; the five-character "open "
  // prefix is what the header test strips with substr(5).
  Q_INVOKABLE void Open(const QUrl& url) { log_.push_back("open " + url.toString().toStdString()); }

 private:
  Log& log_;
};

// Showing the window and every start of a game play this pair in this order.
const Log kStartCues{"JUBILO", "REDOBLE"};

// Used both for gtest names and for traces.
const char* Name(State s) { return game::StateName(s).data(); }

using Keys = Controller;
using Buttons = Controller;

// Escape in a game plays only the first cue of the pair, and Return after that starts again with
// the full pair.
TEST_F(Keys, ShowAndEveryStartPlayJubiloCutOffByRedoble) {
  window.show();
  EXPECT_EQ(TakeCues(), kStartCues);
  Click(window.BtnComenzar);
  EXPECT_EQ(TakeCues(), kStartCues);
  Key(Qt::Key_Escape);
  EXPECT_EQ(TakeCues(), Log{"JUBILO"});
  Key(Qt::Key_Return);
  EXPECT_EQ(TakeCues(), kStartCues);
}

// --- ENTER and ESC in each state, one fresh window per case ---------------

struct KeyCase {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  State from, after;
  Log cues;
};

// gtest prints a parameter with this; only the starting state is shown, since the test name
// already carries key and modifiers.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << Name(c.from); }

class KeyInState : public Controller, public ::testing::WithParamInterface<KeyCase> {};

// Builds names such as "EscInPlaying", "KeypadEnterInIdle" or "EnterShiftInIdle"; each
// instantiation below must give distinct names, which the key, modifiers and starting state
// together do.
std::string KeyCaseName(const ::testing::TestParamInfo<KeyCase>& info) {
  const KeyCase& c = info.param;
  std::string name = c.key == Qt::Key_Escape ? "Esc" : c.key == Qt::Key_Enter ? "KeypadEnter" : "Enter";
  if (c.modifiers & Qt::ShiftModifier) name += "Shift";
  if (c.modifiers & Qt::ControlModifier) name += "Ctrl";
  if (c.modifiers & Qt::AltModifier) name += "Alt";
  return name + "In" + Name(c.from);
}

TEST_P(KeyInState, PressesItsButtonOnlyWhileTheButtonIsShown) {
  const KeyCase& c = GetParam();
  Show();
  Reach(c.from);
  // Column 1's top and caption are taken before the key so a restart or a stray tick would show as
  // a change.
  const int top = toolkit::Top(Column(1));
  const QString operation = Column(1)->Caption();
  Key(c.key, c.modifiers);
  EXPECT_EQ(Now(), c.after);
  EXPECT_EQ(TakeCues(), c.cues);
  // Entering Playing from another state is a fresh start, so the column is back above the
  // playfield; Reach had already moved it 2 ticks, to -41.
  if (c.after == State::Playing && c.from != State::Playing) {
    EXPECT_EQ(toolkit::Top(Column(1)), kAboveTop);
  } else {
    // Nothing restarted or moved.
    EXPECT_EQ(toolkit::Top(Column(1)), top);
    EXPECT_EQ(Column(1)->Caption(), operation);
  }
  // Comenzar and Terminar swap places: only one of them is visible at a time.
  const bool inGame = c.after == State::Playing || c.after == State::Paused;
  EXPECT_EQ(window.BtnComenzar->isVisible(), !inGame);
  EXPECT_EQ(window.BtnTerminar->isVisible(), inGame);
  EXPECT_EQ(ColumnTimersOn(), c.after == State::Playing);
}

// Short name so the case tables below stay on one line each.
constexpr Qt::KeyboardModifiers kNone = Qt::NoModifier;

// Return starts a game from Idle, Finished or Over and does nothing while Playing or Paused; the
// keypad Enter is sent with KeypadModifier.
INSTANTIATE_TEST_SUITE_P(
    Enter, KeyInState,
    ::testing::Values(KeyCase{Qt::Key_Return, kNone, State::Idle, State::Playing, kStartCues},
                      KeyCase{Qt::Key_Return, kNone, State::Playing, State::Playing, {}},
                      KeyCase{Qt::Key_Return, kNone, State::Paused, State::Paused, {}},
                      KeyCase{Qt::Key_Return, kNone, State::Finished, State::Playing, kStartCues},
                      KeyCase{Qt::Key_Return, kNone, State::Over, State::Playing, kStartCues},
                      KeyCase{Qt::Key_Enter, Qt::KeypadModifier, State::Idle, State::Playing,
                              kStartCues}),
    KeyCaseName);

// Escape ends a game only from Playing or Paused, with the single cue.
INSTANTIATE_TEST_SUITE_P(
    Esc, KeyInState,
    ::testing::Values(KeyCase{Qt::Key_Escape, kNone, State::Idle, State::Idle, {}},
                      KeyCase{Qt::Key_Escape, kNone, State::Playing, State::Finished, {"JUBILO"}},
                      KeyCase{Qt::Key_Escape, kNone, State::Paused, State::Finished, {"JUBILO"}},
                      KeyCase{Qt::Key_Escape, kNone, State::Finished, State::Finished, {}},
                      KeyCase{Qt::Key_Escape, kNone, State::Over, State::Over, {}}),
    KeyCaseName);

// With Shift, Ctrl or Alt held, neither key acts in any of these states.
INSTANTIATE_TEST_SUITE_P(
    WithShiftCtrlOrAlt, KeyInState,
    ::testing::Values(
        KeyCase{Qt::Key_Return, Qt::ShiftModifier, State::Idle, State::Idle, {}},
        KeyCase{Qt::Key_Return, Qt::ControlModifier, State::Idle, State::Idle, {}},
        KeyCase{Qt::Key_Return, Qt::AltModifier, State::Finished, State::Finished, {}},
        KeyCase{Qt::Key_Escape, Qt::ShiftModifier, State::Playing, State::Playing, {}},
        KeyCase{Qt::Key_Escape, Qt::ControlModifier, State::Paused, State::Paused, {}},
        KeyCase{Qt::Key_Escape, Qt::AltModifier, State::Playing, State::Playing, {}}),
    KeyCaseName);

// --- ENTER and ESC with the focus on a control ------------------------------

struct FocusCase {
  const char* name;
  // A plain function pointer picks the widget from the freshly built window, so the case table can
  // name widgets that do not exist yet.
  QWidget* (*focus)(calculo::MainWindowView&);
  Qt::Key key;
  State from, after;
  Log cues;
};

// Prints the case's own name, which is also its test name.
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class KeyWithFocus : public Controller, public ::testing::WithParamInterface<FocusCase> {};

// ENTER presses the focused bit-map button, or else the default button; ESC
// presses the cancel button wherever the focus is.
TEST_P(KeyWithFocus, GoesToTheButtonItsRoleNames) {
  const FocusCase& c = GetParam();
  // Focus can only be set in an active window, hence ShowActive rather than Show.
  ShowActive();
  Reach(c.from);
  QWidget* focus = c.focus(window);
  focus->setFocus(Qt::TabFocusReason);
  // Without this check a refused focus would quietly turn the case into a key sent to the window.
  ASSERT_EQ(QApplication::focusWidget(), focus);
  Key(c.key);
  EXPECT_EQ(Now(), c.after);
  EXPECT_EQ(TakeCues(), c.cues);
}

QWidget* TheWindow(calculo::MainWindowView& w) { return &w; }
// Item(0) is the first radio button of the group, a focusable control that is not a button.
QWidget* LevelChoice(calculo::MainWindowView& w) { return w.RadioGroupModalidad->Item(0); }
QWidget* OperandChoice(calculo::MainWindowView& w) { return w.RadioGroupMax->Item(0); }
QWidget* Comenzar(calculo::MainWindowView& w) { return w.BtnComenzar; }
QWidget* Terminar(calculo::MainWindowView& w) { return w.BtnTerminar; }
QWidget* Acerca(calculo::MainWindowView& w) { return w.BitBtnAcerca; }

// Return on Acerca presses Acerca instead of starting, while Return on a radio item falls through
// to the default button; Escape does nothing outside a game even with a button focused.
INSTANTIATE_TEST_SUITE_P(
    Focus, KeyWithFocus,
    ::testing::Values(
        FocusCase{"EnterOnWindow", TheWindow, Qt::Key_Return, State::Idle, State::Playing, kStartCues},
        FocusCase{"EnterOnLevel", LevelChoice, Qt::Key_Return, State::Idle, State::Playing, kStartCues},
        FocusCase{"EnterOnOperandAfterAGame", OperandChoice, Qt::Key_Return, State::Finished,
                  State::Playing, kStartCues},
        FocusCase{"EnterOnComenzar", Comenzar, Qt::Key_Return, State::Idle, State::Playing, kStartCues},
        FocusCase{"EnterOnAcerca", Acerca, Qt::Key_Return, State::Idle, State::Idle, {"ACERCA"}},
        FocusCase{"EscOnWindow", TheWindow, Qt::Key_Escape, State::Playing, State::Finished, {"JUBILO"}},
        FocusCase{"EscOnTerminar", Terminar, Qt::Key_Escape, State::Playing, State::Finished, {"JUBILO"}},
        FocusCase{"EscOnTerminarPaused", Terminar, Qt::Key_Escape, State::Paused, State::Finished,
                  {"JUBILO"}},
        FocusCase{"EscOnLevel", LevelChoice, Qt::Key_Escape, State::Idle, State::Idle, {}},
        FocusCase{"EscOnAcercaAfterAGame", Acerca, Qt::Key_Escape, State::Over, State::Over, {}}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

// The start button hides under the focus; the focus must not pass to the
// "Terminar partida" button in its place, or ENTER would end the game.
TEST_F(Keys, EnterOnAFocusedComenzarCannotThenEndTheGame) {
  ShowActive();
  window.BtnComenzar->setFocus(Qt::TabFocusReason);
  // Pressing Return hides the focused Comenzar.
  Key(Qt::Key_Return);
  ASSERT_EQ(Now(), State::Playing);
  EXPECT_NE(QApplication::focusWidget(), window.BtnTerminar);
  TakeCues();
  // Neither Return nor Space may now reach Terminar, so the game goes on and nothing is played.
  Key(Qt::Key_Return);
  Key(Qt::Key_Space);
  EXPECT_EQ(Now(), State::Playing);
  EXPECT_EQ(TakeCues(), Log{});
}

TEST_F(Buttons, ClickingComenzarAndTerminarStartsAndEnds) {
  Show();
  Click(window.BtnComenzar);
  EXPECT_EQ(Now(), State::Playing);
  EXPECT_EQ(TakeCues(), kStartCues);
  Click(window.BtnTerminar);
  EXPECT_EQ(Now(), State::Finished);
  EXPECT_EQ(TakeCues(), Log{"JUBILO"});
}

// Each click on the button already down plays its cue again but changes nothing else.
TEST_F(Buttons, PauseAndPlayStopAndRestartTheColumnsAndRepeatOnlyTheirCue) {
  Show();
  Reach(State::Playing);
  struct Step {
    toolkit::SpeedButton* button;
    const char* cue;
    bool pauseDown, playDown, columns;
    State after;
  };
  const Step steps[]{
      {window.SpeedBtnPausa, "PAUSA", true, false, false, State::Paused},
      {window.SpeedBtnPausa, "PAUSA", true, false, false, State::Paused},
      {window.SpeedBtnPlay, "JEJEJE", false, true, true, State::Playing},
      {window.SpeedBtnPlay, "JEJEJE", false, true, true, State::Playing},
      {window.SpeedBtnPlay, "JEJEJE", false, true, true, State::Playing},
      {window.SpeedBtnPausa, "PAUSA", true, false, false, State::Paused},
  };
  // Index of the step, shown by SCOPED_TRACE when an expectation fails.
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    // Column 2's position before the click; neither pausing nor playing may move a column.
    const int top = Column(2)->y();
    Click(s.button);
    EXPECT_EQ(TakeCues(), Log{s.cue});
    EXPECT_EQ(window.SpeedBtnPausa->Down(), s.pauseDown);
    EXPECT_EQ(window.SpeedBtnPlay->Down(), s.playDown);
    EXPECT_EQ(ColumnTimersOn(), s.columns);
    EXPECT_EQ(Now(), s.after);
    EXPECT_EQ(Column(2)->y(), top);
    EXPECT_TRUE(window.BtnTerminar->isVisible());
    // The choices panel stays hidden for the whole game.
    EXPECT_FALSE(window.PanelConLetras->isVisible());
  }
}

// Outside a game the hidden pair keeps the button it had; the next game
// starts with play down whatever it was.
TEST_F(Buttons, ANewGameStartsWithPlayDownAfterAGameFinishedWhilePaused) {
  Show();
  // On a new window neither button of the pair is down.
  EXPECT_FALSE(window.SpeedBtnPausa->Down() || window.SpeedBtnPlay->Down());
  Reach(State::Paused);
  Click(window.BtnTerminar);
  // Ending the game leaves the hidden pair as it was, with pause down.
  EXPECT_TRUE(window.SpeedBtnPausa->Down());
  EXPECT_FALSE(window.SpeedBtnPlay->Down());
  Click(window.BtnComenzar);
  ASSERT_EQ(Now(), State::Playing);
  // Starting puts play down and the column timers on, whatever the pair showed before.
  EXPECT_TRUE(window.SpeedBtnPlay->Down());
  EXPECT_FALSE(window.SpeedBtnPausa->Down());
  EXPECT_TRUE(ColumnTimersOn());
}

TEST_F(Buttons, AcercaWithoutAnAboutBoxOnlyPlaysItsCue) {
  Show();
  // A null source means the window has no about box to show.
  window.SetAboutBox(nullptr);
  Click(window.BitBtnAcerca);
  EXPECT_EQ(TakeCues(), Log{"ACERCA"});
  EXPECT_EQ(Now(), State::Idle);
  EXPECT_TRUE(window.BitBtnAcerca->isVisible());
}

// The program builds its about box on first use; the window asks for it only
// when the button is clicked, after the cue has been asked for, and copes with
// getting none.
TEST_F(Buttons, AcercaAsksForTheAboutBoxOnlyWhenClickedAfterItsCue) {
  Show();
  int requests = 0;
  Log cuesAtRequest;
  // Counts the requests and records the cues already played at the moment of each one, which shows
  // that the cue comes first.
  window.SetAboutBox([&]() -> toolkit::Form* {
    ++requests;
    cuesAtRequest = cues;
    return nullptr;
  });
  EXPECT_EQ(requests, 0);
  for (int click = 1; click <= 2; ++click) {
    Click(window.BitBtnAcerca);
    EXPECT_EQ(requests, click);
    EXPECT_EQ(cuesAtRequest, Log{"ACERCA"});
    EXPECT_EQ(TakeCues(), Log{"ACERCA"});
    EXPECT_EQ(Now(), State::Idle);
  }
  // The lambda refers to locals of this test, so it is cleared before they go out of scope.
  window.SetAboutBox(nullptr);
}

TEST_F(Buttons, AcercaPlaysItsCueThenShowsTheAboutBoxUntilItCloses) {
  Show();
  Reach(State::Finished);
  toolkit::Form about;
  about.SetClientSize(120, 60);
  window.SetAboutBox(&about);
  bool wasModal = false;
  Log cuesWhileOpen;
  // The click opens the box modally; this zero-delay shot runs inside that modal loop, records
  // what it sees and closes the box so the click returns.
  QTimer::singleShot(0, &about, [&] {
    wasModal = about.isVisible() && about.Modal();
    cuesWhileOpen = cues;
    about.close();
  });
  // Should the box never close, end the wait rather than hang the run.
  QTimer guard;
  guard.setSingleShot(true);
  // If the box never closes, hiding it after 10 s ends the modal loop; a guard still active
  // afterwards shows that close() did the job.
  QObject::connect(&guard, &QTimer::timeout, &about, [&] { about.hide(); });
  guard.start(10000);
  Click(window.BitBtnAcerca);
  EXPECT_TRUE(guard.isActive()) << "the about box did not close when told to";
  EXPECT_TRUE(wasModal);
  EXPECT_EQ(cuesWhileOpen, Log{"ACERCA"});
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(TakeCues(), Log{"ACERCA"});
  EXPECT_EQ(Now(), State::Finished);
  EXPECT_TRUE(window.BitBtnAcerca->isVisible() && window.PanelConLetras->isVisible());
  // The form is a local, so the window must drop it before the test ends.
  window.SetAboutBox(nullptr);
}

TEST_F(Buttons, HeaderPlaysSonidoSiThenOpensTheMakersAddressInEveryState) {
  UrlCatcher catcher(cues);
  // The desktop's own handlers come back however the test ends.
  struct Handlers {
    // Routes http and https to the catcher's Open, so no browser starts; the destructor below puts
    // the desktop handlers back even when an assertion returns early.
    explicit Handlers(QObject* catcher) {
      for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("http")})
        QDesktopServices::setUrlHandler(scheme, catcher, "Open");
    }
    ~Handlers() {
      for (const QString& scheme : {QStringLiteral("https"), QStringLiteral("http")})
        QDesktopServices::unsetUrlHandler(scheme);
    }
  } handlers(&catcher);
  for (State state : {State::Idle, State::Playing, State::Paused, State::Finished, State::Over}) {
    SCOPED_TRACE(Name(state));
    // Show again on each pass; after the first pass the window is already visible and only the
    // cues are cleared.
    Show();
    Reach(state);
    Click(window.ImgCabecera);
    const Log log = TakeCues();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "SONIDOSI");
    // Drops the "open " prefix that UrlCatcher adds, leaving the address itself.
    const QUrl url(QString::fromStdString(log[1].substr(5)));
    EXPECT_TRUE(url.isValid());
    EXPECT_TRUE(url.host().endsWith(QStringLiteral(".example"))) << log[1];
    EXPECT_EQ(Now(), state);
    // Escape ends a game in progress, so the next pass starts from Finished; in Over and Idle it
    // does nothing, and the next Reach starts a game anyway.
    if (Now() != State::Idle) Key(Qt::Key_Escape);
    TakeCues();
  }
}

TEST_F(Buttons, CreationGivesThePointingHandToTheClickableControls) {
  // Every control that reacts to a click gets the pointing-hand cursor when the window is built.
  for (QWidget* w : std::initializer_list<QWidget*>{window.BtnComenzar, window.BtnTerminar,
                                                     window.BitBtnAcerca, window.SpeedBtnPausa,
                                                     window.SpeedBtnPlay, window.ImgCabecera})
    EXPECT_EQ(toolkit::CursorIdOf(w), calculo::kPointingCursor) << w->objectName().toStdString();
  EXPECT_TRUE(toolkit::Cursors::Has(calculo::kPointingCursor));
  const QImage check = window.imgCheck->Picture().toImage();
  // Each check mark is a hidden 100×100 child of the playfield panel carrying the same picture as
  // imgCheck.
  for (toolkit::Image* mark : window.CheckImages) {
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->parentWidget(), window.PanelJuego);
    EXPECT_TRUE(mark->isHidden());
    EXPECT_EQ(mark->size(), QSize(100, 100));
    EXPECT_EQ(mark->Picture().toImage(), check);
  }
  EXPECT_NE(window.HintSettings, nullptr);
}

}  // namespace
}  // namespace ctl

#include "MainWindowTest.moc"
