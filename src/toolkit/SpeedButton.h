// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A speed button: a small button drawn on its parent's surface (a graphic
// control, never focused), showing a glyph whose bottom-left pixel colour is
// transparent.
//
// Buttons of one parent with the same non-zero group index form a group: at
// most one of them is down, and putting one down raises the others. A click
// puts a grouped button down; clicking the one that is already down leaves it
// down (unless AllowAllUp) and still emits `clicked`. A button of group 0
// never stays down.

#include <QPixmap>

#include "toolkit/MouseControl.h"

namespace toolkit {

class SpeedButton : public MouseControl {
  Q_OBJECT
 public:
  explicit SpeedButton(QWidget* parent = nullptr);

  void SetGroupIndex(int group);
  int GroupIndex() const { return group_; }
  void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
  bool AllowAllUp() const { return allowAllUp_; }
  // Refused (no change) for group 0, and for raising the down button of a
  // group that does not allow all up.
  void SetDown(bool down);
  bool Down() const { return down_; }

  void SetGlyph(const QPixmap& picture);
  // The glyph of ":/pictures/<file>" (see LoadPicture), decoded when the
  // button is first drawn or the glyph asked for: the pause and play buttons
  // start hidden.
  void SetGlyphFile(const QString& file);
  const QPixmap& Glyph() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void HeldChanged() override { update(); }
  void Clicking() override;

 private:
  void RaiseOthersInGroup();

  mutable QPixmap glyph_;  // decoded from glyphFile_ on demand
  QString glyphFile_;
  int group_ = 0;
  bool allowAllUp_ = false;
  bool down_ = false;
};

}  // namespace toolkit
