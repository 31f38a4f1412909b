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
//
// Assistive technology reads a label as static text (see Accessible.h): its
// caption, or its accessible name where one is set, or what its speech makes
// of the caption. A label that is another's caption is read before it, and
// every change of what is read is told at once, unless the label is quiet.

#include <QPointer>
#include <QString>
#include <functional>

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

  // What a screen reader says for the caption (an operation "6x4" is read
  // "6×4"); none reads the caption as it stands.
  void SetSpeech(std::function<QString(const QString&)> speech);
  // The label that captions this one: "Nº de cuentas escritas:" before "3".
  void SetCaptionLabel(Label* caption) { captionLabel_ = caption; }
  Label* CaptionLabel() const { return captionLabel_; }
  // A quiet label is read when asked for, but its changes are not told.
  void SetQuiet(bool quiet) { quiet_ = quiet; }
  // What is read: the label's own text, and its name (its caption label's
  // text before it).
  QString SpokenText() const;
  QString SpokenName() const;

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
  std::function<QString(const QString&)> speech_;
  QPointer<Label> captionLabel_;
  bool quiet_ = false;
};

}  // namespace toolkit
