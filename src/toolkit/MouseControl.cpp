// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/MouseControl.h"

#include <QMouseEvent>

#include "toolkit/Control.h"

namespace toolkit {

MouseControl::MouseControl(QWidget* parent, Kind kind) : QWidget(parent), kind_(kind) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  if (kind_ == Kind::Graphic) MarkGraphic(this);
}

void MouseControl::Click() {
  Clicking();
  emit clicked();
}

bool MouseControl::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange && kind_ == Kind::Graphic) MarkGraphic(this);
  return QWidget::event(event);
}

void MouseControl::mousePressEvent(QMouseEvent* event) {
  click_.Press(event);
  if (event->button() == Qt::LeftButton) {
    inside_ = true;
    HeldChanged();
  }
  emit mousePressed(event);
}

void MouseControl::mouseMoveEvent(QMouseEvent* event) {
  // Controls follow the pointer with no button held too; only a hold asks
  // where it is.
  if (Held()) {
    const bool inside = rect().contains(event->position().toPoint());
    if (inside != inside_) {
      inside_ = inside;
      HeldChanged();
    }
  }
  emit mouseMoved(event);
}

void MouseControl::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasHeld = Held();
  const bool click = click_.Release(this, event);
  if (wasHeld && !Held()) HeldChanged();
  // The click comes before the release, as the game's link labels expect.
  if (click) Click();
  emit mouseReleased(event);
}

}  // namespace toolkit
