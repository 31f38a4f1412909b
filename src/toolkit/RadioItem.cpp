// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/RadioItem.h"

#include <QPainter>
#include <algorithm>

#include "toolkit/Colors.h"

namespace toolkit {

namespace {
// The indicator's diameter in pixels; the text begins 4 pixels to its right.
constexpr int kIndicator = 12;
constexpr int kTextLeft = kIndicator + 4;
}  // namespace

RadioItem::RadioItem(const QString& text, QWidget* parent) : QAbstractButton(parent) {
  setText(text);
  setCheckable(true);
  setAutoExclusive(true);
  connect(this, &QAbstractButton::toggled, this, &RadioItem::UpdateFocusPolicy);
  UpdateFocusPolicy();
}

void RadioItem::UpdateFocusPolicy() {
  // Only the checked item takes Tab focus. Because this runs on every toggle, the Tab stop follows
  // the selection.
  setFocusPolicy(isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

QSize RadioItem::sizeHint() const {
  const QFontMetrics metrics(font());
  // For example, text 50 pixels wide gives a width of 16 + 50 + 2 = 68.
  return QSize(kTextLeft + metrics.horizontalAdvance(text()) + 2,
               std::max(kIndicator, metrics.height()));
}

// The whole widget, text included, responds to the mouse, not just the indicator.
bool RadioItem::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void RadioItem::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel offset puts 1-pixel antialiased pens on pixel centres. With a height of 20, the
  // box's top is 4.5.
  const QRectF box(0.5, (height() - kIndicator) / 2 + 0.5, kIndicator - 1, kIndicator - 1);
  // Sunken ring: shaded to the top left, lit to the bottom right.
  painter.setPen(Qt::NoPen);
  // The ring's interior uses the face colour while pressed or disabled, and the highlight colour
  // otherwise.
  painter.setBrush(isDown() || !isEnabled() ? classic::kFace : classic::kHighlight);
  painter.drawEllipse(box);
  painter.setBrush(Qt::NoBrush);
  // Qt takes angles in sixteenths of a degree. Each arc covers half a circle counter-clockwise
  // from start, so 45 gives the top-left half and 225 the bottom-right half.
  auto arc = [&](const QRectF& r, const QColor& c, int start) {
    painter.setPen(QPen(c, 1));
    painter.drawArc(r, start * 16, 180 * 16);
  };
  arc(box, classic::kShadow, 45);
  arc(box, classic::kHighlight, 225);
  const QRectF inner = box.adjusted(1, 1, -1, -1);
  arc(inner, classic::kDarkShadow, 45);
  arc(inner, classic::kLight, 225);
  if (isChecked()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(isEnabled() ? classic::kWindowText : classic::kShadow);
    painter.drawEllipse(box.center(), 2.0, 2.0);
  }
  // Antialiasing is turned off so the text and the dotted focus rectangle stay crisp.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setFont(font());
  painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : classic::kShadow);
  const QRect textRect(kTextLeft, 0, width() - kTextLeft, height());
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
  if (hasFocus()) {
    // The focus rectangle hugs the text plus 3 pixels, but never exceeds the text area.
    const int w = std::min(textRect.width(), QFontMetrics(font()).horizontalAdvance(text()) + 3);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(QRect(kTextLeft - 2, 0, w, height() - 1));
  }
}

}  // namespace toolkit
