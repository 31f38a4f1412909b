// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Image.h"

#include <QMouseEvent>
#include <QPainter>

#include "toolkit/Control.h"
#include "toolkit/Pictures.h"

namespace toolkit {

Image::Image(QWidget* parent) : MouseControl(parent, Kind::Graphic) {}

// Clearing file_ and fileSize_ stops Picture() and the size queries from falling back to a file
// set earlier.
void Image::SetPicture(const QPixmap& picture) {
  picture_ = picture;
  file_.clear();
  fileSize_ = QSize();
  AdjustSize();
  UpdateOpaque();
  update();
}

void Image::SetPicture(const QImage& picture) { SetPicture(QPixmap::fromImage(picture)); }

// Only the file's size is read here; the pixmap is emptied so that Picture() or the next paint
// decodes it. A missing file gives an empty size, so the image has no picture and AutoSize leaves
// its bounds alone.
void Image::SetPictureFile(const QString& file) {
  picture_ = QPixmap();
  file_ = file;
  fileSize_ = PictureFileSize(file);
  AdjustSize();
  UpdateOpaque();
  update();
}

// The mutable picture_ is filled the first time it is asked for, and only when the file's size
// could be read.
const QPixmap& Image::Picture() const {
  if (picture_.isNull() && !fileSize_.isEmpty()) picture_ = LoadPicture(file_);
  return picture_;
}

// Before decoding, the file's size is used; after, the pixmap's logical size, so a 200×100 @2x
// pixmap with ratio 2 reports 100.
int Image::PictureWidth() const {
  return picture_.isNull() ? fileSize_.width() : LogicalSize(picture_).width();
}
int Image::PictureHeight() const {
  return picture_.isNull() ? fileSize_.height() : LogicalSize(picture_).height();
}

void Image::SetStretch(bool stretch) {
  stretch_ = stretch;
  UpdateOpaque();
  update();
}

void Image::SetAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  AdjustSize();
}

void Image::AdjustSize() {
  // Without a picture (width 0), the image keeps the bounds it was given; otherwise only its size
  // changes and the top-left corner stays.
  if (!autoSize_ || PictureWidth() == 0) return;
  const QRect now = Bounds(this);
  SetBounds(this, now.left(), now.top(), PictureWidth(), PictureHeight());
}

// A picture not yet decoded is not known to cover the control.
void Image::UpdateOpaque() {
  const QSize picture = LogicalSize(picture_);
  // Opaque painting is claimed only for a decoded pixmap without alpha that fills the control,
  // either stretched or at least as large as it.
  const bool covers = stretch_ || (picture.width() >= width() && picture.height() >= height());
  setAttribute(Qt::WA_OpaquePaintEvent,
               !picture_.isNull() && !picture_.hasAlphaChannel() && covers);
}

bool Image::event(QEvent* event) {
  // A resize can make an unstretched picture start or stop covering the control.
  if (event->type() == QEvent::Resize) UpdateOpaque();
  return MouseControl::event(event);
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isNull() && !file_.isEmpty()) {
    Picture();
    UpdateOpaque();  // from the next paint on
  }
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_);
  } else {
    painter.drawPixmap(0, 0, picture_);
  }
}

}  // namespace toolkit
