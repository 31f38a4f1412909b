// SPDX-License-Identifier: GPL-3.0-or-later

// A game on the main window: the controls show what the game holds after every
// step, and every typed character counts, in every state and wherever the
// focus is.

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>

#include "MainWindowRig.h"

namespace ctl {
namespace {

const char* Name(State s) { return game::StateName(s).data(); }

const QColor kBlue(0, 0, 255);

// Logs each key press that reaches a control, after the window's preview.
class KeySpy : public QObject {
 public:
  explicit KeySpy(Log& log) : log_(log) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress)
      log_.push_back("control " + static_cast<QKeyEvent*>(event)->text().toStdString());
    return false;
  }

 private:
  Log& log_;
};

using Play = Controller;

TEST_F(Play, StartGivesEachLabelItsOwnOperationJustAboveThePlayfield) {
  Show();
  Start();
  const char* captions[]{"5+6", "6+7", "7+8", "8+9", "9+10"};
  for (int k = 1; k <= game::kColumnCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Column(k)->Caption(), QString::fromLatin1(captions[k - 1]));
    EXPECT_EQ(Column(k)->Tag(), 9 + 2 * k);
    EXPECT_EQ(toolkit::Top(Column(k)), kAboveTop);
    EXPECT_EQ(toolkit::Left(Column(k)), game::kLabelLefts[std::size_t(k - 1)]);
    EXPECT_EQ(Column(k)->FontColor(), kBlue);
  }
  EXPECT_EQ(window.WaterHeight(), 25);
  EXPECT_EQ(toolkit::Bounds(window.PanelAgua), QRect(2, 262, 573, 25));
}

TEST_F(Play, EachColumnFallsOnlyOnItsOwnTick) {
  Show();
  Start();
  const int ticks[]{7, 0, 12, 3, 30};
  for (int k = 1; k <= game::kColumnCount; ++k) Tick(k, ticks[k - 1]);
  for (int k = 1; k <= game::kColumnCount; ++k)
    EXPECT_EQ(toolkit::Top(Column(k)), kAboveTop + kNovatoStep * ticks[k - 1]) << k;
}

TEST_F(Play, ALossShowsTheNewOperationTheLostCounterAndTheRisenWater) {
  Show();
  Start();
  Script({{1, 1}});
  // The label's middle (top + 22) reaches the water line 264 at top 243.
  Tick(2, 143);
  EXPECT_EQ(toolkit::Top(Column(2)), 241);
  EXPECT_EQ(TakeCues(), Log{});
  Tick(2, 1);
  EXPECT_EQ(TakeCues(), Log{"FALLO"});
  EXPECT_EQ(Column(2)->Caption(), QStringLiteral("1+1"));
  EXPECT_EQ(Column(2)->Tag(), 2);
  EXPECT_EQ(toolkit::Top(Column(2)), kAboveTop);
  EXPECT_EQ(window.LabelErrores->Caption(), QStringLiteral("1"));
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("0"));
  EXPECT_EQ(window.WaterHeight(), 35);
  EXPECT_EQ(toolkit::Bounds(window.PanelAgua), QRect(2, 252, 573, 35));
  EXPECT_EQ(toolkit::Bounds(window.Panel3), QRect(0, 0, 573, 17));
  EXPECT_EQ(Now(), State::Playing);
}

TEST_F(Play, AHitShowsTheNewOperationAndTheSolvedCounter) {
  Show();
  Start();
  Tick(4, 20);
  Script({{2, 3}});
  Type("17");
  EXPECT_EQ(TakeCues(), Log{"ACIERTOJUEGO"});
  EXPECT_EQ(Column(4)->Caption(), QStringLiteral("2+3"));
  EXPECT_EQ(Column(4)->Tag(), 5);
  EXPECT_EQ(toolkit::Top(Column(4)), kAboveTop);
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("1"));
  EXPECT_EQ(window.LabelErrores->Caption(), QStringLiteral("0"));
  // The counter sizes itself to its text.
  EXPECT_EQ(window.LabelPuntos->size(), window.LabelPuntos->TextSize());
  EXPECT_TRUE(window.Game().TypedText().empty());
}

