// SPDX-License-Identifier: GPL-3.0-or-later

// The application's hint machinery: which controls show hints, after which pause,
// what hides them, and how switching hints off and on makes and destroys the window.
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "toolkit/hints/HintApplication.h"
#include "toolkit/hints/HintControls.h"
#include "toolkit/hints/HintWindow.h"

using toolkit::HintApplication;
using toolkit::HintWindow;

namespace {

// A hint window of another class, to see which class the application instantiates.
class TOtherHint : public HintWindow {
  Q_OBJECT
 public:
  // Changing the application's colour during construction lets the test on installed classes tell
  // which colour the new window receives: the one before its construction or the one after.
  TOtherHint() { HintApplication::Instance().SetHintColor(QColor(1, 2, 3)); }
};

// Sets the two dynamic properties the hint machinery reads from a control: the hint text and
// whether its hint is on.
void SetHint(QWidget* w, const QString& text, bool show) {
  // The properties the windows set through toolkit/Hint.h.
  w->setProperty("calculoHint", text);
  w->setProperty("calculoShowHint", show);
}

class HintApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shutdown comes before Instance, so each test gets a new application object with the default
    // pauses and colour, not those changed by an earlier test.
    HintApplication::Shutdown();
    app = &HintApplication::Instance();
    window.setGeometry(100, 100, 400, 300);
    // The buttons are 40 px wide and 50 px apart in one row, each owned by the window so it goes
    // with the window.
    auto add = [this](const char* name, int x) {
      auto* b = new QPushButton(name, &window);
      b->setObjectName(name);
      b->setGeometry(x, 20, 40, 30);
      return b;
    };
    hinted = add("hinted", 10);
    hinted2 = add("hinted2", 60);
    plain = add("plain", 110);
    flagOff = add("flagOff", 160);
    emptyText = add("emptyText", 210);
    disabled = add("disabled", 260);
    parentOfPart = add("parentOfPart", 310);
    // The child has no hint properties of its own. It checks that a part of a control shows the
    // control's hint.
    part = new QWidget(parentOfPart);
    part->setGeometry(5, 5, 10, 10);
    SetHint(hinted, "Pausa", true);
    SetHint(hinted2, "Play", true);
    SetHint(flagOff, "Apagado", false);
    SetHint(emptyText, "", true);
    SetHint(disabled, "Autor, web...", true);
    disabled->setEnabled(false);
    SetHint(parentOfPart, "Visita nuestro sitio WEB", true);
    window.show();
    // Pointer events only reach the buttons once the window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Point (200, 200) lies below the button row (y 20 to 50), so each test starts with no control
    // under the pointer.
    MoveTo(&window, QPoint(200, 200));
  }
  void TearDown() override { HintApplication::Shutdown(); }

  // The default point (5, 5) lies inside any 40 by 30 button, and inside the 10 by 10 part.
  static void MoveTo(QWidget* w, QPoint p = QPoint(5, 5)) { QTest::mouseMove(w, p); }

  // Rests on `w` until its hint shows (stepping the pause instead of waiting).
  void ShowHintOf(QWidget* w) {
    MoveTo(w);
    // A pending pause of -1 means none is armed, so at least 0 means the show pause is running.
    ASSERT_GE(app->PendingPause(), 0);
    // Steps the show pause to its end instead of waiting 600 ms.
    app->ExpireShowPause();
    ASSERT_TRUE(app->HintShowing());
  }

  HintApplication* app = nullptr;
  QWidget window;
  QPushButton *hinted, *hinted2, *plain, *flagOff, *emptyText, *disabled, *parentOfPart;
  QWidget* part;
};

TEST_F(HintApplicationTest, StartsWithHintsOnAPlainWindowAndTheUsualPauses) {
  EXPECT_TRUE(app->ShowHint());
  ASSERT_NE(app->CurrentHintWindow(), nullptr);
  EXPECT_EQ(app->CurrentHintWindow()->metaObject(), &HintWindow::staticMetaObject);
  EXPECT_EQ(app->HintWindowClass(), &HintWindow::staticMetaObject);
  EXPECT_EQ(app->Components(), QObjectList{app->CurrentHintWindow()});
  EXPECT_EQ(app->HintPause(), 600);
  EXPECT_EQ(app->HintShortPause(), 50);
  EXPECT_EQ(app->HintHidePause(), 2500);
  EXPECT_FALSE(app->CurrentHintWindow()->isVisible());
}

