// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A paint box: a graphic control whose whole look is its paint handler's.
// The handler draws on the canvas, which exists only while it runs.

#include <QWidget>
#include <functional>

class QPainter;

namespace toolkit {

class PaintBox : public QWidget {
  Q_OBJECT
 public:
  explicit PaintBox(QWidget* parent = nullptr);

  std::function<void(QPainter& canvas)> OnPaint;
  // The canvas while OnPaint runs, null otherwise.
  QPainter* Canvas() const { return canvas_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPainter* canvas_ = nullptr;
};

}  // namespace toolkit
