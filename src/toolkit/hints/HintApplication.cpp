// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/hints/HintApplication.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "toolkit/hints/HintControls.h"
#include "toolkit/hints/HintWindow.h"

namespace toolkit {
namespace {

HintApplication* instance = nullptr;

// The application's post routines run at the start of ~QApplication, while widgets
// can still be deleted safely.
void ShutdownAtExit() { HintApplication::Shutdown(); }

QTimer* MakeSingleShot(QObject* parent) {
  auto* timer = new QTimer(parent);
  timer->setSingleShot(true);
  timer->setTimerType(Qt::PreciseTimer);
  return timer;
}

// The deepest visible widget under a point given in `widget`'s coordinates. Mouse
// events travel up to the parents of the widget under the pointer; starting again
// from the point finds the same widget whichever of them the event reached.
QWidget* WidgetUnder(QWidget* widget, const QPoint& local, const QPoint& global) {
  if (!widget->rect().contains(local)) return ControlAt(global);  // a grab took the mouse
  QWidget* child = widget->childAt(local);
  return child ? child : widget;
}

}  // namespace

HintApplication& HintApplication::Instance() {
  if (instance == nullptr) {
    Q_ASSERT_X(qApp, "HintApplication", "needs the QApplication");
    instance = new HintApplication();
    qAddPostRoutine(ShutdownAtExit);
    instance->SetShowHint(true);  // the plain hint window, as at every start
  }
  return *instance;
}

void HintApplication::Shutdown() {
  if (instance == nullptr) return;
  qRemovePostRoutine(ShutdownAtExit);
  delete instance;
  instance = nullptr;
}

HintApplication::HintApplication()
    : windowClass_(&HintWindow::staticMetaObject),
      makeWindow_([] { return new HintWindow(); }),
      hintColor_(QApplication::palette().color(QPalette::ToolTipBase)),
      showTimer_(MakeSingleShot(this)),
      hideTimer_(MakeSingleShot(this)) {
  connect(showTimer_, &QTimer::timeout, this, &HintApplication::ExpireShowPause);
  connect(hideTimer_, &QTimer::timeout, this, &HintApplication::ExpireHidePause);
  qApp->installEventFilter(this);
}

HintApplication::~HintApplication() {
  qApp->removeEventFilter(this);
  DestroyHintWindow();
}

void HintApplication::SetHintWindowClass(const QMetaObject* windowClass, HintWindowFactory make) {
  windowClass_ = windowClass;
  makeWindow_ = std::move(make);
}

void HintApplication::SetShowHint(bool on) {
  if (on == showHint_) return;
  showHint_ = on;
  if (on) {
    CreateHintWindow();
  } else {
    CancelHint();
    DestroyHintWindow();
  }
}

void HintApplication::CreateHintWindow() {
  DestroyHintWindow();
  HintWindow* window = makeWindow_();
  hintWindow_ = window;
  // The window's constructor may have changed the hint colour; it gets the value
  // as it stands once it is made.
  if (hintWindow_) hintWindow_->SetColor(hintColor_);
}

void HintApplication::DestroyHintWindow() {
  delete hintWindow_.data();
  hintWindow_ = nullptr;
}

QObjectList HintApplication::Components() const {
  QObjectList owned;
  if (hintWindow_) owned.append(hintWindow_.data());
  return owned;
}

QObjectList HintApplication::MainWindowComponents() const {
  return mainWindow_ ? mainWindow_->children() : QObjectList();
}

bool HintApplication::HintShowing() const { return hintWindow_ && hintWindow_->isVisible(); }

int HintApplication::PendingPause() const {
  return showTimer_->isActive() ? showTimer_->interval() : -1;
}

void HintApplication::CancelHint() {
  showTimer_->stop();
  hideTimer_->stop();
  if (hintWindow_) hintWindow_->hide();
  hintControl_ = nullptr;
  hintActive_ = false;
}

void HintApplication::PointerOver(QWidget* widget) {
  if (!showHint_) return;
  QWidget* control = widget ? HintControlFor(widget) : nullptr;
  if (control == nullptr || HintTextOf(control).isEmpty()) {
    CancelHint();
    return;
  }
  if (control == hintControl_) return;  // resting or moving inside the same control
  const bool cameFromShownHint = hintActive_;
  CancelHint();
  hintActive_ = cameFromShownHint;
  hintControl_ = control;
  showTimer_->start(cameFromShownHint ? shortPause_ : pause_);
}

void HintApplication::ExpireShowPause() {
  showTimer_->stop();
  if (!hintControl_ || !hintWindow_) return;
  const QString text = HintTextOf(hintControl_);
  if (!hintControl_->isVisible() || !ShowsOwnHint(hintControl_) || text.isEmpty()) {
    CancelHint();
    return;
  }
  const QPoint pointer = QCursor::pos();
  QScreen* screen = QGuiApplication::screenAt(pointer);
  if (screen == nullptr) screen = hintControl_->screen();
  const QSize size = MeasureHint(hintWindow_->font(), text, screen->geometry().width());
  hintWindow_->SetColor(hintColor_);
  // Below the pointer's hot spot, clear of the arrow; windows that place themselves
  // use only the size.
  hintWindow_->ActivateHint(QRect(pointer + QPoint(0, 20), size), text);
  hintActive_ = true;
  hideTimer_->start(hidePause_);
}

void HintApplication::ExpireHidePause() {
  hideTimer_->stop();
  // The control is kept: resting on it shows nothing more until the pointer leaves.
  if (hintWindow_) hintWindow_->hide();
}

bool HintApplication::eventFilter(QObject* watched, QEvent* event) {
  // Every event of the program passes here: look at the type before anything else.
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ToolTip:
      break;
    default:
      return false;
  }
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || IsHintWindow(widget)) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      const auto* move = static_cast<QMouseEvent*>(event);
      PointerOver(
          WidgetUnder(widget, move->position().toPoint(), move->globalPosition().toPoint()));
      break;
    }
    case QEvent::Enter:
      if (const auto* enter = dynamic_cast<QEnterEvent*>(event))
        PointerOver(
            WidgetUnder(widget, enter->position().toPoint(), enter->globalPosition().toPoint()));
      break;
    case QEvent::Leave:
      // Moves inside a window bring an Enter or a move for the new control; only
      // leaving the window itself needs handling here.
      if (widget->isWindow() && hintControl_ && hintControl_->window() == widget) CancelHint();
      break;
    case QEvent::ToolTip:
      return UsesGameHints(widget);
    default:  // a key or a click
      if (hintControl_) CancelHint();
      break;
  }
  return false;
}

}  // namespace toolkit
