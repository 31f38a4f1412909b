// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace toolkit {

// The application's hint window: a pop-up that shows one hint at a time and never
// takes activation, the focus or the mouse. Its caption is the hint text and its
// font is the one the application measures hint texts with. This plain one draws
// a bordered rectangle in its colour; the game installs its own look in its place
// (see HintApplication::SetHintWindowClass).
class HintWindow : public QWidget {
  Q_OBJECT
 public:
  HintWindow();
  ~HintWindow() override;

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& text) { setWindowTitle(text); }

  // The background colour, given by the application before every activation.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // Shows the hint: `rect` is the measured text size grown by the application's
  // margins; its position is only a suggestion (next to the pointer).
  virtual void ActivateHint(const QRect& rect, const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
};

}  // namespace toolkit
