// SPDX-License-Identifier: GPL-3.0-or-later

// The hint settings component: its defaults, its writers' side effects on the
// application's hints, and the direction event as the balloon uses it.
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "Olahint.h"
#include "toolkit/hints/HintApplication.h"

using namespace calculo;
using toolkit::HintApplication;

namespace {

// Each test builds a fresh fixture. It clears the hint application singleton and makes it again,
// then shows a 400 x 300 main window holding one button and registers that window as the
// application's main window. Screen capture is replaced with a plain grey fill, so balloons never
// read the real desktop.
class OlahintSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shutdown runs before Instance so that the pause, window class and balloon set by an earlier
    // test do not leak into this one.
    HintApplication::Shutdown();
    app = &HintApplication::Instance();
    main.setGeometry(100, 100, 400, 300);
    button = new QPushButton("Acerca de...", &main);
    button->setGeometry(10, 10, 120, 30);
    main.show();
    // Later steps map the button to global coordinates and move the real cursor, so the window
    // must be on screen before any of them run.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    app->SetMainWindow(&main);
    // The balloon gets a grey pixmap of exactly the requested area; TearDown restores the capture
    // by passing an empty function.
    TNewHint::SetScreenCapture([](QScreen*, const QRect& area) {
      QPixmap shot(area.size());
      shot.fill(Qt::gray);
      return shot;
    });
  }
  void TearDown() override {
    HintApplication::Shutdown();
    TNewHint::SetScreenCapture({});
  }

  // This is null both when there is no hint window and when the hint window is of another class,
  // because qobject_cast fails on a plain THintWindow.
  TNewHint* Balloon() const { return qobject_cast<TNewHint*>(app->HintWindow()); }

  // Shows a 100 x 15 balloon with the pointer at `pointer`.
  void ActivateAt(QPoint pointer) {
    // The cursor moves first because the balloon chooses its direction from where the pointer is;
    // a pointer near the screen's bottom flips it.
    QCursor::setPos(pointer);
    ASSERT_NE(Balloon(), nullptr);
    Balloon()->ActivateHint(QRect(0, 0, 100, 15), "Autor, web...");
  }

  // The settings components are created with `main` as parent, so they are deleted with the
  // fixture; the button is owned by `main` in the same way.
  HintApplication* app = nullptr;
  QWidget main;
  QPushButton* button = nullptr;
};

// Colours are TColor values laid out as 0x00BBGGRR. So 0x0000FFFF has red FF, green FF and blue
// 00, which is yellow, and 0x00FF0000 is pure blue. The constructor also overwrites the pause of
// 100 set just before it with its own 600.
TEST_F(OlahintSettingsTest, ConstructionSetsTheDefaultsAndInstallsTheBalloon) {
  app->SetHintPause(100);
  auto* settings = new TOlaHint(&main);
  EXPECT_EQ(settings->parent(), &main);
  EXPECT_EQ(settings->HintDirection(), hdUpRight);
  EXPECT_EQ(settings->HintColor(), 0x0000FFFFu);
  EXPECT_EQ(settings->HintShadowColor(), 0x00800080u);
  EXPECT_EQ(settings->HintPauseTime(), 600);
  EXPECT_FALSE(settings->OnSelectHintDirection());
  const QFont& font = settings->HintFont().Font;
  EXPECT_EQ(font.family(), "MS Sans Serif");
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_TRUE(font.bold());
  EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
  EXPECT_EQ(settings->HintFont().Color, 0x00FF0000u);
  EXPECT_EQ(ColorFromTColor(settings->HintFont().Color), QColor(Qt::blue));
  EXPECT_EQ(ColorFromTColor(settings->HintColor()), QColor(Qt::yellow));
  EXPECT_EQ(ColorFromTColor(settings->HintShadowColor()), QColor(128, 0, 128));

  // Construction alone turns hints on, pushes the pause, installs TNewHint as the window class and
  // creates that balloon as the application's only component.
  EXPECT_TRUE(app->ShowHint());
  EXPECT_EQ(app->HintPause(), 600);
  EXPECT_EQ(app->HintWindowClass(), &TNewHint::staticMetaObject);
  ASSERT_NE(Balloon(), nullptr);
  EXPECT_EQ(app->Components(), QObjectList{Balloon()});
  EXPECT_EQ(TNewHint::FindSettings(), settings);
  // The balloon sets the application's hint colour to the desktop's; it paints
  // over the whole window anyway.
  EXPECT_EQ(app->HintColor(), ColorFromTColor(kDesktopColor));
  EXPECT_EQ(Balloon()->font().family(), "MS Sans Serif");
  EXPECT_TRUE(Balloon()->font().bold());
}

// With hints off the class is installed but no balloon is created; turning hints on is what makes
// one.
TEST_F(OlahintSettingsTest, CreatedWhileHintsAreOffLeavesNoBalloonUntilHintsComeOn) {
  app->SetShowHint(false);
  new TOlaHint(&main);
  EXPECT_FALSE(app->ShowHint());
  EXPECT_EQ(app->HintWindow(), nullptr);
  EXPECT_TRUE(app->Components().isEmpty());
  app->SetShowHint(true);
  EXPECT_NE(Balloon(), nullptr);
}

