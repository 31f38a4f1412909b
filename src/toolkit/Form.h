// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The base of the game's windows: a top-level window with a fixed client
// size and a title shown exactly as given, without a maximise button, centred
// on the screen the first time it is shown.
//
// Keys, while the window or any of its controls has the focus:
//  - ENTER without Shift, Ctrl or Alt presses the focused bit-map button, or
//    else the visible default button; ESC without them presses the visible
//    cancel button wherever the focus is. A key that presses a button is
//    consumed.
//  - With key preview on, every other key reaches FormKeyDown first, which
//    may use it up; a typed character then reaches FormKeyPress and goes on
//    to the focused control. Characters are 8-bit
//    (Latin-1); others arrive as '?'. ENTER is 13, ESC 27, Backspace 8;
//    Delete, like the arrows, types nothing.
//
// Focus: when the focused control is hidden, the focus returns to the window
// itself instead of jumping to the next control, so that a button shown in
// its place cannot be pressed by the space bar by accident.

#include <optional>

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QKeyEvent;

namespace toolkit {

class BitBtn;
class Form;

// The application's main window: the first Form created (should it be
// destroyed, the next Form created takes its place).
Form* MainForm();

class Form : public QWidget {
  Q_OBJECT
 public:
  enum class Border { Single, None };

  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  void SetClientSize(int width, int height);
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  QString Caption() const { return windowTitle(); }
  void SetBorder(Border border);
  Border BorderStyle() const { return border_; }
  void SetColor(const QColor& colour);
  void SetFontColor(const QColor& colour);
  void SetKeyPreview(bool on) { keyPreview_ = on; }
  bool KeyPreview() const { return keyPreview_; }

  // Shows the window modally and returns when it is closed (or hidden), with
  // the modal result (2, cancel, unless set).
  int ShowModal();
  // A non-zero result ends a modal showing.
  void SetModalResult(int result);
  int ModalResult() const { return modalResult_; }
  bool Modal() const { return modalLoop_ != nullptr; }

  // The buttons ENTER and ESC would press now (null if none).
  BitBtn* ActiveDefaultButton() const;
  BitBtn* ActiveCancelButton() const;

  // Hooks for the concrete windows: creation (call it from the derived
  // constructor once the controls exist), each time the window is shown, and
  // each typed character.
  virtual void FormCreate() {}
  virtual void FormShow() {}
  virtual void FormKeyPress(char key) { Q_UNUSED(key); }
  // Each key pressed, before anything acts on it, ENTER and ESC included:
  // what a screen reader hears too.
  virtual void FormKeyArrived(const QKeyEvent& key) { Q_UNUSED(key); }
  // Each key pressed, whether it types or not; true when the window used it up.
  virtual bool FormKeyDown(const QKeyEvent& key) {
    Q_UNUSED(key);
    return false;
  }

 signals:
  void shown();
  void keyTyped(char key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool HandleKeyPress(QKeyEvent* event);
  bool PressDialogButton(const QKeyEvent* event);
  void PreviewCharacters(const QKeyEvent* event);
  void CentreOnScreen();
  void LetCompositorSize();
  void CentreWithFrame();
  void ApplyWindowFlags();

  Border border_ = Border::Single;
  bool keyPreview_ = false;
  bool centred_ = false;
  // Where the window was centred before its frame was known.
  std::optional<QPoint> centredAt_;
  int modalResult_ = 0;
  QEventLoop* modalLoop_ = nullptr;
  // The key event last previewed and its receiver, so that an event passed on
  // to the parents of an uninterested control is previewed only once.
  const QEvent* lastKeyEvent_ = nullptr;
  QPointer<QWidget> lastKeyReceiver_;
  QMetaObject::Connection focusWatch_;
};

}  // namespace toolkit
