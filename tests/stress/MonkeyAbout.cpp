// SPDX-License-Identifier: GPL-3.0-or-later

// The monkey inside the modal about box. "Acerca de..." blocks in the box's
// own event loop; a queued call made when the box is shown runs a few events
// there and then closes it as a player would, with a key or the ACEPTAR button.

#include <QApplication>
#include <QTest>

#include "AboutBoxView.h"
#include "MonkeyRig.h"
#include "MainWindowView.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Timer.h"

namespace stress {

QWindow* MonkeyRig::AboutWindow() const { return about_->windowHandle(); }

void MonkeyRig::AboutSession() {
  ++facts_.aboutSessions;
  ++tally_.aboutSessions;
  if (!about_->Modal() || !about_->isVisible()) faults_.push_back("the about box is not shown modally");
  const Snapshot game = Snapshot::Of(*main_);
  // The first session always tries the hidden message.
  if (tally_.hiddenMessages == 0) Note("    about box: " + AboutHiddenMessage());
  const int events = Uniform(0, 10);
  for (int i = 0; i < events && about_->isVisible(); ++i) {
    const std::size_t faultsBefore = faults_.size();
    const std::string what = AboutEvent();
    ++tally_.aboutEvents;
    QCoreApplication::processEvents();
    CheckAbout(*about_, faults_);
    CheckWindow(*main_, faults_);
    for (std::size_t f = faultsBefore; f < faults_.size(); ++f) faults_[f] = "in the about box, " + what + ": " + faults_[f];
    Note("    about box: " + what);
  }
  if (about_->isVisible()) CloseAbout();
  const Snapshot after = Snapshot::Of(*main_);
  if (after.state != game.state || after.solved != game.solved || after.lost != game.lost ||
      after.water != game.water || after.typed != game.typed)
    faults_.push_back("the game changed while the about box was open");
}

std::string MonkeyRig::AboutEvent() {
  const int roll = Uniform(0, 99);
  if (roll < 12) return AboutKey();
  if (roll < 42) return AboutPointer();
  if (roll < 64) return AboutDrag();
  if (roll < 72) return AboutHiddenMessage();
  if (roll < 87) {
    about_->Timer1->OnTimer();
    return "marquee tick";
  }
  // The main window's own timers go on while the box is open.
  toolkit::Timer* timer = Chance(50) ? main_->TimerAgua : main_->TimerCheck;
  if (timer->Enabled()) timer->OnTimer();
  return timer == main_->TimerAgua ? "wave tick" : "check tick";
}

// Any typed character closes the box; Tab only moves the focus, and Delete
// types nothing.
std::string MonkeyRig::AboutKey() {
  const auto code = static_cast<unsigned char>(Uniform(0, 255));
  const KeyStroke stroke = StrokeFor(code, Chance(50));
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != about_.get()) target = about_.get();
  QTest::sendKeyEvent(QTest::Click, target, stroke.key, stroke.text, stroke.modifiers);
  if (!TypesNoCharacter(stroke) && about_->isVisible())
    faults_.push_back("typing " + std::to_string(code) + " left the about box open");
  return "key " + std::to_string(code);
}

// Somewhere a player's pointer goes: the links (their first row and column
// too, which count as outside), the button and its margins, the marquee, the
// logo, or anywhere at all.
QPoint MonkeyRig::AboutTarget() {
  const auto in = [this](const QWidget* w, QPoint p) { return w->mapTo(about_.get(), p); };
  const auto middle = [&](const QWidget* w) { return in(w, w->rect().center()); };
  switch (Uniform(0, 9)) {
    case 0: return middle(about_->LabelMiWeb);
    case 1: return middle(about_->LabelCorreo);
    case 2: return in(about_->LabelMiWeb, QPoint(0, Uniform(0, about_->LabelMiWeb->height())));
    case 3: return middle(about_->Boton);
    case 4: return in(about_->PanelBoton, QPoint(Uniform(0, 95), Uniform(0, 80)));
    case 5: return middle(about_->Marquesina);
    case 6: return middle(about_->Image2);
    case 7: return in(about_->LabelCorreo, QPoint(Uniform(-3, 3), Uniform(-3, 3)));
    default: return QPoint(Uniform(0, about_->width() - 1), Uniform(0, about_->height() - 1));
  }
}

std::string MonkeyRig::AboutPointer() {
  const QPoint p = AboutTarget();
  QTest::mouseMove(AboutWindow(), p);
  return "pointer to " + std::to_string(p.x()) + "," + std::to_string(p.y());
}

// A press, perhaps a move, and the release: clicks, drags off a link, right
// buttons, Ctrl held.
std::string MonkeyRig::AboutDrag() {
  const Qt::MouseButton button = Chance(75) ? Qt::LeftButton : Qt::RightButton;
  const Qt::KeyboardModifiers mods = Chance(20) ? Qt::ControlModifier : Qt::NoModifier;
  const QPoint from = AboutTarget();
  const QPoint to = Chance(50) ? AboutTarget() : from;
  QTest::mousePress(AboutWindow(), button, mods, from);
  if (to != from) QTest::mouseMove(AboutWindow(), to);
  if (about_->isVisible()) QTest::mouseRelease(AboutWindow(), button, mods, to);
  return std::string(button == Qt::LeftButton ? "left" : "right") + (mods ? " Ctrl" : "") + " press at " +
         std::to_string(from.x()) + "," + std::to_string(from.y()) + ", release at " +
         std::to_string(to.x()) + "," + std::to_string(to.y());
}

// Ctrl + right button on the marquee: the hidden message, a wait (recorded,
// not slept), then the marquee from before.
std::string MonkeyRig::AboutHiddenMessage() {
  const QPoint p = about_->Marquesina->mapTo(about_.get(), about_->Marquesina->rect().center());
  const QString before = about_->Marquesina->Caption();
  const long waits = tally_.hiddenMessages;
  QTest::mousePress(AboutWindow(), Qt::RightButton, Qt::ControlModifier, p);
  QTest::mouseRelease(AboutWindow(), Qt::RightButton, Qt::ControlModifier, p);
  if (tally_.hiddenMessages != waits + 1) faults_.push_back("Ctrl + right button showed no hidden message");
  if (about_->Marquesina->Caption() != before) faults_.push_back("the marquee did not come back after the wait");
  return "hidden message";
}

// ACEPTAR, or a typed character; one of them must close the box.
void MonkeyRig::CloseAbout() {
  if (Chance(50)) {
    const QPoint p = about_->Boton->mapTo(about_.get(), about_->Boton->rect().center());
    QTest::mouseClick(AboutWindow(), Qt::LeftButton, Qt::NoModifier, p);
    if (about_->isVisible()) faults_.push_back("a click on ACEPTAR left the about box open");
  }
  if (about_->isVisible()) QTest::sendKeyEvent(QTest::Click, about_.get(), Qt::Key_A, QStringLiteral("a"), Qt::NoModifier);
  if (about_->isVisible()) {
    faults_.push_back("neither ACEPTAR nor a key closed the about box");
    about_->hide();  // or the monkey would wait in its loop for ever
  }
}

}  // namespace stress
