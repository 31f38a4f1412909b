// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/RadioGroup.h"

#include <QEvent>
#include <algorithm>
#include <QPainter>

#include "toolkit/Colors.h"
#include "toolkit/RadioItem.h"

namespace toolkit {

RadioGroup::RadioGroup(QWidget* parent) : QWidget(parent) {
  // Keyboard focus goes to the items, not to the frame around them.
  setFocusPolicy(Qt::NoFocus);
  // paintEvent fills the whole rectangle with the window colour, so Qt need not clear the
  // background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void RadioGroup::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void RadioGroup::SetItems(const QStringList& items) {
  // The selection drops to -1 here without emitting itemIndexChanged.
  for (RadioItem* item : items_) delete item;
  items_.clear();
  itemIndex_ = -1;
  for (const QString& text : items) {
    auto* item = new RadioItem(text, this);
    // The lambda carries the item pointer so ItemToggled can find its index. All items share this
    // group as parent, which is what makes their auto-exclusivity act among them alone.
    connect(item, &QAbstractButton::toggled, this,
            [this, item](bool checked) { ItemToggled(item, checked); });
    item->show();
    items_.push_back(item);
  }
  Arrange();
}

QStringList RadioGroup::Items() const {
  QStringList texts;
  for (const RadioItem* item : items_) texts << item->text();
  return texts;
}

QString RadioGroup::ItemText(int index) const {
  const RadioItem* item = Item(index);
  return item ? item->text() : QString();
}

RadioItem* RadioGroup::Item(int index) const {
  return index >= 0 && index < ItemCount() ? items_[std::size_t(index)] : nullptr;
}

void RadioGroup::SetColumns(int columns) {
  // For example, 0 becomes 1 and 20 becomes 16.
  columns_ = std::clamp(columns, 1, 16);
  Arrange();
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= ItemCount()) index = -1;
  if (index == itemIndex_) return;
  if (index >= 0) {
    // Checking emits toggled, and ItemToggled then stores the index and emits itemIndexChanged.
    items_[std::size_t(index)]->setChecked(true);  // unchecks the others
  } else if (RadioItem* current = Item(itemIndex_)) {
    // An exclusive button cannot be unchecked by itself.
    current->setAutoExclusive(false);
    // The resulting toggled(false) is ignored by ItemToggled, so the index and the signal are set
    // here instead.
    current->setChecked(false);
    current->setAutoExclusive(true);
    itemIndex_ = -1;
    emit itemIndexChanged(-1);
  }
}

void RadioGroup::ItemToggled(RadioItem* item, bool checked) {
  // Every change of selection also checks the new item, and that check is the one reported.
  if (!checked) return;
  const auto it = std::find(items_.begin(), items_.end(), item);
  itemIndex_ = int(it - items_.begin());
  emit itemIndexChanged(itemIndex_);
}

void RadioGroup::Arrange() {
  // An empty list returns before rows, which would then be zero, is used as a divisor.
  if (items_.empty()) return;
  const int captionHeight = fontMetrics().height();
  // Worked example: 5 items in 2 columns give rows = 3. At 210x100 with a caption height of 16,
  // columnWidth = 100, free = 79, rowHeight = 26 and top = 17. Item 3 then lands in column 1, row
  // 0, at (108, 17).
  const int rows = (ItemCount() + columns_ - 1) / columns_;
  const int columnWidth = std::max(0, (width() - 10) / columns_);
  const int free = std::max(0, height() - captionHeight - 5);
  const int rowHeight = free / rows;
  const int top = captionHeight + 1 + (free % rows) / 2;
  for (int i = 0; i < ItemCount(); ++i)
    items_[std::size_t(i)]->setGeometry((i / rows) * columnWidth + 8, (i % rows) * rowHeight + top,
                                        columnWidth, rowHeight);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void RadioGroup::changeEvent(QEvent* event) {
  // A new font changes the caption height that Arrange reserves at the top.
  if (event->type() == QEvent::FontChange) Arrange();
  QWidget::changeEvent(event);
}

void RadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QColor background = palette().color(QPalette::Window);
  painter.fillRect(rect(), background);
  const QFontMetrics metrics(font());
  const int lineY = metrics.height() / 2;
  // Etched frame: a shaded line with a lit one just inside and below it.
  QRect outer(0, lineY, width() - 1, height() - lineY - 1);
  painter.setPen(classic::kHighlight);
  // The lit rectangle is drawn one pixel right and down, and the shaded one is drawn over it.
  painter.drawRect(outer.translated(1, 1).adjusted(0, 0, -1, -1));
  painter.setPen(classic::kShadow);
  painter.drawRect(outer.adjusted(0, 0, -1, -1));
  if (caption_.isEmpty()) return;
  const int textWidth = metrics.horizontalAdvance(caption_);
  // Filling this rectangle with the background breaks the frame line behind the text. Its width is
  // capped so it stays inside the frame.
  const QRect captionRect(8, 0, std::min(textWidth + 2, width() - 10), metrics.height());
  painter.fillRect(captionRect, background);
  painter.setFont(font());
  painter.setPen(isEnabled() ? palette().color(QPalette::WindowText) : classic::kShadow);
  painter.drawText(captionRect.adjusted(1, 0, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption_);
}

}  // namespace toolkit