// The setter compares the new value with its own stored value, which starts at 600, not with the
// application's pause. So writing 600 over a pause of 250 changes nothing, and only writing 700
// reaches the application.
TEST_F(OlahintSettingsTest, HintPauseTimeTouchesTheApplicationOnlyOnAChange) {
  auto* settings = new TOlaHint(&main);
  struct Step { int elsewhere; int write; int appPauseAfter; };
  const Step steps[] = {
      {250, 600, 250},  // same value: the pause set elsewhere stays
      {250, 700, 700},  // new value: stored and given to the application
      {300, 700, 300},  // same again
      {300, 600, 600},
  };
  for (const Step& s : steps) {
    app->SetHintPause(s.elsewhere);
    settings->SetHintPauseTime(s.write);
    EXPECT_EQ(settings->HintPauseTime(), s.write);
    EXPECT_EQ(app->HintPause(), s.appPauseAfter) << "writing " << s.write;
  }
}

// These setters neither rebuild nor show the balloon: the same object survives and stays hidden.
TEST_F(OlahintSettingsTest, DirectionAndColoursOnlyStoreTheirValues) {
  auto* settings = new TOlaHint(&main);
  QPointer<TNewHint> balloon = Balloon();
  settings->SetHintDirection(hdDownLeft);
  settings->SetHintColor(0x000000FF);
  settings->SetHintShadowColor(0x00FF0000);
  EXPECT_EQ(settings->HintDirection(), hdDownLeft);
  EXPECT_EQ(settings->HintColor(), 0x000000FFu);
  EXPECT_EQ(settings->HintShadowColor(), 0x00FF0000u);
  EXPECT_EQ(Balloon(), balloon.data());
  EXPECT_FALSE(balloon->isVisible());
}

// SetHintFont throws away the old balloon, which the QPointer sees as deleted, and makes a new one
// in the new font, keeping TNewHint as the class.
TEST_F(OlahintSettingsTest, HintFontIsCopiedAndTheBalloonMadeAnewMeasuringInIt) {
  auto* settings = new TOlaHint(&main);
  QPointer<TNewHint> before = Balloon();
  THintFont font{QFont("Liberation Serif"), 0x00000080};
  font.Font.setPixelSize(20);
  settings->SetHintFont(font);
  font.Font.setPixelSize(30);  // the caller's font stays the caller's
  EXPECT_EQ(settings->HintFont().Font.pixelSize(), 20);
  EXPECT_EQ(settings->HintFont().Color, 0x00000080u);
  EXPECT_TRUE(before.isNull());
  ASSERT_NE(Balloon(), nullptr);
  EXPECT_EQ(Balloon()->font().family(), "Liberation Serif");
  EXPECT_EQ(Balloon()->font().pixelSize(), 20);
  EXPECT_EQ(app->HintWindowClass(), &TNewHint::staticMetaObject);
}

// Replacing the font must not switch hints back on as a side effect of rebuilding the balloon.
TEST_F(OlahintSettingsTest, HintFontWrittenWhileHintsAreOffKeepsThemOff) {
  auto* settings = new TOlaHint(&main);
  app->SetShowHint(false);
  settings->SetHintFont({QFont("Liberation Serif"), 0});
  EXPECT_FALSE(app->ShowHint());
  EXPECT_EQ(app->HintWindow(), nullptr);
}

// ApplyHintFont pushes the stored font onto the existing balloon instead of creating a new one.
TEST_F(OlahintSettingsTest, ApplyHintFontGivesTheLiveBalloonTheFont) {
  auto* settings = new TOlaHint(&main);
  Balloon()->setFont(QFont("Liberation Mono"));
  settings->ApplyHintFont();
  EXPECT_EQ(Balloon()->font(), settings->HintFont().Font);
}

// Switching the class to THintWindow and toggling hints gives a hint window that Balloon() cannot
// cast. Loaded must then put TNewHint back and create its balloon.
TEST_F(OlahintSettingsTest, LoadedInstallsTheBalloonAgain) {
  auto* settings = new TOlaHint(&main);
  app->SetHintWindowClass<toolkit::THintWindow>();
  app->SetShowHint(false);
  app->SetShowHint(true);
  ASSERT_EQ(Balloon(), nullptr);
  settings->Loaded();
  EXPECT_EQ(app->HintWindowClass(), &TNewHint::staticMetaObject);
  EXPECT_NE(Balloon(), nullptr);
}

// Deleting the component keeps the installed class, the balloon and the last pause of 900. Only
// FindSettings notices, because no TOlaHint child is left under the main window.
TEST_F(OlahintSettingsTest, DestroyingTheComponentLeavesTheBalloonInstalled) {
  auto* settings = new TOlaHint(&main);
  settings->SetHintPauseTime(900);
  QPointer<TNewHint> balloon = Balloon();
  delete settings;
  EXPECT_EQ(balloon.data(), Balloon());
  EXPECT_EQ(app->HintWindowClass(), &TNewHint::staticMetaObject);
  EXPECT_EQ(app->HintPause(), 900);
  EXPECT_EQ(TNewHint::FindSettings(), nullptr);
}