TEST_F(Play, PauseThenARightAnswerResetsTheColumnButNothingFalls) {
  Show();
  Start();
  Tick(2, 10);
  Click(window.SpeedBtnPausa);
  EXPECT_EQ(TakeCues(), Log{"PAUSA"});
  Script({{1, 2}});
  Type("13");
  EXPECT_EQ(TakeCues(), Log{"ACIERTOJUEGO"});
  EXPECT_EQ(Column(2)->Caption(), QStringLiteral("1+2"));
  EXPECT_EQ(Column(2)->Tag(), 3);
  EXPECT_EQ(toolkit::Top(Column(2)), kAboveTop);
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("1"));
  EXPECT_TRUE(window.CheckImage(2)->isVisible());
  // Still paused: the columns stay off until play is pressed.
  EXPECT_EQ(Now(), State::Paused);
  EXPECT_FALSE(ColumnTimersOn());
  EXPECT_TRUE(window.SpeedBtnPausa->Down());
  EXPECT_FALSE(window.SpeedBtnPlay->Down());
  EXPECT_TRUE(window.TimerCheck->Enabled());
  Click(window.SpeedBtnPlay);
  EXPECT_EQ(TakeCues(), Log{"JEJEJE"});
  EXPECT_TRUE(ColumnTimersOn());
}

TEST_F(Play, BeforeTheFirstGameAZeroHitsAllFiveColumns) {
  Show();
  Script({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
  Type("0");
  EXPECT_EQ(TakeCues(), Log(5, "ACIERTOJUEGO"));
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("5"));
  for (int k = 1; k <= game::kColumnCount; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Column(k)->Caption(), QStringLiteral("1+%1").arg(k));
    EXPECT_EQ(Column(k)->Tag(), k + 1);
    EXPECT_EQ(toolkit::Top(Column(k)), kAboveTop);
    EXPECT_TRUE(window.CheckImage(k)->isVisible());
  }
  EXPECT_EQ(Now(), State::Idle);
  // The next start gives them new operations and clears the counter.
  Start();
  EXPECT_EQ(Column(1)->Caption(), QStringLiteral("5+6"));
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("0"));
}

// The player answers 15 once, with the focus on "Terminar partida"; the new
// operation of the column is 2+3. The 5 that completed the answer must not be
// taken again as the answer to 2+3.
TEST_F(Play, OneAnswerTypedWithTheFocusOnAButtonSolvesOneOperation) {
  ShowActive();
  Start();
  window.BtnTerminar->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), window.BtnTerminar);
  Script({{2, 3}, {1, 1}});
  Type("15");
  const Log log = TakeCues();
  EXPECT_EQ(log, Log{"ACIERTOJUEGO"});
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("1"));
  EXPECT_EQ(Column(3)->Caption(), QStringLiteral("2+3"));
  EXPECT_EQ(window.Game().TypedText(), "");
}

TEST_F(Play, BackspaceIsTypedLikeAnyOtherCharacter) {
  Show();
  Start();
  Type("1");
  Key(Qt::Key_Backspace);
  Type("1");
  EXPECT_EQ(window.Game().TypedText(), "1\b1");
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("0"));
  Type("11");
  EXPECT_EQ(window.LabelPuntos->Caption(), QStringLiteral("1"));
}

// --- The settings, chosen with the mouse -----------------------------------

