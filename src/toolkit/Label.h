// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A label: a caption drawn on its parent's surface (a graphic control), with
// an integer tag that the game uses to keep a number with the text.
//
// Transparent labels draw only their text over whatever lies beneath; opaque
// ones first fill their rectangle with their colour (the palette's Window
// role, by default the parent's). The font colour is the palette's WindowText
// role. An auto-sized label takes the size of its text whenever the caption or
// font changes; a right-aligned one keeps its right edge as it does.

#include <QString>

#include "toolkit/MouseControl.h"

namespace toolkit {

enum class TextAlign { Left, Center, Right };

class Label : public MouseControl {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  void SetTag(int tag) { tag_ = tag; }
  int Tag() const { return tag_; }

  void SetTransparent(bool transparent);
  bool Transparent() const { return transparent_; }
  void SetColor(const QColor& colour);
  QColor Color() const;
  void SetFontColor(const QColor& colour);
  QColor FontColor() const;

  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }
  void SetAlignment(TextAlign alignment);
  TextAlign Alignment() const { return alignment_; }
  void SetWordWrap(bool wrap);
  bool WordWrap() const { return wordWrap_; }

  // The size an auto-sized label would take for its caption and font.
  QSize TextSize() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AdjustBounds();
  int TextFlags() const;

  QString caption_;
  int tag_ = 0;
  bool transparent_ = false;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TextAlign alignment_ = TextAlign::Left;
};

}  // namespace toolkit
