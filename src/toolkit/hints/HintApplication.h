// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "toolkit/hints/HintWindow.h"

class QTimer;

namespace toolkit {

// The application's hint handling, one for the whole program. It decides when a
// hint shows and hides and hands the drawing to the live hint window, an instance
// of the installed hint-window class.
//
// A hint is due once the pointer has rested for the hint pause over a control whose
// show-hint flag is on and whose hint text is not empty (see HintControls.h); the
// short pause applies instead when the pointer comes straight from a control whose
// hint was shown. The hint hides after the hide pause, when the pointer leaves the
// control, and on any key press or click. The toolkit's own tooltips never show for
// controls that carry our hint properties.
//
// Created on first use (after the QApplication) with hints on and the plain hint
// window as the installed class; destroyed with the QApplication, or by Shutdown().
class HintApplication final : public QObject {
  Q_OBJECT
 public:
  using HintWindowFactory = std::function<HintWindow*()>;

  static HintApplication& Instance();
  // Destroys the machinery and its hint window; the next Instance() starts afresh.
  static void Shutdown();

  // The class the application instantiates whenever it creates its hint window.
  template <class Window>
  void SetHintWindowClass() {
    SetHintWindowClass(&Window::staticMetaObject, [] { return new Window(); });
  }
  void SetHintWindowClass(const QMetaObject* windowClass, HintWindowFactory make);
  const QMetaObject* HintWindowClass() const { return windowClass_; }

  // Writing true when false creates a hint window of the installed class and gives
  // it the hint colour; writing false when true destroys the live one; writing the
  // value already held does nothing.
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool on);

  HintWindow* CurrentHintWindow() const { return hintWindow_; }
  // The components the application owns, in creation order; the live hint window
  // stands among them.
  QObjectList Components() const;

  int HintPause() const { return pause_; }
  void SetHintPause(int ms) { pause_ = ms; }
  int HintShortPause() const { return shortPause_; }
  void SetHintShortPause(int ms) { shortPause_ = ms; }
  int HintHidePause() const { return hidePause_; }
  void SetHintHidePause(int ms) { hidePause_ = ms; }

  // The colour the application gives its hint window before every activation.
  QColor HintColor() const { return hintColor_; }
  void SetHintColor(const QColor& color) { hintColor_ = color; }

  // The main window and the objects it owns, in creation order.
  void SetMainWindow(QWidget* window) { mainWindow_ = window; }
  QWidget* MainWindow() const { return mainWindow_; }
  QObjectList MainWindowComponents() const;

  // The control whose hint is pending or showing; none between hints.
  QWidget* HintControl() const { return hintControl_; }
  bool HintShowing() const;
  // The pause the armed show timer waits for; -1 when no hint is pending.
  int PendingPause() const;

  // What the timers do when they expire; public so that tests can step the
  // machinery instead of waiting on it.
  void ExpireShowPause();
  void ExpireHidePause();

  // Hides the hint and forgets the control, as leaving it, a key or a click does.
  void CancelHint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  HintApplication();
  ~HintApplication() override;

  void PointerOver(QWidget* widget);
  void CreateHintWindow();
  void DestroyHintWindow();

  const QMetaObject* windowClass_ = nullptr;
  HintWindowFactory makeWindow_;
  bool showHint_ = false;
  QPointer<HintWindow> hintWindow_;
  int pause_ = 600;
  int shortPause_ = 50;
  int hidePause_ = 2500;
  QColor hintColor_;
  QPointer<QWidget> mainWindow_;
  QPointer<QWidget> hintControl_;
  bool hintActive_ = false;  // a hint was shown since the pointer came to a hinted control
  QTimer* showTimer_ = nullptr;
  QTimer* hideTimer_ = nullptr;
};

}  // namespace toolkit