struct SettingsCase {
  const char* name;
  int level, kind, max;  // item indices
  std::vector<std::uint64_t> draws;  // the speeds of the five columns, then column 1's operation
  const char* operation;
  int step;  // pixels per tick of column 1
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class Settings : public Controller, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(Settings, AreReadFromTheChoicesAtTheStart) {
  const SettingsCase& c = GetParam();
  Show();
  Click(window.RadioGroupModalidad->Item(c.level));
  Click(window.RadioGroupCuenta->Item(c.kind));
  Click(window.RadioGroupMax->Item(c.max));
  ASSERT_EQ(window.RadioGroupModalidad->ItemIndex(), c.level);
  ASSERT_EQ(window.RadioGroupCuenta->ItemIndex(), c.kind);
  ASSERT_EQ(window.RadioGroupMax->ItemIndex(), c.max);
  window.RandomSource().AppendDraws(c.draws);
  Key(Qt::Key_Return);
  ASSERT_EQ(Now(), State::Playing);
  EXPECT_EQ(Column(1)->Caption(), QString::fromLatin1(c.operation));
  window.ColumnTimer(1);
  EXPECT_EQ(toolkit::Top(Column(1)), kAboveTop + c.step);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, Settings,
    ::testing::Values(
        SettingsCase{"NovatoSumsTo10", 0, 1, 0, {9, 9}, "10+10", 2},
        SettingsCase{"NormalDifferencesTo20", 1, 2, 1, {4, 4, 4, 4, 4, 19, 6}, "20-7", 6},
        SettingsCase{"ExpertoProductsTo40", 2, 3, 3, {9, 9, 9, 9, 9, 39, 1}, "40x2", 11},
        SettingsCase{"NormalQuotientsTo30", 1, 4, 2, {0, 0, 0, 0, 0, 28, 1}, "15/1", 2},
        SettingsCase{"NovatoAnyKindTo10", 0, 0, 0, {2, 2, 3}, "3x4", 2}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// After a game the choices can change; a hit then makes its new operation
// with the choices as they are now.
TEST_F(Play, AHitAfterAGameUsesTheChoicesAsTheyAreNow) {
  Show();
  Reach(State::Finished);
  Click(window.RadioGroupCuenta->Item(3));  // "Mult."
  Click(window.RadioGroupMax->Item(3));     // "40"
  window.RandomSource().AppendDraws({39, 39});
  Type("13");
  EXPECT_EQ(Column(2)->Caption(), QStringLiteral("40x40"));
  EXPECT_EQ(Column(2)->Tag(), 1600);
}

// --- The controls of each state ---------------------------------------------

struct StateView {
  State state;
  bool inGame;  // the game's buttons instead of the settings
  bool pauseDown, playDown, columns, gameOver;
  int water;
  QRect waterBounds;
};

void PrintTo(const StateView& v, std::ostream* os) { *os << Name(v.state); }

class ControlsOfState : public Controller, public ::testing::WithParamInterface<StateView> {};

TEST_P(ControlsOfState, AreShownAsTheStateSays) {
  const StateView& v = GetParam();
  Show();
  Reach(v.state);
  ASSERT_EQ(Now(), v.state);
  EXPECT_EQ(window.PanelConLetras->isVisible(), !v.inGame);
  EXPECT_TRUE(window.PanelConLetras->isEnabled());
  EXPECT_EQ(window.BtnComenzar->isVisible(), !v.inGame);
  EXPECT_EQ(window.BtnTerminar->isVisible(), v.inGame);
  EXPECT_EQ(window.BitBtnAcerca->isVisible(), !v.inGame);
  EXPECT_EQ(window.SpeedBtnPausa->isVisible(), v.inGame);
  EXPECT_EQ(window.SpeedBtnPlay->isVisible(), v.inGame);
  if (v.inGame) {
    EXPECT_EQ(window.SpeedBtnPausa->Down(), v.pauseDown);
    EXPECT_EQ(window.SpeedBtnPlay->Down(), v.playDown);
  }
  EXPECT_EQ(ColumnTimersOn(), v.columns);
  EXPECT_TRUE(window.TimerAgua->Enabled());
  EXPECT_EQ(window.ImgJuegoTerminado->isVisible(), v.gameOver);
  EXPECT_EQ(window.WaterHeight(), v.water);
  EXPECT_EQ(toolkit::Bounds(window.PanelAgua), v.waterBounds);
  // The wave strip and the game-over picture keep their places in the water.
  EXPECT_EQ(toolkit::Bounds(window.Panel3), QRect(0, 0, 573, 17));
  EXPECT_EQ(toolkit::Bounds(window.ImgJuegoTerminado), QRect(212, 101, 150, 60));
  // Whatever the state, the labels show what the game holds.
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& column = window.Game().Column(k);
    EXPECT_EQ(Column(k)->Caption().toStdString(), column.operation) << k;
    EXPECT_EQ(Column(k)->Tag(), column.answer) << k;
    EXPECT_EQ(toolkit::Top(Column(k)), column.top) << k;
  }
  EXPECT_EQ(window.LabelPuntos->Caption(), QString::number(window.Game().Solved()));
  EXPECT_EQ(window.LabelErrores->Caption(), QString::number(window.Game().Lost()));
}

const QRect kWater25(2, 262, 573, 25);

INSTANTIATE_TEST_SUITE_P(
    States, ControlsOfState,
    ::testing::Values(StateView{State::Idle, false, false, false, false, false, 25, kWater25},
                      StateView{State::Playing, true, false, true, true, false, 25, kWater25},
                      StateView{State::Paused, true, true, false, false, false, 25, kWater25},
                      StateView{State::Finished, false, false, false, false, false, 25, kWater25},
                      // The water covers the playfield and pushes the wave strip out of sight.
                      StateView{State::Over, false, false, false, false, true, 303,
                                QRect(2, -16, 573, 303)}),
    [](const ::testing::TestParamInfo<StateView>& info) { return std::string(Name(info.param.state)); });

// --- Typed characters --------------------------------------------------------

struct TypingCase {
  const char* name;
  State state;
  QWidget* (*focus)(calculo::MainWindowView&);  // null: the window itself
};

void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }

class TypingIn : public Controller, public ::testing::WithParamInterface<TypingCase> {
 protected:
  void SetUp() override {
    const TypingCase& c = GetParam();
    ShowActive();
    Reach(c.state);
    focus = c.focus ? c.focus(window) : &window;
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), focus);
    focus->installEventFilter(&spy);
    QObject::connect(&window, &toolkit::Form::keyTyped, &window,
            [this](char c) { cues.push_back(std::string("form ") + c); });
  }

  QWidget* focus = nullptr;
  KeySpy spy{cues};
};

