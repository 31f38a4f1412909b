// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace toolkit {

Panel::Panel(QWidget* parent) : MouseControl(parent, Kind::Windowed) {
  // paintEvent fills every pixel, so Qt need not paint the parent beneath the panel.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
  update();
}

QColor Panel::Color() const { return palette().color(QPalette::Window); }

void Panel::SetBevels(BevelCut outer, BevelCut inner, int bevelWidth) {
  outer_ = outer;
  inner_ = inner;
  // One width serves both bevels; SetBevelWidths sets them apart.
  outerWidth_ = innerWidth_ = bevelWidth;
  FrameChanged();
}

void Panel::SetBevelWidths(int outerWidth, int innerWidth) {
  outerWidth_ = outerWidth;
  innerWidth_ = innerWidth;
  FrameChanged();
}

void Panel::SetBorderWidth(int width) {
  borderWidth_ = width;
  FrameChanged();
}

void Panel::SetSunkenEdge(bool on) {
  sunkenEdge_ = on;
  FrameChanged();
}

int Panel::FrameWidth() const {
  // A bevel of None adds nothing, though its width is kept: no edge, a raised outer bevel of 1,
  // border 2 and no inner bevel give 3.
  return (sunkenEdge_ ? kSunkenEdgeWidth : 0) + (outer_ != BevelCut::None ? outerWidth_ : 0) +
         borderWidth_ + (inner_ != BevelCut::None ? innerWidth_ : 0);
}

void Panel::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

QPoint Panel::ClientOrigin() const {
  // The client area starts inside the sunken edge only; the bevels and the border lie within it.
  const int edge = sunkenEdge_ ? kSunkenEdgeWidth : 0;
  return QPoint(edge, edge);
}

QRect Panel::AlignRect() const {
  const int f = FrameWidth();
  // With frame width 3, a 100×50 panel gives aligned children a 94×44 area at (3,3).
  return rect().adjusted(f, f, -f, -f);
}

void Panel::FrameChanged() {
  // A new frame width changes the area aligned children share, so they are laid out again before
  // the repaint.
  Realign(this);
  update();
}

void Panel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  if (sunkenEdge_) DrawSunkenEdge(painter, r);
  // Drawn from the outside in: edge, outer bevel, border in the panel's own colour, inner bevel,
  // then the fill.
  DrawBevel(painter, r, outer_, outerWidth_);
  Frame3D(painter, r, Color(), Color(), borderWidth_);
  DrawBevel(painter, r, inner_, innerWidth_);
  painter.fillRect(r, Color());
  if (!caption_.isEmpty()) {
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, caption_);
  }
}

void Panel::resizeEvent(QResizeEvent* event) {
  // The base handler runs first, then aligned children are laid out for the new size.
  QWidget::resizeEvent(event);
  Realign(this);
}

}  // namespace toolkit
