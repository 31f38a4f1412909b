// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey's events in the main window: keys, clicks, timer ticks, the
// pointer and the balloon hints. Each returns a line saying what it did.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <sstream>

#include "AboutBoxView.h"
#include "MonkeyRig.h"
#include "BalloonHint.h"
#include "MainWindowView.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Control.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/RadioItem.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"
#include "toolkit/hints/HintApplication.h"
#include "toolkit/hints/HintControls.h"

namespace stress {

namespace {

toolkit::HintApplication& Hints() { return toolkit::HintApplication::Instance(); }

// Names a widget for the event log: its object name, or its class name when it has none.
std::string NameOf(const QWidget* w) {
  const QString name = w->objectName();
  return name.isEmpty() ? std::string(w->metaObject()->className()) : name.toStdString();
}

// Formats the code and the stroke that produced it. For example, code 65 sent as Shift+A gives
// "code 65 (key 0x41 +Shift)".
std::string Describe(unsigned char code, const KeyStroke& stroke) {
  std::ostringstream out;
  out << "code " << int(code) << " (key 0x" << std::hex << int(stroke.key) << std::dec;
  if (stroke.modifiers & Qt::ControlModifier) out << " +Ctrl";
  if (stroke.modifiers & Qt::ShiftModifier) out << " +Shift";
  if (stroke.modifiers & Qt::KeypadModifier) out << " keypad";
  out << ")";
  return out.str();
}

}  // namespace

// Collects every descendant of root that is not a window of its own and is both visible and
// enabled. findChildren searches recursively, so nested controls count too.
std::vector<QWidget*> MonkeyRig::VisibleControls(QWidget* root) const {
  std::vector<QWidget*> controls;
  for (QWidget* w : root->findChildren<QWidget*>())
    if (!w->isWindow() && w->isVisible() && w->isEnabled()) controls.push_back(w);
  return controls;
}

// Returns nullptr for an empty list, so callers can report that there was nothing to act on.
// Otherwise each control is equally likely.
QWidget* MonkeyRig::AnyOf(const std::vector<QWidget*>& controls) {
  if (controls.empty()) return nullptr;
  return controls[std::size_t(Uniform(0, int(controls.size()) - 1))];
}

// A key goes where the player's keyboard sends it: to the focused control of
// the main window, or to the window itself.
std::string MonkeyRig::TypeStroke(unsigned char code, const KeyStroke& stroke) {
  // Falls back to the main window when nothing has the focus or the focused widget belongs to
  // another window, such as the about box.
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != main_.get()) target = main_.get();
  const bool escape = stroke.key == Qt::Key_Escape;
  // ENTER or ESC presses the active default or cancel button when there is one, and then types
  // nothing. ESC looks for the cancel button and ENTER for the default one.
  const bool pressesButton =
      IsDialogKey(stroke) && (escape ? main_->ActiveCancelButton() : main_->ActiveDefaultButton());
  const bool types = !TypesNoCharacter(stroke) && !pressesButton;
  // Set before sending, because OnTyped runs during the send and compares the character that
  // arrives. A value of -1 means no character is expected.
  expectedCode_ = types ? code : -1;
  QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
  // OnTyped counts into facts_ while the key is delivered. A typing stroke must therefore have
  // produced exactly one character, and any other stroke none.
  if (facts_.typedCharacters != (types ? 1 : 0))
    faults_.push_back("the key reached the game " + std::to_string(facts_.typedCharacters) + " times");
  return Describe(code, stroke) + " to " + NameOf(target);
}

// Tab and Shift+Tab come up more often than their share of the codes, so
// that the keys often start their way at a focused control.
std::string MonkeyRig::TypeByte() {
  // Rolls 0..4 (5 percent) give Tab, and 5..7 (3 percent) give Shift+Tab as Backtab with empty
  // text. The rest pick a code uniformly from 0..255.
  const int roll = Uniform(0, 99);
  if (roll < 5) return TypeStroke(9, StrokeFor(9, true));
  if (roll < 8) return TypeStroke(9, KeyStroke{Qt::Key_Backtab, Qt::ShiftModifier, QString()});
  const auto code = static_cast<unsigned char>(Uniform(0, 255));
  return TypeStroke(code, StrokeFor(code, Chance(50)));
}

