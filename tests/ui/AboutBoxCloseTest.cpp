// SPDX-License-Identifier: GPL-3.0-or-later

// Closing the box (any typed character, or the button), showing it modally,
// and the plain and lit pictures of the button.

#include <QTimer>

#include "AboutBoxRig.h"
#include "toolkit/Image.h"
#include "toolkit/Panel.h"

namespace calculo::test {
namespace {

// One key to type, named for SCOPED_TRACE, with the modifiers sent alongside it.
struct KeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

using CloseTest = AcercaRig;

// Show() runs once per row, because each key that passes closes the box.
TEST_F(CloseTest, AnyTypedCharacterClosesTheBox) {
  const KeyCase rows[] = {
      {"letter", Qt::Key_A, Qt::NoModifier},
      {"capital letter", Qt::Key_Q, Qt::ShiftModifier},
      {"digit", Qt::Key_7, Qt::NoModifier},
      {"keypad digit", Qt::Key_3, Qt::KeypadModifier},
      {"space", Qt::Key_Space, Qt::NoModifier},
      {"Enter", Qt::Key_Return, Qt::NoModifier},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
      {"Escape", Qt::Key_Escape, Qt::NoModifier},
      {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
      {"Ctrl + letter", Qt::Key_C, Qt::ControlModifier},
      {"punctuation", Qt::Key_Period, Qt::NoModifier},
  };
  for (const KeyCase& row : rows) {
    SCOPED_TRACE(row.name);
    Show();
    QTest::keyClick(form.get(), row.key, row.modifiers);
    EXPECT_FALSE(form->isVisible());
  }
}

TEST_F(CloseTest, KeysThatTypeNothingLeaveTheBoxOpen) {
  const KeyCase rows[] = {
      {"left arrow", Qt::Key_Left, Qt::NoModifier},   {"right arrow", Qt::Key_Right, Qt::NoModifier},
      {"up arrow", Qt::Key_Up, Qt::NoModifier},       {"down arrow", Qt::Key_Down, Qt::NoModifier},
      {"F1", Qt::Key_F1, Qt::NoModifier},             {"F5", Qt::Key_F5, Qt::NoModifier},
      {"F12", Qt::Key_F12, Qt::NoModifier},           {"Shift alone", Qt::Key_Shift, Qt::ShiftModifier},
      {"Ctrl alone", Qt::Key_Control, Qt::ControlModifier}, {"Home", Qt::Key_Home, Qt::NoModifier},
      {"Page Down", Qt::Key_PageDown, Qt::NoModifier}, {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier},
  };
  // The box is shown once for all rows, since none of these keys may close it.
  Show();
  for (const KeyCase& row : rows) {
    SCOPED_TRACE(row.name);
    QTest::keyClick(form.get(), row.key, row.modifiers);
    EXPECT_TRUE(form->isVisible());
  }
}

// Shows the box modally; `whileOpen` runs from inside the modal loop. A
// watchdog closes the box if the test's own action did not, so that a failure
// cannot hang the run.
int ShowModalWhile(AboutBoxView& box, std::function<void()> whileOpen, bool* closedByWatchdog) {
  // A zero-delay single shot runs once ShowModal's loop is handling events, so `whileOpen` acts on
  // the box while it is modal.
  QTimer::singleShot(0, &box, [whileOpen] { whileOpen(); });
  // The watchdog fires after 5 s. Its context object is `box`, so it dies with the box.
  // `closedByWatchdog` must stay valid until then, which the callers' local bools do because the
  // modal loop returns first.
  QTimer::singleShot(5000, &box, [&box, closedByWatchdog] {
    if (box.isVisible()) {
      *closedByWatchdog = true;
      box.close();
    }
  });
  return box.ShowModal();
}

TEST_F(CloseTest, ModalShowingReturnsCancelWhenAKeyClosesItAndTheBoxLivesOn) {
  bool watchdog = false;
  bool visibleInside = false;
  const int result = ShowModalWhile(*form, [&] {
    visibleInside = form->isVisible();
    QTest::keyClick(form.get(), Qt::Key_X);
  }, &watchdog);
  EXPECT_FALSE(watchdog);
  EXPECT_TRUE(visibleInside);
  // Closing by key makes ShowModal return 2. The object survives, so it can be shown again below.
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(form->isVisible());
  ASSERT_NE(form, nullptr);
  // A second showing works the same way and asks for its cue again.
  ShowModalWhile(*form, [&] { QTest::keyClick(form.get(), Qt::Key_Escape); }, &watchdog);
  EXPECT_FALSE(watchdog);
  // Each showing logs one cue, so two showings give exactly two identical entries.
  EXPECT_EQ(log, (std::vector<std::string>{"cue:ACERCA", "cue:ACERCA"}));
}

TEST_F(CloseTest, ModalShowingEndsWithAClickOnTheButton) {
  bool watchdog = false;
  const int result = ShowModalWhile(*form, [&] {
    // Press and release at the button's centre, from inside the modal loop.
    Press(form->Boton, Middle(form->Boton));
    Release(form->Boton, Middle(form->Boton));
  }, &watchdog);
  EXPECT_FALSE(watchdog);
  EXPECT_EQ(result, 2);
  EXPECT_FALSE(form->isVisible());
}

class ButtonTest : public AcercaRig {
 protected:
  // The button is lit when its picture equals ImgCon and plain when it equals ImgSin. The two
  // pictures differ, so at most one of these holds.
  bool Lit() const { return form->Boton->Picture().toImage() == form->ImgCon->Picture().toImage(); }
  bool Plain() const { return form->Boton->Picture().toImage() == form->ImgSin->Picture().toImage(); }
};

// Leaving the button straight onto the marquee keeps it lit. Only passing over PanelBoton's margin
// puts it out, after which other controls such as the title leave it plain.
TEST_F(ButtonTest, PointerOverTheButtonLightsItAndThePanelMarginPutsItOut) {
  Show();
  const struct {
    const char* where;
    QWidget* over;
    QPoint at;
    bool lit;
  } path[] = {
      {"on the button", form->Boton, QPoint(50, 20), true},
      {"on the button again", form->Boton, QPoint(5, 5), true},
      {"left margin", form->PanelBoton, QPoint(10, 40), false},
      {"back on the button", form->Boton, QPoint(100, 30), true},
      {"straight out over the marquee", form->Marquesina, QPoint(5, 5), true},
      {"bottom margin", form->PanelBoton, QPoint(150, 75), false},
      {"over the title", form->Titulo, QPoint(5, 5), false},
      {"top margin next to the button", form->PanelBoton, QPoint(150, 2), false},
  };
  for (const auto& step : path) {
    SCOPED_TRACE(step.where);
    MoveTo(step.over, step.at);
    EXPECT_EQ(Lit(), step.lit);
    EXPECT_EQ(Plain(), !step.lit);
  }
}

// The lit picture stays after the box closes and is still there at the next showing. It goes out
// only when the pointer next crosses the button panel's margin.
TEST_F(ButtonTest, ClickOnTheButtonClosesAndTheLitPictureCarriesOver) {
  Show();
  MoveTo(form->Boton, Middle(form->Boton));
  Press(form->Boton, Middle(form->Boton));
  Release(form->Boton, Middle(form->Boton));
  EXPECT_FALSE(form->isVisible());
  Show();
  EXPECT_TRUE(Lit()) << "still lit at the next showing";
  MoveTo(form->PanelBoton, QPoint(20, 20));
  EXPECT_TRUE(Plain());
}

TEST_F(ButtonTest, RightClickOnTheButtonDoesNotClose) {
  Show();
  Press(form->Boton, Middle(form->Boton), Qt::RightButton);
  Release(form->Boton, Middle(form->Boton), Qt::RightButton);
  EXPECT_TRUE(form->isVisible());
}

// Each round hovers every listed control, Ctrl+right-clicks the marquee and types 'A'. Typing 'A'
// closes the box, so the next round shows it again.
TEST_F(ButtonTest, Label3NeverShowsWhateverThePlayerDoes) {
  for (int round = 0; round < 2; ++round) {
    Show();
    for (QWidget* w : std::initializer_list<QWidget*>{form->Titulo, form->Marquesina, form->LabelMiWeb,
                                                      form->LabelCorreo, form->Image2, form->Boton}) {
      MoveTo(w, Middle(w));
      EXPECT_FALSE(form->Label3->isVisible());
    }
    Press(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
    Release(form->Marquesina, Middle(form->Marquesina), Qt::RightButton, Qt::ControlModifier);
    EXPECT_FALSE(form->Label3->isVisible());
    QTest::keyClick(form.get(), Qt::Key_A);
    EXPECT_FALSE(form->Label3->isVisible());
  }
}

}  // namespace
}  // namespace calculo::test
