// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <string>
#include <vector>

#include "toolkit/BitBtn.h"
#include "toolkit/Form.h"

using toolkit::BitBtn;
using toolkit::Form;

namespace {

using Log = std::vector<std::string>;

// Formats an entry as "who:code", where code is the character's unsigned byte value, so
// Entry("form", '1') gives "form:49". The uchar cast keeps bytes above 127 positive: 0xF1 logs as
// "form:241" rather than a negative number.
std::string Entry(const char* who, char c) { return std::string(who) + ":" + std::to_string(int(uchar(c))); }

// A focusable control that logs each character it receives; an "ignoring"
// one passes the key on to its parent, as many controls do.
class Control : public QWidget {
 public:
  // StrongFocus lets the control take the focus both by tab and by setFocus. The log is held by
  // reference, so it must outlive the control; TestForm's log member does.
  Control(QWidget* parent, Log& log, bool ignores) : QWidget(parent), log_(log), ignores_(ignores) {
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Only the low byte of each UTF-16 unit is kept, so for wider characters this entry can differ
    // from the form's. The eight-bit test therefore compares only the form's entries.
    for (QChar ch : event->text()) log_.push_back(Entry("control", char(ch.unicode() & 0xFF)));
    // An ignored key goes on to the parent, the form. AKeyPassedOnToTheParentsIsPreviewedOnce
    // expects one form entry even so.
    if (ignores_) event->ignore();
  }

 private:
  Log& log_;
  bool ignores_;
};

// One shared log takes entries from the form, both controls and all three buttons, so tests can
// check the order across them. Start is the default button, answering Enter. Stop is the cancel
// button, answering Esc. Other is a plain button.
class TestForm : public Form {
 public:
  TestForm() {
    SetClientSize(300, 200);
    SetCaption(QStringLiteral("Prueba"));
    // Without key preview FormKeyPress receives nothing, as
    // WithoutKeyPreviewTheFormSeesNoCharacterButEnterStillWorks checks.
    SetKeyPreview(true);
    control = new Control(this, log, false);
    control->setGeometry(0, 0, 50, 20);
    ignorer = new Control(this, log, true);
    ignorer->setGeometry(0, 30, 50, 20);
    // The buttons sit at x 100 and tops 60, 100 and 140, clear of the two controls in the left 50
    // pixels.
    start = MakeButton("start", 60);
    stop = MakeButton("stop", 100);
    other = MakeButton("other", 140);
    start->SetDefault(true);
    stop->SetCancel(true);
  }
  void FormKeyPress(char key) override { log.push_back(Entry("form", key)); }
  // Counts every show, not only the first, for the shown-hook test.
  void FormShow() override { ++shows; }

  BitBtn* MakeButton(const char* name, int top) {
    auto* b = new BitBtn(this);
    b->setGeometry(100, top, 80, 30);
    // The lambda captures name by pointer; it points at a string literal, which outlives the
    // button.
    connect(b, &BitBtn::clicked, this, [this, name] { log.push_back(std::string("click:") + name); });
    return b;
  }

  Log log;
  int shows = 0;
  Control* control;
  Control* ignorer;
  BitBtn* start;
  BitBtn* stop;
  BitBtn* other;
};

class FormKeys : public ::testing::Test {
 protected:
  // The test stops if the window never becomes active, since QTest key events sent to the window
  // reach the focused widget only then.
  void SetUp() override {
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Tests that do not move the focus type into the logging control that does not ignore keys.
    form.control->setFocus();
  }
  // Types through the window, as the platform does: the key goes to the
  // focused control.
  void Type(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The X11 platform gives Delete the text U+007F; QTest gives it none.
    if (key == Qt::Key_Delete)
      QTest::sendKeyEvent(QTest::Click, form.windowHandle(), key, QChar(0x7F), mods);
    else
      QTest::keyClick(form.windowHandle(), key, mods);
  }
  // Builds a press with key 0 and only text, and sends it straight to the focused widget, or to
  // the form when nothing has focus. This delivers characters no Qt::Key produces, such as an
  // emoji.
  void TypeText(const QString& text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &form, &press);
  }

  TestForm form;
};

struct DialogKeyCase {
  const char* name;
  // Only "other" is tested; any other value, "start" included, puts the focus on the control.
  const char* focus;  // "control", "other", "start"
  bool hideStart;
  bool hideStop;
  bool disableStart;
  Qt::Key key;
  Qt::KeyboardModifiers mods;
  Log expected;
};

}  // namespace

