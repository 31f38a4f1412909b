// SPDX-License-Identifier: GPL-3.0-or-later

// The hint settings component: its defaults, its writers' side effects on the
// application's hints, and the direction event as the balloon uses it.
#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "BalloonHint.h"
#include "toolkit/hints/HintApplication.h"

using namespace calculo;
using toolkit::HintApplication;

namespace {

// Each test starts with the application shut down and rebuilt, a 400 x 300 main window holding one
// button, and a screen capture that hands the balloon a flat gray pixmap of the requested area's
// size instead of a real grab.
class BalloonHintSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shutting down before taking the instance keeps one test's hint window class, pause and
    // components from reaching the next.
    HintApplication::Shutdown();
    app = &HintApplication::Instance();
    main.setGeometry(100, 100, 400, 300);
    button = new QPushButton("Acerca de...", &main);
    button->setGeometry(10, 10, 120, 30);
    main.show();
    // The button's global position is needed by the pointer tests, so the window must really be on
    // screen before they map coordinates.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    // FindSettings searches the main window's children, so without this call it returns null (see
    // the FindSettings test).
    app->SetMainWindow(&main);
    BalloonHint::SetScreenCapture([](QScreen*, const QRect& area) {
      QPixmap shot(area.size());
      shot.fill(Qt::gray);
      return shot;
    });
  }
  void TearDown() override {
    HintApplication::Shutdown();
    // An empty function puts the balloon back on its default capture.
    BalloonHint::SetScreenCapture({});
  }

  // Null whenever the current hint window is not a BalloonHint: hints off, or a plain
  // toolkit::HintWindow installed.
  BalloonHint* Balloon() const { return qobject_cast<BalloonHint*>(app->CurrentHintWindow()); }

  // Shows a 100 x 15 balloon with the pointer at `pointer`.
  void ActivateAt(QPoint pointer) {
    // The cursor moves first because activation reads it both to place the balloon and to find the
    // control handed to the direction handler.
    QCursor::setPos(pointer);
    ASSERT_NE(Balloon(), nullptr);
    Balloon()->ActivateHint(QRect(0, 0, 100, 15), "Autor, web...");
  }

  HintApplication* app = nullptr;
  QWidget main;
  QPushButton* button = nullptr;
};

// The pause set to 100 beforehand shows the constructor overwrites it with 600. Colours are stored
// with red in the low byte, as the ColorFromTColor checks confirm: 0x0000FFFF is yellow,
// 0x00FF0000 blue.
TEST_F(BalloonHintSettingsTest, ConstructionSetsTheDefaultsAndInstallsTheBalloon) {
  app->SetHintPause(100);
  auto* settings = new BalloonHintSettings(&main);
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

  EXPECT_TRUE(app->ShowHint());
  EXPECT_EQ(app->HintPause(), 600);
  EXPECT_EQ(app->HintWindowClass(), &BalloonHint::staticMetaObject);
  ASSERT_NE(Balloon(), nullptr);
  // Only the balloon is a component of the application; the settings object lives under the main
  // window instead.
  EXPECT_EQ(app->Components(), QObjectList{Balloon()});
  EXPECT_EQ(BalloonHint::FindSettings(), settings);
  // The balloon sets the application's hint colour to the desktop's; it paints
  // over the whole window anyway.
  EXPECT_EQ(app->HintColor(), ColorFromTColor(kDesktopColor));
  EXPECT_EQ(Balloon()->font().family(), "MS Sans Serif");
  EXPECT_TRUE(Balloon()->font().bold());
}

// The balloon appears once hints come on, so the constructor installed the hint window class even
// though no window existed yet.
TEST_F(BalloonHintSettingsTest, CreatedWhileHintsAreOffLeavesNoBalloonUntilHintsComeOn) {
  app->SetShowHint(false);
  new BalloonHintSettings(&main);
  EXPECT_FALSE(app->ShowHint());
  EXPECT_EQ(app->CurrentHintWindow(), nullptr);
  EXPECT_TRUE(app->Components().isEmpty());
  app->SetShowHint(true);
  EXPECT_NE(Balloon(), nullptr);
}

