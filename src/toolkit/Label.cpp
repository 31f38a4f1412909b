// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Label.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Accessible.h"
#include "toolkit/Control.h"

namespace toolkit {

Label::Label(QWidget* parent) : MouseControl(parent, Kind::Graphic) {}

void Label::SetCaption(const QString& caption) {
  // An unchanged caption returns at once, so there is no layout, no repaint and no change told.
  if (caption == caption_) return;
  // The old spoken text is taken before the caption changes, and only when a screen reader is
  // active and the label is not quiet.
  const bool tell = !quiet_ && QAccessible::isActive();
  const QString before = tell ? SpokenText() : QString();
  caption_ = caption;
  AdjustBounds();
  update();
  if (tell) TellTextChanged(this, before, SpokenText());
}

void Label::SetSpeech(std::function<QString(const QString&)> speech) {
  speech_ = std::move(speech);
}

QString Label::SpokenText() const {
  // An accessible name overrides both the caption and the speech function.
  if (!accessibleName().isEmpty()) return accessibleName();
  return speech_ ? speech_(caption_) : caption_;
}

QString Label::SpokenName() const {
  if (!captionLabel_) return SpokenText();
  // One space joins the two, e.g. "Nº de cuentas escritas:" and "3" give "Nº de cuentas escritas:
  // 3".
  return captionLabel_->SpokenText() + u' ' + SpokenText();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  update();
}

void Label::SetColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, colour);
  setPalette(pal);
}

QColor Label::Color() const { return palette().color(QPalette::Window); }

void Label::SetFontColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, colour);
  setPalette(pal);
}

QColor Label::FontColor() const { return palette().color(QPalette::WindowText); }

void Label::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustBounds();
}

void Label::SetAlignment(TextAlign alignment) {
  alignment_ = alignment;
  update();
}

void Label::SetWordWrap(bool wrap) {
  wordWrap_ = wrap;
  AdjustBounds();
  update();
}

// Text always sits at the top. The same flags serve measuring and drawing, tabs expanded in both,
// so the measured size matches what is painted.
int Label::TextFlags() const {
  int flags = Qt::AlignTop;
  switch (alignment_) {
    case TextAlign::Left:
      flags |= Qt::AlignLeft;
      break;
    case TextAlign::Center:
      flags |= Qt::AlignHCenter;
      break;
    case TextAlign::Right:
      flags |= Qt::AlignRight;
      break;
  }
  if (wordWrap_) flags |= Qt::TextWordWrap;
  return flags | Qt::TextExpandTabs;
}

QSize Label::TextSize() const {
  const QFontMetrics metrics(font());
  // An empty caption still measures one blank, so the label keeps a height.
  const QString text = caption_.isEmpty() ? QStringLiteral(" ") : caption_;
  // Without wrapping the limit is 2^20 pixels, so lines break only at their own newlines; with
  // wrapping it is the current width, at least 1.
  const int widthLimit = wordWrap_ ? std::max(1, width()) : 1 << 20;
  const QRect r = metrics.boundingRect(QRect(0, 0, widthLimit, 1 << 20), TextFlags(), text);
  // One line is as high as the font's characters, without the line gap.
  const bool oneLine = r.height() < 2 * metrics.lineSpacing();
  return QSize(r.width(), oneLine ? metrics.height() : r.height());
}

void Label::AdjustBounds() {
  if (!autoSize_) return;
  const QSize text = TextSize();
  const QRect now = Bounds(this);
  // A wrapping label keeps its width and changes only its height; otherwise the width follows the
  // text.
  const int w = wordWrap_ ? now.width() : text.width();
  // A right-aligned label moves by the change in width so its right edge stays: left 100, width
  // 40, new width 60 gives left 80.
  const int left = alignment_ == TextAlign::Right ? now.left() + now.width() - w : now.left();
  SetBounds(this, left, now.top(), w, text.height());
}

bool Label::event(QEvent* event) {
  // A new font changes the text's measurements, so an auto-sized label is resized before the base
  // handler runs.
  if (event->type() == QEvent::FontChange) AdjustBounds();
  return MouseControl::event(event);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) painter.fillRect(rect(), Color());
  painter.setFont(font());
  // A disabled label draws in the palette's disabled text colour instead of its font colour.
  painter.setPen(isEnabled() ? FontColor()
                             : palette().color(QPalette::Disabled, QPalette::WindowText));
  painter.drawText(rect(), TextFlags(), caption_);
}

}  // namespace toolkit