TEST_F(FormKeys, EnterAndEscPressTheDialogButtons) {
  const std::vector<DialogKeyCase> cases{
      {"enter presses the default", "control", false, false, false, Qt::Key_Return, {}, {"click:start"}},
      {"keypad enter too", "control", false, false, false, Qt::Key_Enter, Qt::KeypadModifier,
       {"click:start"}},
      {"a focused button takes enter", "other", false, false, false, Qt::Key_Return, {}, {"click:other"}},
      {"hidden default: enter types 13", "control", true, false, false, Qt::Key_Return, {},
       {"form:13", "control:13"}},
      {"disabled default: enter types 13", "control", false, false, true, Qt::Key_Return, {},
       {"form:13", "control:13"}},
      {"shift+enter is a character", "control", false, false, false, Qt::Key_Return,
       Qt::ShiftModifier, {"form:13", "control:13"}},
      {"esc presses the cancel", "control", false, false, false, Qt::Key_Escape, {}, {"click:stop"}},
      {"esc presses the cancel wherever the focus is", "other", false, false, false, Qt::Key_Escape,
       {}, {"click:stop"}},
      {"hidden cancel: esc types 27", "control", false, true, false, Qt::Key_Escape, {},
       {"form:27", "control:27"}},
      {"ctrl+esc is no dialog key", "control", false, false, false, Qt::Key_Escape,
       Qt::ControlModifier, {"form:27", "control:27"}},
  };
  for (const DialogKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // One form serves every case, so each case sets all three flags. A default hidden in one case
    // would otherwise stay hidden in the next.
    form.start->setVisible(!c.hideStart);
    form.stop->setVisible(!c.hideStop);
    form.start->setEnabled(!c.disableStart);
    const std::string focus = c.focus;
    QWidget* target = focus == "other" ? static_cast<QWidget*>(form.other) : form.control;
    target->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), target);
    // Cleared after the focus moves, so only the entries caused by the typed key are compared.
    form.log.clear();
    Type(c.key, c.mods);
    EXPECT_EQ(form.log, c.expected);
  }
}

// For each key the form's entry comes before the control's: '1' logs as form:49, then control:49.
TEST_F(FormKeys, TheFormSeesEachCharacterBeforeTheFocusedControl) {
  Type(Qt::Key_1);
  Type(Qt::Key_2);
  EXPECT_EQ(form.log, (Log{"form:49", "control:49", "form:50", "control:50"}));
}

TEST_F(FormKeys, AKeyPassedOnToTheParentsIsPreviewedOnce) {
  form.ignorer->setFocus();
  Type(Qt::Key_7);
  EXPECT_EQ(form.log, (Log{"form:55", "control:55"}));
}

// The second key is pressed before the first is released; each press is still previewed once and
// in order.
TEST_F(FormKeys, OverlappingKeyPressesAreEachPreviewed) {
  form.ignorer->setFocus();
  QTest::keyPress(form.windowHandle(), Qt::Key_1);
  QTest::keyPress(form.windowHandle(), Qt::Key_2);
  QTest::keyRelease(form.windowHandle(), Qt::Key_1);
  QTest::keyRelease(form.windowHandle(), Qt::Key_2);
  EXPECT_EQ(form.log, (Log{"form:49", "control:49", "form:50", "control:50"}));
}

// Keys sent to the form widget itself, not to its window, reach no control, so only form entries
// appear.
TEST_F(FormKeys, KeySentStraightToTheWindowIsPreviewed) {
  QTest::keyClicks(&form, "34");
  EXPECT_EQ(form.log, (Log{"form:51", "form:52"}));
}

// U+00F1 fits in Latin-1 and stays 241. The euro sign does not, and becomes 63 ('?'). The emoji is
// two UTF-16 units but yields a single 63.
TEST_F(FormKeys, CharactersAreDeliveredAsEightBitCodes) {
  struct Case {
    QString text;
    const char* previewed;
  };
  const std::vector<Case> cases{
      {QStringLiteral("a"), "form:97"},
      {QString(QChar(0xF1)), "form:241"},               // n with tilde, Latin-1
      {QString(QChar(0x20AC)), "form:63"},              // euro sign: '?'
      {QString::fromUcs4(U"\U0001F600"), "form:63"},   // one '?' for one character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previewed);
    form.log.clear();
    TypeText(c.text);
    // Only the form's entries are compared; see the note on Control::keyPressEvent.
    Log previewed;
    for (const std::string& e : form.log)
      if (e.rfind("form:", 0) == 0) previewed.push_back(e);
    EXPECT_EQ(previewed, Log{c.previewed});
  }
}

