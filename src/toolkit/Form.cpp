// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Form.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "toolkit/Accessible.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Platform.h"

namespace toolkit {

namespace {

QPointer<Form>& MainFormRef() {
  static QPointer<Form> main;
  return main;
}

constexpr Qt::KeyboardModifiers kDialogModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool CanPress(const BitBtn* button) { return button && button->isVisible() && button->isEnabled(); }

// Keys that type a character even where the platform gives no text.
char FallbackCharacter(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return 13;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Backspace:
      return 8;
    default:
      return 0;
  }
}

}  // namespace

Form* MainForm() { return MainFormRef().data(); }

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {
  if (!MainFormRef()) MainFormRef() = this;
  InstallAccessibility();
  ApplyWindowFlags();
  QPalette pal = palette();
  pal.setColor(QPalette::Window, classic::kFace);
  pal.setColor(QPalette::Button, classic::kFace);
  pal.setColor(QPalette::WindowText, classic::kWindowText);
  pal.setColor(QPalette::ButtonText, classic::kWindowText);
  setPalette(pal);
  setFont(MakeFont(QStringLiteral("MS Sans Serif"), -11));
  qApp->installEventFilter(this);
  // The default button's outline follows the focus.
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) {
    for (BitBtn* button : findChildren<BitBtn*>()) button->update();
  });
}

Form::~Form() {
  // Our controls go after this body; nothing of ours may run meanwhile.
  qApp->removeEventFilter(this);
  disconnect(focusWatch_);
  if (modalLoop_) modalLoop_->exit();
}

void Form::SetClientSize(int width, int height) { setFixedSize(width, height); }

void Form::SetBorder(Border border) {
  border_ = border;
  ApplyWindowFlags();
}

void Form::ApplyWindowFlags() {
  Qt::WindowFlags flags = Qt::Window;
  if (border_ == Border::None)
    flags |= Qt::FramelessWindowHint;
  else
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
  const bool visible = isVisible();
  setWindowFlags(flags);
  if (visible) show();
}

void Form::SetColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
}

void Form::SetFontColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::ButtonText, colour);
  setPalette(pal);
}

int Form::ShowModal() {
  if (modalLoop_) return modalResult_;
  modalResult_ = 0;
  setWindowModality(Qt::ApplicationModal);
  show();
  raise();
  activateWindow();
  QPointer<Form> self(this);
  QEventLoop loop;
  modalLoop_ = &loop;
  loop.exec(QEventLoop::DialogExec);
  if (!self) return 2;
  modalLoop_ = nullptr;
  setWindowModality(Qt::NonModal);
  return modalResult_ != 0 ? modalResult_ : 2;
}

void Form::SetModalResult(int result) {
  modalResult_ = result;
  if (result != 0 && modalLoop_) hide();
}

BitBtn* Form::ActiveDefaultButton() const {
  const auto* focused = qobject_cast<BitBtn*>(QApplication::focusWidget());
  if (focused && focused->window() == this && CanPress(focused))
    return const_cast<BitBtn*>(focused);
  for (BitBtn* button : findChildren<BitBtn*>())
    if (button->Default() && CanPress(button)) return button;
  return nullptr;
}

BitBtn* Form::ActiveCancelButton() const {
  for (BitBtn* button : findChildren<BitBtn*>())
    if (button->Cancel() && CanPress(button)) return button;
  return nullptr;
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    watched->removeEventFilter(this);
    CentreWithFrame();
    // A window manager may tell the frame's size a little after the window
    // first shows, on a busy machine seconds after; until then there is
    // nothing to centre with.
    for (const int ms : {50, 200, 500, 1000, 2000, 3000})
      QTimer::singleShot(ms, this, [this] { CentreWithFrame(); });
    return false;
  }
  // A key press that a control ignores is passed to its parents as the same
  // event object; that is one key, previewed once. Only another key event
  // means a new key: a hit repaints and moves controls, and those events come
  // between the deliveries of the one key to the control's parents.
  const QEvent::Type type = event->type();
  const bool samePress = event == lastKeyEvent_ && type == QEvent::KeyPress;
  if (!samePress &&
      (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride))
    lastKeyEvent_ = nullptr;
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* receiver = static_cast<QWidget*>(watched);
  if (receiver->window() != this) return false;
  if (samePress && lastKeyReceiver_ && receiver->isAncestorOf(lastKeyReceiver_)) {
    lastKeyReceiver_ = receiver;
    return false;
  }
  lastKeyEvent_ = event;
  lastKeyReceiver_ = receiver;
  return HandleKeyPress(static_cast<QKeyEvent*>(event));
}

