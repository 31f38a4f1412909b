// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/hints/HintWindow.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace toolkit {

HintWindow::HintWindow()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                           Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput),
      color_(255, 255, 225) {
  // A hint must never steal the focus from the window the player is typing into,
  // nor catch the clicks meant for the control beneath it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_X11DoNotAcceptFocus);
  setFocusPolicy(Qt::NoFocus);
}

HintWindow::~HintWindow() = default;

void HintWindow::SetColor(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void HintWindow::ActivateHint(const QRect& rect, const QString& text) {
  SetCaption(text);
  QRect bounds = rect;
  // Keep the plain rectangle on the screen it is meant for.
  if (QScreen* screen = QGuiApplication::screenAt(rect.topLeft())) {
    const QRect area = screen->geometry();
    bounds.moveRight(std::min(bounds.right(), area.right()));
    bounds.moveBottom(std::min(bounds.bottom(), area.bottom()));
    bounds.moveLeft(std::max(bounds.left(), area.left()));
    bounds.moveTop(std::max(bounds.top(), area.top()));
  }
  setGeometry(bounds);
  show();  // a ToolTip window maps above the others
  update();
}

void HintWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), color_);
  painter.setPen(Qt::black);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setFont(font());
  // The application added 6 and 2 to the measured text: 2 to the left and 1 above
  // the text leave it centred inside the 1-pixel border.
  painter.drawText(rect().adjusted(2, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   Caption());
}

}  // namespace toolkit