// The writer compares with its own stored value, not the application's: starting from 600, writing
// 600 leaves the 250 set elsewhere, while 700 replaces it.
TEST_F(BalloonHintSettingsTest, HintPauseTimeTouchesTheApplicationOnlyOnAChange) {
  auto* settings = new BalloonHintSettings(&main);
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

// These writers neither recreate nor show the balloon: the same object survives, still hidden.
TEST_F(BalloonHintSettingsTest, DirectionAndColoursOnlyStoreTheirValues) {
  auto* settings = new BalloonHintSettings(&main);
  QPointer<BalloonHint> balloon = Balloon();
  settings->SetHintDirection(hdDownLeft);
  settings->SetHintColor(0x000000FF);
  settings->SetHintShadowColor(0x00FF0000);
  EXPECT_EQ(settings->HintDirection(), hdDownLeft);
  EXPECT_EQ(settings->HintColor(), 0x000000FFu);
  EXPECT_EQ(settings->HintShadowColor(), 0x00FF0000u);
  EXPECT_EQ(Balloon(), balloon.data());
  EXPECT_FALSE(balloon->isVisible());
}

// Writing the font destroys the balloon (the QPointer goes null) and makes a new one in the copied
// font, so later edits to the caller's font have no effect.
TEST_F(BalloonHintSettingsTest, HintFontIsCopiedAndTheBalloonMadeAnewMeasuringInIt) {
  auto* settings = new BalloonHintSettings(&main);
  QPointer<BalloonHint> before = Balloon();
  BalloonFont font{QFont("Liberation Serif"), 0x00000080};
  font.Font.setPixelSize(20);
  settings->SetHintFont(font);
  font.Font.setPixelSize(30);  // the caller's font stays the caller's
  EXPECT_EQ(settings->HintFont().Font.pixelSize(), 20);
  EXPECT_EQ(settings->HintFont().Color, 0x00000080u);
  EXPECT_TRUE(before.isNull());
  ASSERT_NE(Balloon(), nullptr);
  EXPECT_EQ(Balloon()->font().family(), "Liberation Serif");
  EXPECT_EQ(Balloon()->font().pixelSize(), 20);
  EXPECT_EQ(app->HintWindowClass(), &BalloonHint::staticMetaObject);
}

// Recreating the balloon respects hints being off rather than switching them back on.
TEST_F(BalloonHintSettingsTest, HintFontWrittenWhileHintsAreOffKeepsThemOff) {
  auto* settings = new BalloonHintSettings(&main);
  app->SetShowHint(false);
  settings->SetHintFont({QFont("Liberation Serif"), 0});
  EXPECT_FALSE(app->ShowHint());
  EXPECT_EQ(app->CurrentHintWindow(), nullptr);
}

// Unlike SetHintFont, this gives the existing balloon the font without replacing it.
TEST_F(BalloonHintSettingsTest, ApplyHintFontGivesTheLiveBalloonTheFont) {
  auto* settings = new BalloonHintSettings(&main);
  Balloon()->setFont(QFont("Liberation Mono"));
  settings->ApplyHintFont();
  EXPECT_EQ(Balloon()->font(), settings->HintFont().Font);
}

// Toggling ShowHint rebuilds the window from whatever class is installed, here a plain HintWindow;
// Loaded puts the balloon class back and rebuilds it.
TEST_F(BalloonHintSettingsTest, LoadedInstallsTheBalloonAgain) {
  auto* settings = new BalloonHintSettings(&main);
  app->SetHintWindowClass<toolkit::HintWindow>();
  app->SetShowHint(false);
  app->SetShowHint(true);
  ASSERT_EQ(Balloon(), nullptr);
  settings->Loaded();
  EXPECT_EQ(app->HintWindowClass(), &BalloonHint::staticMetaObject);
  EXPECT_NE(Balloon(), nullptr);
}

// Deletion undoes nothing it set; the balloon simply finds no settings afterwards and falls back
// to the defaults.
TEST_F(BalloonHintSettingsTest, DestroyingTheComponentLeavesTheBalloonInstalled) {
  auto* settings = new BalloonHintSettings(&main);
  settings->SetHintPauseTime(900);
  QPointer<BalloonHint> balloon = Balloon();
  delete settings;
  EXPECT_EQ(balloon.data(), Balloon());
  EXPECT_EQ(app->HintWindowClass(), &BalloonHint::staticMetaObject);
  EXPECT_EQ(app->HintPause(), 900);
  EXPECT_EQ(BalloonHint::FindSettings(), nullptr);
}

// With two components under the main window the first created is returned; with no main window
// there is none.
TEST_F(BalloonHintSettingsTest, FindSettingsTakesTheFirstComponentOfTheMainWindow) {
  auto* first = new BalloonHintSettings(&main);
  new BalloonHintSettings(&main);
  EXPECT_EQ(BalloonHint::FindSettings(), first);
  app->SetMainWindow(nullptr);
  EXPECT_EQ(BalloonHint::FindSettings(), nullptr);
}

// The handler always receives the stored direction, its out-parameter steers only the balloon
// being shown, placement may still flip it (down-left at y 790 has no room, so it goes up-left),
// and the stored hdUpLeft is back afterwards even when the handler overwrote it.
TEST_F(BalloonHintSettingsTest, HandlersChoiceHoldsForOneBalloonAndTheDirectionIsRestored) {
  auto* settings = new BalloonHintSettings(&main);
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
    // Starting from a value other than hdUpLeft makes the later check prove the handler really
    // ran.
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

// The control is looked up by position, disabled ones included; outside every program window the
// handler gets null.
TEST_F(BalloonHintSettingsTest, HandlerReceivesTheControlUnderThePointerOrNone) {
  auto* settings = new BalloonHintSettings(&main);
  button->setEnabled(false);  // disabled controls are found as well
  QWidget* received = nullptr;
  settings->SetOnSelectHintDirection([&](QWidget* control, THintDirection&) { received = control; });
  ActivateAt(button->mapToGlobal(QPoint(5, 5)));
  EXPECT_EQ(received, button);
  ActivateAt(QPoint(700, 700));  // over no window of the program
  EXPECT_EQ(received, nullptr);
}

// The balloon class is installed by hand, since no settings object exists to do it.
TEST_F(BalloonHintSettingsTest, WithoutSettingsTheBalloonUsesTheDefaults) {
  ASSERT_EQ(BalloonHint::FindSettings(), nullptr);
  app->SetHintWindowClass<BalloonHint>();
  app->SetShowHint(false);
  app->SetShowHint(true);
  ActivateAt(QPoint(400, 400));
  EXPECT_EQ(Balloon()->Settings(), nullptr);
  EXPECT_EQ(Balloon()->Direction(), hdUpRight);
  EXPECT_TRUE(Balloon()->isVisible());
  const QImage image = Balloon()->grab().toImage();
  // A pixel near the top right lies inside the body, which is painted in the default yellow.
  EXPECT_EQ(image.pixelColor(image.width() - 9, 3), QColor(Qt::yellow));
}

// A mouse move onto a button with hint properties starts the settings' 600 ms pause;
// ExpireShowPause ends it at once instead of waiting.
TEST_F(BalloonHintSettingsTest, RestingOnAControlShowsTheBalloonThroughTheMachinery) {
  new BalloonHintSettings(&main);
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
  // QRect's bottom is inclusive, so bottomLeft plus one row is where the up-right tail's tip sits:
  // 5 pixels above the hot spot.
  EXPECT_EQ(Balloon()->geometry().bottomLeft() + QPoint(0, 1), hotSpot - QPoint(0, 5));
  // Showing the balloon must not take activation from the main window.
  EXPECT_NE(QApplication::activeWindow(), Balloon());
}

}  // namespace