bool Form::HandleKeyPress(QKeyEvent* event) {
  FormKeyArrived(*event);
  if (PressDialogButton(event)) {
    event->accept();
    return true;
  }
  if (!keyPreview_) return false;
  QPointer<Form> self(this);
  if (FormKeyDown(*event)) {
    event->accept();
    return true;
  }
  if (self) PreviewCharacters(event);
  return false;
}

bool Form::PressDialogButton(const QKeyEvent* event) {
  if (event->modifiers() & kDialogModifiers) return false;
  BitBtn* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
    button = ActiveDefaultButton();
  else if (event->key() == Qt::Key_Escape)
    button = ActiveCancelButton();
  if (!button) return false;
  button->click();
  return true;
}

void Form::PreviewCharacters(const QKeyEvent* event) {
  const Qt::KeyboardModifiers mods = event->modifiers();
  const bool ctrl = mods & Qt::ControlModifier;
  // Alt combinations are menu keys, and Tab moves the focus: neither types.
  if ((mods & Qt::AltModifier) && !ctrl) return;
  if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && !ctrl) return;
  // Delete types no character where the game was laid out, whatever text the
  // platform gives it (U+007F here).
  if (event->key() == Qt::Key_Delete) return;
  QList<uint> codes = event->text().toUcs4();
  if (codes.isEmpty()) {
    if (const char c = FallbackCharacter(event->key())) codes.append(uchar(c));
  }
  // Let the handler close or destroy the window without surprising us.
  QPointer<Form> self(this);
  for (uint code : codes) {
    char c = code <= 0xFF ? char(uchar(code)) : '?';
    // Ctrl with a letter types its control code, wherever the platform did not.
    if (ctrl && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) c = char(c & 0x1F);
    FormKeyPress(c);
    if (!self) return;
    emit keyTyped(c);
    if (!self) return;
  }
}

void Form::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window restored from the task bar is not being shown anew.
  if (event->spontaneous()) return;
  LetCompositorSize();
  if (!centred_) {
    centred_ = true;
    CentreOnScreen();
    if (WindowPositionsKnown() && windowHandle()) windowHandle()->installEventFilter(this);
  }
  FormShow();
  emit shown();
}

// A Wayland compositor that maximises a window, or shows it full screen,
// disconnects the client whose window does not then take the size it was
// given; and Qt's own title bar offers maximising to every window. So there
// the native window of a fixed-size form may take any size. On every
// platform, a fixed-size form that is given another size (a window manager
// may do it whatever the window asks for) goes back to its own size, and to
// its normal state, at once.
void Form::LetCompositorSize() {
  if (WindowPositionsKnown() || minimumSize() != maximumSize() || windowHandle() == nullptr) return;
  windowHandle()->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && minimumSize() == maximumSize() &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    QMetaObject::invokeMethod(
        this, [this] { showNormal(); }, Qt::QueuedConnection);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (minimumSize() != maximumSize() || size() == minimumSize() ||
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
    return;
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) resize(minimumSize());
      },
      Qt::QueuedConnection);
}

void Form::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous() && modalLoop_) modalLoop_->exit();
}

void Form::CentreOnScreen() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  // The frame is counted where the platform already knows it; see CentreWithFrame.
  const QRect area = screen->geometry();
  const QSize outer = frameGeometry().size().expandedTo(size());
  centredAt_ = QPoint(area.left() + (area.width() - outer.width()) / 2,
                      area.top() + (area.height() - outer.height()) / 2);
  move(*centredAt_);
}

// An X window manager frames the window only once it is mapped, and tells its
// size then (_NET_FRAME_EXTENTS): the window, centred without it, is centred
// again with it when it is first on the screen, unless it has been moved
// meanwhile. Depending on the window's gravity, the manager keeps either the
// frame or the client area where the window was put.
void Form::CentreWithFrame() {
  if (!centredAt_ || frameGeometry().size() == size()) return;
  const QPoint centredAt = *centredAt_;
  centredAt_.reset();
  if (pos() == centredAt || geometry().topLeft() == centredAt) CentreOnScreen();
  centredAt_.reset();
}

void Form::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  CentreWithFrame();
}

bool Form::focusNextPrevChild(bool next) {
  QWidget* focused = QApplication::focusWidget();
  if (focused && focused != this && focused->window() == this &&
      (!focused->isVisible() || !focused->isEnabled())) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QWidget::focusNextPrevChild(next);
}

}  // namespace toolkit
