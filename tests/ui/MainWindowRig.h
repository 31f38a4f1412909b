// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A main window driven as the player drives it: keys and clicks through QTest,
// timer ticks by calling their handlers, and every sound cue recorded in one
// log. Games are made predictable by playing at level "Novato" (every column
// falls 2 px per tick and no speed is drawn) with sums up to 10, whose
// operands come from scripted draws.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "MainWindowView.h"
#include "game/Playfield.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/RadioItem.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"

namespace ctl {

using Log = std::vector<std::string>;
using game::State;

// The operands of one sum, a + b, each 1..10.
using Sum = std::pair<int, int>;

// Columns fall from just above the playfield.
constexpr int kAboveTop = -45;
// At "Novato" with nothing solved or lost, every tick moves a label this far.
constexpr int kNovatoStep = 2;

class Controller : public ::testing::Test {
 protected:
  Controller() {
    window.RadioGroupModalidad->SetItemIndex(0);  // "Novato"
    window.RadioGroupCuenta->SetItemIndex(1);     // "Sum."
    window.RadioGroupMax->SetItemIndex(0);        // "10"
  }

  // The next operations the game makes, in the order it makes them.
  void Script(std::initializer_list<Sum> sums) {
    for (const auto& [a, b] : sums)
      window.RandomSource().AppendDraws({std::uint64_t(a - 1), std::uint64_t(b - 1)});
  }

  // The cues played since the last call.
  Log TakeCues() { return std::exchange(cues, {}); }

  void Show() {
    window.show();
    TakeCues();
  }
  // Focus needs an active window.
  void ShowActive() {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TakeCues();
  }

  // Five columns with the results 11, 13, 15, 17 and 19: no result occurs
  // inside another, so each answer hits only its own column.
  void Start() {
    Script({{5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}});
    Click(window.BtnComenzar);
    TakeCues();
  }

  // Reaches a state the way a player would, from a window just shown. In a
  // game, every column has fallen 2 ticks first, so that a restart would show.
  void Reach(State state) {
    if (state == State::Idle) return;
    Start();
    for (int k = 1; k <= game::kColumnCount; ++k) Tick(k, 2);
    if (state == State::Paused) Click(window.SpeedBtnPausa);
    if (state == State::Finished) Click(window.BtnTerminar);
    if (state == State::Over) RunUntilOver();
    TakeCues();
  }

  // Ticks the columns in turn until the water fills the playfield.
  void RunUntilOver() {
    for (int tick = 0; tick < 20000 && window.Game().CurrentState() != State::Over; ++tick)
      window.ColumnTimer(tick % game::kColumnCount + 1);
    ASSERT_EQ(window.Game().CurrentState(), State::Over);
  }

  void Tick(int k, int times) {
    for (int i = 0; i < times; ++i) window.ColumnTimer(k);
  }

  void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

  // Keys go where the platform sends them: to the focused control, or to the
  // window when nothing has the focus.
  static QWidget* FocusOr(QWidget* fallback) {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused : fallback;
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(FocusOr(&window), key, modifiers);
  }
  void Type(const char* text) { QTest::keyClicks(FocusOr(&window), QString::fromLatin1(text)); }

  toolkit::Label* Column(int k) const { return window.ColumnLabel(k); }

  bool ColumnTimersOn() const {
    bool all = true, any = false;
    for (toolkit::Timer* t :
         {window.Timer1, window.Timer2, window.Timer3, window.Timer4, window.Timer5}) {
      all = all && t->Enabled();
      any = any || t->Enabled();
    }
    EXPECT_EQ(all, any) << "the five column timers go on and off together";
    return all;
  }

  State Now() const { return window.Game().CurrentState(); }

  Log cues;
  calculo::MainWindowView window{[this](std::string_view cue) { cues.emplace_back(cue); }};
};

}  // namespace ctl