// Of two components the first one created wins; with no main window registered there is nothing to
// search.
TEST_F(OlahintSettingsTest, FindSettingsTakesTheFirstComponentOfTheMainWindow) {
  auto* first = new TOlaHint(&main);
  new TOlaHint(&main);
  EXPECT_EQ(TNewHint::FindSettings(), first);
  app->SetMainWindow(nullptr);
  EXPECT_EQ(TNewHint::FindSettings(), nullptr);
}

// The handler is given the stored direction, hdUpLeft, and may change it for one balloon only. At
// y 790 its down-left choice is flipped to up-left to fit on the screen. Even a handler that
// writes the property leaves hdUpLeft stored afterwards.
TEST_F(OlahintSettingsTest, HandlersChoiceHoldsForOneBalloonAndTheDirectionIsRestored) {
  auto* settings = new TOlaHint(&main);
  settings->SetHintDirection(hdUpLeft);
  struct Case {
    const char* what;
    THintDirection leaves;     // what the handler leaves in its parameter
    bool writesProperty;       // the handler also writes HintDirection itself
    QPoint pointer;
    THintDirection expected;
  };
  const Case cases[] = {
      {"keeps the direction", hdUpLeft, false, {400, 400}, hdUpLeft},
      {"picks down-left", hdDownLeft, false, {400, 400}, hdDownLeft},
      {"picks down-left near the bottom, flipped", hdDownLeft, false, {400, 790}, hdUpLeft},
      {"writes the property too", hdDownRight, true, {400, 400}, hdDownRight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The variable starts at a value that no case hands to the handler, so the check on it fails
    // if the handler is never called.
    THintDirection arrived = hdDownRight;
    settings->SetOnSelectHintDirection([&](QWidget*, THintDirection& d) {
      arrived = d;
      d = c.leaves;
      if (c.writesProperty) settings->SetHintDirection(hdUpRight);
    });
    ActivateAt(c.pointer);
    EXPECT_EQ(arrived, hdUpLeft);
    EXPECT_EQ(Balloon()->Direction(), c.expected);
    EXPECT_EQ(settings->HintDirection(), hdUpLeft);
  }
}

// A disabled button still counts as the control under the pointer; over empty desktop the handler
// receives null.
TEST_F(OlahintSettingsTest, HandlerReceivesTheControlUnderThePointerOrNone) {
  auto* settings = new TOlaHint(&main);
  button->setEnabled(false);  // disabled controls are found as well
  QWidget* received = nullptr;
  settings->SetOnSelectHintDirection([&](QWidget* control, THintDirection&) { received = control; });
  ActivateAt(button->mapToGlobal(QPoint(5, 5)));
  EXPECT_EQ(received, button);
  ActivateAt(QPoint(700, 700));  // over no window of the program
  EXPECT_EQ(received, nullptr);
}

// With no TOlaHint the class is installed by hand and hints are toggled to create the balloon. It
// then has no settings, points up-right and paints its body in the default yellow at the sampled
// pixel.
TEST_F(OlahintSettingsTest, WithoutSettingsTheBalloonUsesTheDefaults) {
  ASSERT_EQ(TNewHint::FindSettings(), nullptr);
  app->SetHintWindowClass<TNewHint>();
  app->SetShowHint(false);
  app->SetShowHint(true);
  ActivateAt(QPoint(400, 400));
  EXPECT_EQ(Balloon()->Settings(), nullptr);
  EXPECT_EQ(Balloon()->Direction(), hdUpRight);
  EXPECT_TRUE(Balloon()->isVisible());
  const QImage image = Balloon()->grab().toImage();
  EXPECT_EQ(image.pixelColor(image.width() - 9, 3), QColor(Qt::yellow));
}

// The two dynamic properties make the button carry a hint. Moving onto it starts the component's
// 600 ms pause, and ExpireShowPause ends that pause at once instead of waiting it out.
TEST_F(OlahintSettingsTest, RestingOnAControlShowsTheBalloonThroughTheMachinery) {
  new TOlaHint(&main);
  button->setProperty("calculoHint", "Autor, web...");
  button->setProperty("calculoShowHint", true);
  QTest::mouseMove(button, QPoint(20, 15));
  EXPECT_EQ(app->PendingPause(), 600);
  app->ExpireShowPause();
  ASSERT_TRUE(Balloon()->isVisible());
  EXPECT_EQ(Balloon()->Caption(), "Autor, web...");
  const QPoint hotSpot = button->mapToGlobal(QPoint(20, 15));
  // Above the pointer and to its right: the tail's tip 5 pixels above the hot spot.
  EXPECT_EQ(Balloon()->Direction(), hdUpRight);
  // QRect::bottom() is top + height - 1, so adding one row gives the line just under the balloon,
  // which sits 5 pixels above the hot spot.
  EXPECT_EQ(Balloon()->geometry().bottomLeft() + QPoint(0, 1), hotSpot - QPoint(0, 5));
  // Showing the balloon must not take activation away from the main window.
  EXPECT_NE(QApplication::activeWindow(), Balloon());
}

}  // namespace