TEST_F(HintApplicationTest, WritingShowHintCreatesOrDestroysOnlyOnAChange) {
  // For each write: the value written, whether the live window must be the same object as before,
  // and whether a window must exist afterwards.
  struct Step { bool write; bool sameWindowAsBefore; bool windowAfter; };
  const Step steps[] = {
      {true, true, true},     // already on: nothing happens
      {false, false, false},  // off: the live window goes
      {false, true, false},   // already off: nothing happens
      {true, false, true},    // on: a new window of the installed class
  };
  for (const Step& step : steps) {
    // The QPointer turns null when the window is destroyed, which tells a destroyed window from
    // one that was kept.
    QPointer<HintWindow> before = app->CurrentHintWindow();
    app->SetShowHint(step.write);
    SCOPED_TRACE(step.write);
    EXPECT_EQ(app->ShowHint(), step.write);
    EXPECT_EQ(app->CurrentHintWindow() != nullptr, step.windowAfter);
    // The application owns exactly one component, the hint window, while hints are on, and none
    // while they are off.
    EXPECT_EQ(app->Components().size(), step.windowAfter ? 1 : 0);
    if (step.sameWindowAsBefore) {
      EXPECT_EQ(before.data(), app->CurrentHintWindow());
    } else {
      EXPECT_TRUE(before.isNull()) << "the old window still lives";
    }
  }
}

TEST_F(HintApplicationTest, InstalledClassIsUsedFromTheNextSwitchingOn) {
  // Installing the class leaves the live window as it is. Only a later switch from off to on
  // builds one of the new class.
  app->SetHintWindowClass<TOtherHint>();
  EXPECT_EQ(app->CurrentHintWindow()->metaObject(), &HintWindow::staticMetaObject);
  // Red is set before the window is rebuilt, but the window ends up with the colour its own
  // constructor set.
  app->SetHintColor(Qt::red);
  app->SetShowHint(false);
  app->SetShowHint(true);
  ASSERT_NE(qobject_cast<TOtherHint*>(app->CurrentHintWindow()), nullptr);
  // The new window's constructor changed the application's colour; the window
  // gets the colour as it stands after its construction.
  EXPECT_EQ(app->HintColor(), QColor(1, 2, 3));
  EXPECT_EQ(app->CurrentHintWindow()->Color(), QColor(1, 2, 3));
}

TEST_F(HintApplicationTest, OnlyControlsWithTheirFlagOnAndATextArmTheHintPause) {
  // Each pair gives the control under the pointer and the control expected to own the hint, or
  // nullptr when no pause may be armed.
  const std::vector<std::pair<QWidget*, QWidget*>> cases = {
      {hinted, hinted},             // flag on, text
      {plain, nullptr},             // no hint at all
      {flagOff, nullptr},           // text, but its flag is off
      {emptyText, nullptr},         // flag on, nothing to say
      {disabled, disabled},         // disabled controls still show their hint
      {part, parentOfPart},         // a part of a control shows the control's hint
  };
  for (const auto& [over, expected] : cases) {
    SCOPED_TRACE(over->objectName().toStdString());
    // Each case starts from an empty area. Arriving straight from a shown hint would arm the short
    // pause instead of the full 600 ms.
    app->CancelHint();
    MoveTo(&window, QPoint(200, 200));
    MoveTo(over, QPoint(2, 2));
    EXPECT_EQ(app->HintControl(), expected);
    EXPECT_EQ(app->PendingPause(), expected ? 600 : -1);
  }
}

TEST_F(HintApplicationTest, HintShowsWithTheControlsTextMeasuredInTheWindowsFont) {
  ShowHintOf(disabled);
  HintWindow* w = app->CurrentHintWindow();
  EXPECT_EQ(w->Caption(), "Autor, web...");
  // The hint is expected to be sized by MeasureHint with the window's font and a wrap width of
  // 800.
  EXPECT_EQ(w->size(), toolkit::MeasureHint(w->font(), "Autor, web...", 800));
  EXPECT_EQ(w->Color(), app->HintColor());
  // Once the hint shows, no show pause remains pending.
  EXPECT_EQ(app->PendingPause(), -1);
}

TEST_F(HintApplicationTest, MovingInsideTheSameControlDoesNotRestartThePause) {
  MoveTo(hinted, QPoint(2, 2));
  ASSERT_EQ(app->PendingPause(), 600);
  // The new pause only applies to pauses armed after this call.
  app->SetHintPause(400);
  MoveTo(hinted, QPoint(20, 10));
  EXPECT_EQ(app->PendingPause(), 600);  // the old pause still runs
  // Entering the part arms a pause for parentOfPart with the new 400 ms. Moving on to parentOfPart
  // itself is still the same control, so that pause stays.
  MoveTo(part, QPoint(1, 1));
  MoveTo(parentOfPart, QPoint(30, 20));
  EXPECT_EQ(app->HintControl(), parentOfPart);
  EXPECT_EQ(app->PendingPause(), 400);
}

