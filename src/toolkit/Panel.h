// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A panel: an opaque, windowed rectangle of one colour framed by an outer
// bevel, a border of its own colour and an inner bevel, optionally inside a
// sunken edge, with an optional centred caption. Its children lie inside:
// aligned children share what the frame leaves free.
//
// The colour is the palette's Window role, so a panel without a colour of its
// own takes its parent's, and children without one take the panel's.

#include <QColor>
#include <QString>

#include "toolkit/Bevel.h"
#include "toolkit/Control.h"
#include "toolkit/MouseControl.h"

namespace toolkit {

class Panel : public MouseControl {
  Q_OBJECT
 public:
  explicit Panel(QWidget* parent = nullptr);

  void SetColor(const QColor& colour);
  QColor Color() const;

  // Defaults: outer raised, inner none, bevel width 1, border width 0, no edge.
  void SetBevels(BevelCut outer, BevelCut inner, int bevelWidth = 1);
  void SetBevelWidths(int outerWidth, int innerWidth);
  void SetBorderWidth(int width);
  void SetSunkenEdge(bool on);
  BevelCut BevelOuter() const { return outer_; }
  BevelCut BevelInner() const { return inner_; }
  int FrameWidth() const;  // edge + outer bevel + border + inner bevel

  void SetCaption(const QString& caption);
  QString Caption() const { return caption_; }

  // Where the client area starts, and what of it aligned children share (in
  // the panel's coordinates); see Control.h.
  QPoint ClientOrigin() const;
  QRect AlignRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FrameChanged();

  QString caption_;
  BevelCut outer_ = BevelCut::Raised;
  BevelCut inner_ = BevelCut::None;
  int outerWidth_ = 1;
  int innerWidth_ = 1;
  int borderWidth_ = 0;
  bool sunkenEdge_ = false;
};

}  // namespace toolkit
