// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One choice of a radio group: a classic round indicator and its text.
// Only the checked choice of a group is reached with the Tab key; the arrow
// keys move the choice within the group, as on the classic desktop.

#include <QAbstractButton>

namespace toolkit {

class RadioItem : public QAbstractButton {
  Q_OBJECT
 public:
  explicit RadioItem(const QString& text, QWidget* parent = nullptr);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private:
  void UpdateFocusPolicy();
};

}  // namespace toolkit
