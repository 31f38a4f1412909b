// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/BitBtn.h"

#include <QApplication>
#include <QPainter>

#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"
#include "toolkit/Pictures.h"

namespace toolkit {

// A click never takes the focus. With the opaque-paint attribute, Qt does not clear the background
// first, so paintEvent must cover every pixel itself.
BitBtn::BitBtn(QWidget* parent) : QAbstractButton(parent) {
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void BitBtn::SetGlyph(const QPixmap& picture) {
  glyph_ = TransparentGlyph(picture);
  update();
}

void BitBtn::SetSpacing(int pixels) {
  spacing_ = pixels;
  update();
}

void BitBtn::SetFontColor(const QColor& colour) {
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, colour);
  pal.setColor(QPalette::WindowText, colour);
  setPalette(pal);
}

QColor BitBtn::FontColor() const { return palette().color(QPalette::ButtonText); }

QSize BitBtn::sizeHint() const { return QSize(75, 25); }

void BitBtn::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  // The button that ENTER would press wears a black outline.
  const auto* focused = qobject_cast<const BitBtn*>(QApplication::focusWidget());
  // A focused button outlines itself. The default one is outlined only while no bit-map button of
  // its own window has the focus, for example when the focus is in an edit box and focused is
  // null.
  const bool outlined = hasFocus() || (default_ && (!focused || focused->window() != window()));
  if (outlined) Frame3D(painter, r, classic::kDarkShadow, classic::kDarkShadow, 1);
  const bool pressed = isDown();
  DrawButtonEdge(painter, r, pressed);
  painter.fillRect(r, classic::kFace);
  QRect content = r;
  // Held contents shift one pixel right and down.
  if (pressed) content.translate(1, 1);
  PaintContents(painter, content);
  if (hasFocus()) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // A one-pixel pen draws one pixel past the right and bottom edges, so -3 gives the same
    // 2-pixel inset as on the left and top.
    painter.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

void BitBtn::PaintContents(QPainter& painter, const QRect& area) {
  const QSize glyphSize = LogicalSize(glyph_);
  const QFontMetrics metrics(font());
  const int textWidth = text().isEmpty() ? 0 : metrics.horizontalAdvance(text());
  // Example: a glyph 16 wide, a caption 40 wide and spacing 4 give a total of 60, so in a 75-wide
  // area starting at 0, x = 7.
  const int gap = (!glyph_.isNull() && textWidth > 0) ? spacing_ : 0;
  const int total = glyphSize.width() + gap + textWidth;
  int x = area.left() + (area.width() - total) / 2;
  if (!glyph_.isNull()) {
    const int y = area.top() + (area.height() - glyphSize.height()) / 2;
    painter.drawPixmap(x, y, glyph_);
    x += glyphSize.width() + gap;
  }
  if (textWidth == 0) return;
  painter.setFont(font());
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  // A disabled caption takes the classic shadow grey, not the palette colour.
  painter.setPen(isEnabled() ? palette().color(group, QPalette::ButtonText) : classic::kShadow);
  painter.drawText(QRect(x, area.top(), textWidth + 1, area.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
}

}  // namespace toolkit
