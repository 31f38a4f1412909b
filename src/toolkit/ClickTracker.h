// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A click is a press and a release of the left button on the same control,
// with the pointer over the control at the release (it may have left and come
// back in between). Controls feed their mouse events through this.

#include <QMouseEvent>
#include <QWidget>

namespace toolkit {

class ClickTracker {
 public:
  void Press(const QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) armed_ = true;
  }
  // True when this release completes a click on `control`.
  bool Release(const QWidget* control, const QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !armed_) return false;
    armed_ = false;
    return control->rect().contains(event->position().toPoint());
  }
  bool Armed() const { return armed_; }

 private:
  bool armed_ = false;
};

}  // namespace toolkit
