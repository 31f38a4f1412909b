// SPDX-License-Identifier: GPL-3.0-or-later

// One key, one character: whichever control has the focus when the player
// types, the game sees each character once. Before the first game every
// label expects 0, so a "0" hits all five columns and changes what the window
// shows while the key is still on its way to the window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>

#include "MainWindowView.h"
#include "toolkit/BitBtn.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/RadioItem.h"
#include "toolkit/hints/HintApplication.h"

namespace stress {
namespace {

struct FocusCase {
  const char* name;
  std::function<QWidget*(calculo::MainWindowView&)> focus;  // gives the focus, returns the receiver
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class OneKeyOneCharacter : public ::testing::TestWithParam<FocusCase> {};

TEST_P(OneKeyOneCharacter, WhereverTheFocusIs) {
  calculo::MainWindowView window;
  window.RandomSource().PinReseed(7);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  QWidget* receiver = GetParam().focus(window);
  ASSERT_EQ(QApplication::focusWidget() ? QApplication::focusWidget() : &window, receiver);

  int typed = 0;
  QObject::connect(&window, &toolkit::Form::keyTyped, &window, [&typed](char) { ++typed; });
  QTest::keyClick(receiver, Qt::Key_0, Qt::NoModifier);

  EXPECT_EQ(typed, 1) << "one key reached the game " << typed << " times";
  EXPECT_EQ(window.Game().Solved(), 5);
  EXPECT_EQ(window.Game().TypedText(), "");
  toolkit::HintApplication::Instance().CancelHint();
}

const FocusCase kFocusCases[] = {
    {"TheWindow", [](calculo::MainWindowView& w) -> QWidget* { w.setFocus(); return &w; }},
    {"ComenzarReachedWithTab", [](calculo::MainWindowView& w) -> QWidget* {
       w.BtnComenzar->setFocus(Qt::TabFocusReason);
       return w.BtnComenzar;
     }},
    {"AClickedLevel", [](calculo::MainWindowView& w) -> QWidget* {
       QTest::mouseClick(w.RadioGroupModalidad->Item(2), Qt::LeftButton);
       return w.RadioGroupModalidad->Item(2);
     }},
};

// In a game the focus can rest on "Terminar partida" (reached with Tab); an
// answer typed there hits once, character by character.
TEST(OneKeyOneCharacterInAGame, AnAnswerTypedWithTerminarFocused) {
  calculo::MainWindowView window;
  window.RandomSource().PinReseed(7);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  window.BtnComenzarClick();
  window.BtnTerminar->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), window.BtnTerminar);
  int typed = 0;
  QObject::connect(&window, &toolkit::Form::keyTyped, &window, [&typed](char) { ++typed; });
  const std::string answer = std::to_string(window.Game().Column(1).answer);
  for (char d : answer) QTest::keyClick(window.BtnTerminar, d);
  EXPECT_EQ(typed, int(answer.size()));
  EXPECT_GE(window.Game().Solved(), 1);
  toolkit::HintApplication::Instance().CancelHint();
}

INSTANTIATE_TEST_SUITE_P(Focus, OneKeyOneCharacter, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stress
