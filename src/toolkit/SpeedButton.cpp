// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/SpeedButton.h"

#include <QPainter>

#include "toolkit/Accessible.h"
#include "toolkit/Bevel.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Pictures.h"

namespace toolkit {

SpeedButton::SpeedButton(QWidget* parent) : MouseControl(parent, Kind::Graphic) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void SpeedButton::SetGlyph(const QPixmap& picture) {
  // Clearing the file name stops Glyph() from later replacing this picture with a decoded file.
  glyph_ = TransparentGlyph(picture);
  glyphFile_.clear();
  update();
}

void SpeedButton::SetGlyphFile(const QString& file) {
  // Emptying the glyph makes the next Glyph() call decode the file.
  glyph_ = QPixmap();
  glyphFile_ = file;
  update();
}

const QPixmap& SpeedButton::Glyph() const {
  // The decoded glyph is cached in the mutable member. While the result stays null, each call
  // tries to load again.
  if (glyph_.isNull() && !glyphFile_.isEmpty()) glyph_ = TransparentGlyph(LoadPicture(glyphFile_));
  return glyph_;
}

void SpeedButton::SetGroupIndex(int group) {
  group_ = group;
  // Moving to group 0 raises the button without calling TellCheckedChanged. Joining a group while
  // down raises the other buttons there.
  if (group_ == 0)
    down_ = false;
  else if (down_)
    RaiseOthersInGroup();
  update();
}

void SpeedButton::SetDown(bool down) {
  if (group_ == 0) down = false;
  if (down == down_) return;
  // Putting an up button down always goes through. Raising a down button needs allowAllUp.
  if (down_ && !allowAllUp_) return;
  down_ = down;
  // Peers are raised and reported before this button's own change is reported.
  if (down_) RaiseOthersInGroup();
  update();
  TellCheckedChanged(this);
}

void SpeedButton::RaiseOthersInGroup() {
  // A group consists of the parent's direct children only, so a button without a parent has no
  // peers.
  if (!parentWidget()) return;
  for (QObject* child : parentWidget()->children()) {
    auto* other = qobject_cast<SpeedButton*>(child);
    if (other && other != this && other->group_ == group_ && other->down_) {
      other->down_ = false;
      other->update();
      TellCheckedChanged(other);
    }
  }
}

void SpeedButton::Clicking() {
  // On the down button of a group that does not allow all up, SetDown refuses and nothing changes.
  if (group_ != 0) SetDown(!down_);
}

void SpeedButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect r = rect();
  // The face looks pressed while the button is down, or while it is held with the pointer inside.
  const bool sunk = down_ || HeldInside();
  if (sunk) {
    Frame3D(painter, r, classic::kShadow, classic::kHighlight, 1);
    Frame3D(painter, r, classic::kDarkShadow, classic::kLight, 1);
  } else {
    DrawButtonEdge(painter, r, false);
  }
  // A button that stays down shows the classic checkered face.
  painter.fillRect(r, classic::kFace);
  // The checkered face shows only while the button stays down and is not being held.
  if (down_ && !Held()) painter.fillRect(r, QBrush(classic::kHighlight, Qt::Dense4Pattern));
  QRect face = r;
  // Shifting by one pixel makes the glyph appear pressed along with the frame.
  if (sunk) face.translate(1, 1);
  if (const QPixmap& glyph = Glyph(); !glyph.isNull()) {
    // Centring uses the logical size so that an @2x glyph lands at the same place. For example, a
    // 16-pixel glyph on a 22-pixel face starts 3 pixels in.
    const QSize g = LogicalSize(glyph);
    painter.drawPixmap(face.left() + (face.width() - g.width()) / 2,
                       face.top() + (face.height() - g.height()) / 2, glyph);
  }
}

}  // namespace toolkit
