// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/PaintBox.h"

#include <QEvent>
#include <QPainter>

#include "toolkit/Control.h"

namespace toolkit {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  // The graphic mark is set here and again in event() after each change of parent.
  MarkGraphic(this);
}

bool PaintBox::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) MarkGraphic(this);
  return QWidget::event(event);
}

void PaintBox::paintEvent(QPaintEvent*) {
  // Without a handler nothing at all is painted, not even a background.
  if (!OnPaint) return;
  QPainter painter(this);
  // canvas_ points at a painter on the stack, so it is cleared as soon as OnPaint returns.
  canvas_ = &painter;
  OnPaint(painter);
  canvas_ = nullptr;
}

}  // namespace toolkit
