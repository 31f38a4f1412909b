// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A bit-map button: a classic raised push button with a caption and an
// optional glyph, the glyph to the left of the caption with `Spacing` pixels
// between them and the pair centred on the button. The glyph's bottom-left
// pixel colour is transparent.
//
// Roles: the window presses its visible default button on ENTER and its
// visible cancel button on ESC (see Form).
//
// Focus: reachable with the Tab key only; a mouse click does not take the
// focus, so what the player types afterwards goes where it went before.

#include <QAbstractButton>
#include <QPixmap>

namespace toolkit {

class BitBtn : public QAbstractButton {
  Q_OBJECT
 public:
  explicit BitBtn(QWidget* parent = nullptr);

  void SetCaption(const QString& caption) { setText(caption); }
  QString Caption() const { return text(); }
  void SetGlyph(const QPixmap& picture);
  const QPixmap& Glyph() const { return glyph_; }
  void SetSpacing(int pixels);
  int Spacing() const { return spacing_; }
  void SetFontColor(const QColor& colour);
  QColor FontColor() const;

  void SetDefault(bool on) {
    default_ = on;
    update();
  }
  bool Default() const { return default_; }
  void SetCancel(bool on) { cancel_ = on; }
  bool Cancel() const { return cancel_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void PaintContents(QPainter& painter, const QRect& area);

  QPixmap glyph_;
  int spacing_ = 4;
  bool default_ = false;
  bool cancel_ = false;
};

}  // namespace toolkit
