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

bool MouseControl::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange && kind_ == Kind::Graphic) MarkGraphic(this);
  return QWidget::event(event);
}

void MouseControl::mousePressEvent(QMouseEvent* event) {
  click_.Press(event);
  emit mousePressed(event);
}

void MouseControl::mouseMoveEvent(QMouseEvent* event) { emit mouseMoved(event); }

void MouseControl::mouseReleaseEvent(QMouseEvent* event) {
  // The click comes before the release, as the game's link labels expect.
  if (click_.Release(this, event)) emit clicked();
  emit mouseReleased(event);
}

}  // namespace toolkit