TEST_F(HintApplicationTest, ShortPauseOnlyWhenComingStraightFromAShownHint) {
  // Each case gives: what the pointer does, whether the first hint is shown, the control passed
  // over on the way (if any), and the pause expected on hinted2.
  struct Case { const char* path; bool showFirst; QWidget* via; int pause; };
  const Case cases[] = {
      {"shown, straight on", true, nullptr, 50},
      {"not yet shown", false, nullptr, 600},
      {"shown, then over a control without hint", true, plain, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    app->CancelHint();
    MoveTo(&window, QPoint(200, 200));
    MoveTo(hinted);
    if (c.showFirst) app->ExpireShowPause();
    // Passing over a control without a hint ends the quick succession, so hinted2 waits the full
    // pause again.
    if (c.via) MoveTo(c.via);
    MoveTo(hinted2);
    EXPECT_EQ(app->HintControl(), hinted2);
    EXPECT_EQ(app->PendingPause(), c.pause);
    EXPECT_FALSE(app->HintShowing());  // the old hint hides while the new one waits
  }
}

TEST_F(HintApplicationTest, ShownHintHidesOnLeavingAKeyOrAClick) {
  using Action = std::function<void()>;
  // Each action must hide the hint and also forget the control and any pause.
  const std::vector<std::pair<const char*, Action>> actions = {
      {"leave to a control without hint", [&] { MoveTo(plain); }},
      {"leave to the window", [&] { MoveTo(&window, QPoint(200, 200)); }},
      {"key press", [&] { QTest::keyClick(&window, Qt::Key_5); }},
      {"click on the control", [&] { QTest::mouseClick(hinted, Qt::LeftButton); }},
      {"leave the window", [&] {
         // A Leave event sent to the top-level window stands for the pointer leaving the whole
         // window.
         QEvent leave(QEvent::Leave);
         QApplication::sendEvent(&window, &leave);
       }},
  };
  for (const auto& [what, act] : actions) {
    SCOPED_TRACE(what);
    app->CancelHint();
    MoveTo(&window, QPoint(200, 200));
    ShowHintOf(hinted);
    act();
    EXPECT_FALSE(app->HintShowing());
    EXPECT_EQ(app->HintControl(), nullptr);
    EXPECT_EQ(app->PendingPause(), -1);
  }
}

TEST_F(HintApplicationTest, HidePauseHidesButRestingOnTheControlShowsNoMore) {
  ShowHintOf(hinted);
  // Ending the hide pause hides the hint but keeps the control as the current one.
  app->ExpireHidePause();
  EXPECT_FALSE(app->HintShowing());
  MoveTo(hinted, QPoint(20, 20));
  // Moving within the control whose hint already timed out arms nothing, so the hint does not come
  // back.
  EXPECT_EQ(app->PendingPause(), -1);
  // Straight on to the next control: its hint follows quickly.
  MoveTo(hinted2);
  EXPECT_EQ(app->PendingPause(), 50);
}

TEST_F(HintApplicationTest, RealTimersShowAndHideTheHint) {
  // Pauses this short let the real timers fire well within the 5 s limit of each wait.
  app->SetHintPause(30);
  app->SetHintHidePause(60);
  MoveTo(hinted);
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->HintShowing(); }, 5000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app->HintShowing(); }, 5000));
}

TEST_F(HintApplicationTest, NoHintOnceTheControlHidesOrDiesDuringThePause) {
  MoveTo(hinted);
  // Hiding the control during the pause must keep its hint from showing when the pause ends.
  hinted->hide();
  app->ExpireShowPause();
  EXPECT_FALSE(app->HintShowing());
  MoveTo(hinted2);
  // The control is destroyed with its pause still armed. Ending the pause afterwards must neither
  // show a hint nor touch the destroyed control.
  delete hinted2;
  app->ExpireShowPause();
  EXPECT_FALSE(app->HintShowing());
}

TEST_F(HintApplicationTest, HintsOffCancelsAndIgnoresThePointer) {
  MoveTo(hinted);
  ASSERT_EQ(app->PendingPause(), 600);
  // Switching hints off also drops an armed pause, and pointer moves arm nothing until hints are
  // back on.
  app->SetShowHint(false);
  EXPECT_EQ(app->PendingPause(), -1);
  MoveTo(hinted2);
  EXPECT_EQ(app->PendingPause(), -1);
  app->SetShowHint(true);
  MoveTo(hinted);
  EXPECT_EQ(app->PendingPause(), 600);
}