// The digits of one column's expected result, typed one per event, from the
// main keys or the keypad.
std::string MonkeyRig::TypeAnswer() {
  // A new answer is queued only once the previous one is used up. Pick returns TypeAnswer while
  // keys are pending, so one answer's digits go out in consecutive events.
  if (pendingKeys_.empty()) {
    const int k = Uniform(1, game::kColumnCount);
    const bool keypad = Chance(30);
    for (const char digit : std::to_string(main_->Game().Column(k).answer)) {
      KeyStroke stroke = StrokeFor(static_cast<unsigned char>(digit), false);
      // Keypad digits keep the same key and text but carry KeypadModifier alone.
      if (keypad) stroke.modifiers = Qt::KeypadModifier;
      pendingKeys_.emplace_back(static_cast<unsigned char>(digit), stroke);
    }
  }
  // The binding copies the front pair, so popping it afterwards leaves code and stroke intact.
  const auto [code, stroke] = pendingKeys_.front();
  pendingKeys_.pop_front();
  return TypeStroke(code, stroke);
}

std::string MonkeyRig::ClickControl() {
  // Half the time the pick is among the game's buttons, the banner and every level item. Otherwise
  // it is among all visible, enabled controls.
  std::vector<QWidget*> buttons{main_->BtnComenzar, main_->BtnTerminar, main_->SpeedBtnPausa,
                                main_->SpeedBtnPlay, main_->ImgCabecera};
  for (toolkit::RadioItem* item : main_->findChildren<toolkit::RadioItem*>()) buttons.push_back(item);
  std::vector<QWidget*> controls = Chance(50) ? buttons : VisibleControls(main_.get());
  // Only a chaotic player ends or pauses a game with the mouse.
  const auto quits = [this](QWidget* w) {
    // Outside the chaotic mood, "Terminar partida" and the pause button are left out, so the game
    // is not ended or paused by a click.
    return mood_ != Mood::Chaos && (w == main_->BtnTerminar || w == main_->SpeedBtnPausa);
  };
  const auto hidden = [](QWidget* w) { return !w->isVisible() || !w->isEnabled(); };
  std::erase_if(controls, [&](QWidget* w) { return hidden(w) || quits(w); });
  QWidget* control = AnyOf(controls);
  if (!control) return "nothing to click";
  const int roll = Uniform(0, 99);
  // Rolls 0..84 give the left button, 85..94 the right and 95..99 the middle one.
  const Qt::MouseButton button = roll < 85 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
  const std::size_t urls = urls_.urls.size();
  QTest::mouseClick(control, button, Qt::NoModifier, control->rect().center());
  // Only a left click on the banner is expected to open an address, and that address must be the
  // maker's web address.
  const bool banner = control == main_->ImgCabecera && button == Qt::LeftButton;
  // The address count is checked only when no about session ran during the click, since a session
  // may open links of its own.
  if (facts_.aboutSessions == 0) {
    if (urls_.urls.size() != urls + (banner ? 1 : 0))
      faults_.push_back("the click opened " + std::to_string(urls_.urls.size() - urls) + " addresses");
    else if (banner && urls_.urls.back() != QUrl(QString::fromLatin1(calculo::kMakerWebAddress)))
      faults_.push_back("the banner opened " + urls_.urls.back().toString().toStdString());
  }
  // Counts every address opened, including those opened from an about session.
  tally_.urls += long(urls_.urls.size() - urls);
  return NameOf(control) + (button == Qt::LeftButton ? "" : button == Qt::RightButton ? " (right)" : " (middle)");
}

// The session runs from the box's shown signal inside its modal loop and closes the box. By the
// time mouseClick returns, it must have run exactly once.
std::string MonkeyRig::OpenAbout() {
  if (!main_->BitBtnAcerca->isVisible()) return "(the button is hidden)";
  QTest::mouseClick(main_->BitBtnAcerca, Qt::LeftButton);
  if (facts_.aboutSessions != 1) faults_.push_back("\"Acerca de...\" did not show the about box");
  return "";
}

std::string MonkeyRig::TickColumn() {
  // Columns are numbered from 1, and k selects the matching Timer1..Timer5.
  const int k = Uniform(1, game::kColumnCount);
  toolkit::Timer* timers[] = {main_->Timer1, main_->Timer2, main_->Timer3, main_->Timer4, main_->Timer5};
  toolkit::Timer* timer = timers[k - 1];
  // A timer that is off is not ticked, and columnTicked stays 0, so the transition check sees no
  // tick.
  if (!timer->Enabled()) return std::to_string(k) + " (off)";
  facts_.columnTicked = k;
  timer->OnTimer();
  // Checks against before_, the snapshot taken at the start of this event.
  CheckColumnTick(before_, k, *main_, faults_);
  return std::to_string(k);
}