// Ctrl+A types 1. Alt+A, the arrows and Delete type nothing. Tab moves the focus rather than
// typing 9.
TEST_F(FormKeys, ControlKeysTypeTheirCodes) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    Log expected;  // what the form previews
  };
  const std::vector<Case> cases{
      {"backspace", Qt::Key_Backspace, {}, {"form:8"}},
      {"ctrl+a", Qt::Key_A, Qt::ControlModifier, {"form:1"}},
      {"alt+a types nothing", Qt::Key_A, Qt::AltModifier, {}},
      {"tab moves the focus instead", Qt::Key_Tab, {}, {}},
      {"arrows type nothing", Qt::Key_Left, {}, {}},
      {"delete types nothing, though it comes as U+007F", Qt::Key_Delete, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Refocused each case because the tab case moves the focus away.
    form.control->setFocus();
    form.log.clear();
    Type(c.key, c.mods);
    Log previewed;
    for (const std::string& e : form.log)
      if (e.rfind("form:", 0) == 0) previewed.push_back(e);
    EXPECT_EQ(previewed, c.expected);
  }
}

TEST_F(FormKeys, WithoutKeyPreviewTheFormSeesNoCharacterButEnterStillWorks) {
  form.SetKeyPreview(false);
  Type(Qt::Key_5);
  Type(Qt::Key_Return);
  // The form sees no character, yet Return still clicks the default start button.
  EXPECT_EQ(form.log, (Log{"control:53", "click:start"}));
}

// A mouse click on a button fires it but leaves the focus on the control.
TEST_F(FormKeys, MouseClickOnAButtonDoesNotTakeTheFocus) {
  QTest::mouseClick(form.other, Qt::LeftButton);
  EXPECT_EQ(form.log, (Log{"click:other"}));
  EXPECT_EQ(QApplication::focusWidget(), form.control);
}

TEST_F(FormKeys, HidingTheFocusedControlGivesTheFocusToTheWindowNotToAButton) {
  form.control->hide();
  // The focus falls to the form, not to a button. Space is then only previewed, and no click is
  // logged.
  EXPECT_TRUE(form.hasFocus());
  form.log.clear();
  Type(Qt::Key_Space);
  EXPECT_EQ(form.log, (Log{"form:32"}));  // no button was pressed
}

TEST_F(FormKeys, SpaceOnAButtonReachedWithTabPressesIt) {
  form.other->setFocus(Qt::TabFocusReason);
  Type(Qt::Key_Space);
  // The form previews the space (32) before the button it reaches clicks.
  EXPECT_EQ(form.log, (Log{"form:32", "click:other"}));
}

TEST(Form, ShownHookRunsOnEveryShowAndCentresOnlyTheFirstTime) {
  TestForm form;
  form.show();
  EXPECT_EQ(form.shows, 1);
  const QRect screen = form.screen()->geometry();
  // The whole window, frame included, stands in the middle.
  EXPECT_LE((form.frameGeometry().center() - screen.center()).manhattanLength(), 2);
  form.hide();
  form.move(10, 10);
  form.show();
  EXPECT_EQ(form.shows, 2);
  // After a move to (10, 10) a second show keeps that place instead of centring again.
  EXPECT_EQ(form.pos(), QPoint(10, 10));
}

TEST(Form, HasAFixedSizeAnExactTitleAndNoMaximiseButton) {
  TestForm form;
  form.show();
  EXPECT_EQ(form.size(), QSize(300, 200));
  // A fixed size shows as equal minimum and maximum sizes.
  EXPECT_EQ(form.minimumSize(), form.maximumSize());
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Prueba"));
  EXPECT_EQ(form.windowHandle()->title(), QStringLiteral("Prueba"));
  EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST(Form, TheFirstFormCreatedIsTheMainForm) {
  // No other form is alive here, so the first of these two is the main one.
  TestForm first;
  TestForm second;
  // MainForm returns the first form created while no other form is alive, not the most recent.
  EXPECT_EQ(toolkit::MainForm(), &first);
}

TEST(Form, ShowModalReturnsWhenTheWindowCloses) {
  TestForm box;
  // ShowModal blocks in its own loop, so the close comes from a timer that fires inside it.
  // Closing yields 2; SetModalResult(1) yields 1.
  QTimer::singleShot(10, &box, [&] { box.close(); });
  EXPECT_EQ(box.ShowModal(), 2);
  EXPECT_FALSE(box.isVisible());
  QTimer::singleShot(10, &box, [&] {
    EXPECT_TRUE(box.Modal());
    box.SetModalResult(1);
  });
  EXPECT_EQ(box.ShowModal(), 1);
  EXPECT_FALSE(box.isVisible());
}
