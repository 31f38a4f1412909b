// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The base of the controls that report the mouse to the game's handlers:
// images, labels, panels and speed buttons. Each press, move and release is
// passed on as it comes (mousePressed, mouseMoved, mouseReleased), moves also
// with no button held; a press and a release of the left button on the
// control make a click (see ClickTracker). While the left button is held
// after a press on the control, the control knows whether the pointer is over
// it (a button draws itself sunk then).
//
// Graphic controls (images, labels, speed buttons) are painted on their
// parent's surface: they lie beneath their windowed siblings, also after a
// change of parent (see Control.h).

#include <QWidget>

#include "toolkit/ClickTracker.h"

class QMouseEvent;

namespace toolkit {

class MouseControl : public QWidget {
  Q_OBJECT
 public:
  enum class Kind { Windowed, Graphic };

  MouseControl(QWidget* parent, Kind kind);

  // Clicks the control as the mouse would (a speed button of a group goes
  // down first); for the keyboard and for assistive technology.
  void Click();

 signals:
  void clicked();
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  // The left button went down on the control and is still held.
  bool Held() const { return click_.Armed(); }
  // Held, with the pointer over the control.
  bool HeldInside() const { return Held() && inside_; }
  // Called when Held or HeldInside changes.
  virtual void HeldChanged() {}
  // Called when a click completes, just before `clicked` is emitted.
  virtual void Clicking() {}

 private:
  Kind kind_;
  ClickTracker click_;
  bool inside_ = false;
};

}  // namespace toolkit