// Each key is matched once, by the window, before the focused control sees it.
TEST_P(TypingIn, EachKeyReachesTheGameOnceAndThenTheFocusedControl) {
  const std::string before = window.Game().TypedText();
  Type("x");
  EXPECT_EQ(window.Game().TypedText(), before + "x");
  EXPECT_EQ(TakeCues(), (Log{"form x", "control x"}));
  EXPECT_EQ(QApplication::focusWidget(), focus);
}

// Answering column 3 counts in every state, paused or over included, and the
// focused control still receives the keys.
TEST_P(TypingIn, ARightAnswerCounts) {
  const int solved = window.LabelPuntos->Caption().toInt();
  const std::string text = std::to_string(Column(3)->Tag());
  Type(text.c_str());
  EXPECT_EQ(toolkit::Top(Column(3)), kAboveTop);
  EXPECT_TRUE(window.CheckImage(3)->isVisibleTo(window.PanelJuego));
  const Log log = TakeCues();
  const auto hits = std::count(log.begin(), log.end(), "ACIERTOJUEGO");
  EXPECT_GE(hits, 1);
  EXPECT_EQ(window.LabelPuntos->Caption().toInt(), solved + hits);
  for (char c : text)
    EXPECT_EQ(std::count(log.begin(), log.end(), std::string("control ") + c),
              std::count(text.begin(), text.end(), c));
  EXPECT_EQ(Now(), GetParam().state);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  // A choice in the settings is not changed by typing on it.
  EXPECT_EQ(window.RadioGroupModalidad->ItemIndex(), 0);
  EXPECT_EQ(window.RadioGroupMax->ItemIndex(), 0);
}

// One key is one character of the answer, however many parents the focused
// control passes it on to.
TEST_P(TypingIn, AKeyThatHitsIsMatchedOnce) {

  const std::string text = std::to_string(Column(3)->Tag());
  Type(text.c_str());
  const Log log = TakeCues();
  const auto previews = std::count_if(log.begin(), log.end(),
                                      [](const std::string& e) { return e.rfind("form ", 0) == 0; });
  EXPECT_EQ(previews, std::ptrdiff_t(text.size()));
  EXPECT_EQ(window.Game().TypedText(), "") << "the hit emptied the typed text";
}

QWidget* LevelChoice(calculo::MainWindowView& w) { return w.RadioGroupModalidad->Item(0); }
QWidget* OperandChoice(calculo::MainWindowView& w) { return w.RadioGroupMax->Item(0); }
QWidget* Terminar(calculo::MainWindowView& w) { return w.BtnTerminar; }
QWidget* Acerca(calculo::MainWindowView& w) { return w.BitBtnAcerca; }
QWidget* Comenzar(calculo::MainWindowView& w) { return w.BtnComenzar; }

INSTANTIATE_TEST_SUITE_P(
    States, TypingIn,
    ::testing::Values(TypingCase{"IdleOnWindow", State::Idle, nullptr},
                      TypingCase{"IdleOnLevel", State::Idle, LevelChoice},
                      TypingCase{"IdleOnAcerca", State::Idle, Acerca},
                      TypingCase{"PlayingOnWindow", State::Playing, nullptr},
                      TypingCase{"PlayingOnTerminar", State::Playing, Terminar},
                      TypingCase{"PausedOnWindow", State::Paused, nullptr},
                      TypingCase{"FinishedOnOperand", State::Finished, OperandChoice},
                      TypingCase{"FinishedOnComenzar", State::Finished, Comenzar},
                      TypingCase{"OverOnWindow", State::Over, nullptr},
                      TypingCase{"OverOnLevel", State::Over, LevelChoice}),
    [](const ::testing::TestParamInfo<TypingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ctl