TEST_F(HintApplicationTest, ToolkitTooltipsStayAwayFromHintedControlsOnly) {
  hinted->setToolTip("tooltip");
  // A top-level button outside the test window, with no hint properties, shows that ordinary
  // tooltips still work elsewhere. It is deleted by hand at the end.
  auto* outsider = new QPushButton("x");
  outsider->setObjectName("outsider");
  outsider->setToolTip("tooltip");
  outsider->setGeometry(600, 100, 50, 30);
  outsider->show();
  struct Case { QWidget* w; bool tooltip; };
  for (const Case& c : {Case{hinted, false}, Case{outsider, true}}) {
    QToolTip::hideText();
    // A ToolTip help event is how Qt asks a widget for its tooltip, so sending one checks whether
    // a tooltip appears.
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), c.w->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(c.w, &help);
    EXPECT_EQ(QToolTip::isVisible(), c.tooltip) << c.w->objectName().toStdString();
  }
  QToolTip::hideText();
  delete outsider;
}

TEST_F(HintApplicationTest, MeasuresLiterallyWrappedAtTheScreenWidthPlusMargins) {
  const QFont font("Liberation Sans", 10);
  const QFontMetrics fm(font);
  const QSize one = toolkit::MeasureHint(font, "ab", 800);
  // Width is the text's advance plus 6, within 1 px. Height is one line plus 2.
  EXPECT_NEAR(one.width(), fm.horizontalAdvance("ab") + 6, 1);
  EXPECT_EQ(one.height(), fm.height() + 2);
  // '&' is measured as a character, not taken as a mnemonic marker, so "a&b" comes out wider than
  // "ab".
  EXPECT_GT(toolkit::MeasureHint(font, "a&b", 800).width(), one.width());  // & is a character
  // Each extra line adds one line spacing to the height.
  EXPECT_EQ(toolkit::MeasureHint(font, "ab\nab", 800).height(), one.height() + fm.lineSpacing());
  // A wrap width of 60 forces the four words onto at least three lines, and the width stays within
  // 60 plus the 6 px margin.
  const QSize wrapped = toolkit::MeasureHint(font, "palabra palabra palabra palabra", 60);
  EXPECT_LE(wrapped.width(), 60 + 6);
  EXPECT_GE(wrapped.height(), 3 * fm.height());
}

TEST_F(HintApplicationTest, ControlAtFindsDisabledControlsButNeverTheHintWindow) {
  const QPoint overDisabled = disabled->mapToGlobal(QPoint(3, 3));
  EXPECT_EQ(toolkit::ControlAt(overDisabled), disabled);
  // The window spans 100 to 500 by 100 to 400 px, so global point (790, 790) lies outside it and
  // outside every control.
  EXPECT_EQ(toolkit::ControlAt(QPoint(790, 790)), nullptr);
  // A visible hint window covering the point must not hide the disabled control beneath it from
  // ControlAt.
  app->CurrentHintWindow()->ActivateHint(QRect(overDisabled - QPoint(10, 10), QSize(60, 30)), "x");
  ASSERT_TRUE(app->CurrentHintWindow()->isVisible());
  EXPECT_EQ(toolkit::ControlAt(overDisabled), disabled);
}

TEST_F(HintApplicationTest, MainWindowComponentsInCreationOrder) {
  EXPECT_TRUE(app->MainWindowComponents().isEmpty());
  app->SetMainWindow(&window);
  // The later object is created after the buttons, so in creation order the first button comes
  // first and this object last.
  auto* later = new QObject(&window);
  const QObjectList owned = app->MainWindowComponents();
  ASSERT_FALSE(owned.isEmpty());
  EXPECT_EQ(owned.first(), hinted);
  EXPECT_EQ(owned.last(), later);
}

TEST_F(HintApplicationTest, ShutdownDestroysTheHintWindow) {
  QPointer<HintWindow> w = app->CurrentHintWindow();
  // Shutdown destroys the hint window. A new Instance starts with hints on, so it builds a new
  // window.
  HintApplication::Shutdown();
  EXPECT_TRUE(w.isNull());
  app = &HintApplication::Instance();
  EXPECT_NE(app->CurrentHintWindow(), nullptr);
}

}  // namespace

#include "HintApplicationTest.moc"
