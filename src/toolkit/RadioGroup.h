// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A radio group: a group frame with a caption around a grid of choices, of
// which at most one is selected. Choices fill the columns top to bottom, left
// to right.

#include <QStringList>
#include <QWidget>
#include <vector>

namespace toolkit {

class RadioItem;

class RadioGroup : public QWidget {
  Q_OBJECT
 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }
  void SetItems(const QStringList& items);
  QStringList Items() const;
  int ItemCount() const { return int(items_.size()); }
  QString ItemText(int index) const;  // empty outside 0 .. ItemCount() - 1
  RadioItem* Item(int index) const;   // null outside the range
  void SetColumns(int columns);
  int Columns() const { return columns_; }

  // -1 when nothing is selected; setting an index outside the range clears it.
  void SetItemIndex(int index);
  int ItemIndex() const { return itemIndex_; }

 signals:
  void itemIndexChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Arrange();
  void ItemToggled(RadioItem* item, bool checked);

  QString caption_;
  std::vector<RadioItem*> items_;  // children, owned by Qt
  int columns_ = 1;
  int itemIndex_ = -1;
};

}  // namespace toolkit