std::string MonkeyRig::TickWave() {
  // The position is read first, because each tick must move the wave by exactly 2 pixels in either
  // direction.
  const int left = toolkit::Left(main_->imgcenefa);
  if (!main_->TimerAgua->Enabled()) return "(off)";
  main_->TimerAgua->OnTimer();
  const int now = toolkit::Left(main_->imgcenefa);
  if (std::abs(now - left) != 2) faults_.push_back("the wave went from " + std::to_string(left) + " to " + std::to_string(now));
  return std::to_string(now);
}

std::string MonkeyRig::TickCheck() {
  if (!main_->TimerCheck->Enabled()) return "(off)";
  main_->TimerCheck->OnTimer();
  // After its tick, TimerCheck must be off and every check mark hidden.
  if (main_->TimerCheck->Enabled()) faults_.push_back("TimerCheck runs on after its tick");
  for (const toolkit::Image* check : main_->CheckImages)
    if (check->isVisible()) faults_.push_back("a check mark outlived TimerCheck's tick");
  return "";
}

std::string MonkeyRig::TickMarquee() {
  const QString was = about_->Marquesina->Caption();
  about_->Timer1->OnTimer();
  const QString now = about_->Marquesina->Caption();
  // The caption must rotate left by one character, so "abc" becomes "bca".
  if (now != was.mid(1) + was.front()) faults_.push_back("the marquee did not turn by one character");
  return "";
}

// The pointer comes to rest over a control, often one with a hint.
std::string MonkeyRig::MovePointer() {
  std::vector<QWidget*> controls{main_->ImgCabecera, main_->BitBtnAcerca, main_->SpeedBtnPausa,
                                 main_->SpeedBtnPlay};
  // Half the time, any visible, enabled control replaces the four fixed ones.
  if (Chance(50)) controls = VisibleControls(main_.get());
  std::erase_if(controls, [](QWidget* w) { return !w->isVisible(); });
  QWidget* control = AnyOf(controls);
  if (!control) return "nowhere";
  const QPoint point = control->mapTo(main_.get(), control->rect().center());
  QTest::mouseMove(main_->windowHandle(), point);
  // The control expected to own a pending hint comes from the widget actually under the point, or
  // the window when there is none. It is dropped when its hint text is empty.
  QWidget* under = main_->childAt(point);
  QWidget* hinted = toolkit::HintControlFor(under ? under : main_.get());
  if (hinted && toolkit::HintTextOf(hinted).isEmpty()) hinted = nullptr;
  QWidget* pending = Hints().HintControl();
  // Any pending hint must belong to that control, or to none.
  if (pending && pending != hinted)
    faults_.push_back("the hint waits on " + NameOf(pending) + " with the pointer elsewhere");
  return "over " + NameOf(control);
}

std::string MonkeyRig::ShowHint() {
  // Expiring the show pause makes a pending hint appear at once. The rig's gate drops QTimer
  // timeouts, so no timer would show it.
  Hints().ExpireShowPause();
  QWidget* control = Hints().HintControl();
  if (!control) return "(no control)";
  if (!control->isVisible()) return "(control hidden)";
  if (!Hints().HintShowing()) faults_.push_back("no balloon over " + NameOf(control));
  if (!qobject_cast<calculo::BalloonHint*>(Hints().CurrentHintWindow()))
    faults_.push_back("the hint window is not a balloon");
  // Adds 1 only when a balloon is showing.
  tally_.hintsShown += Hints().HintShowing();
  return "over " + NameOf(control);
}

std::string MonkeyRig::HideHint() {
  // Expiring the hide pause means a showing balloon must be gone at once.
  Hints().ExpireHidePause();
  if (Hints().HintShowing()) faults_.push_back("the balloon outlived its hide pause");
  return "";
}

std::string MonkeyRig::CancelHint() {
  Hints().CancelHint();
  // After a cancel, neither a balloon nor a pending hint control may remain.
  if (Hints().HintShowing() || Hints().HintControl()) faults_.push_back("a cancelled hint is still there");
  return "";
}

}  // namespace stress
