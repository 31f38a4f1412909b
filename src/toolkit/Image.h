// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An image: a picture drawn on its parent's surface (a graphic control).
// By default the picture is drawn unscaled at the control's top-left corner
// and clipped to the control; Stretch scales it to the control; AutoSize
// makes the control the picture's (logical) size whenever the picture changes.
// A picture given by its file is decoded when it is first drawn or asked for,
// so one that starts hidden (the game-over picture, the check marks) costs
// nothing until it shows.
// An image whose picture has no transparency and covers it paints every pixel
// itself, so that moving it (the wave strip, twenty times a second) leaves Qt
// nothing to repaint beneath it.

#include <QPixmap>
#include <QString>

#include "toolkit/MouseControl.h"

namespace toolkit {

class Image : public MouseControl {
  Q_OBJECT
 public:
  explicit Image(QWidget* parent = nullptr);

  // Keeps its own copy of the picture (pixmaps share their data until written).
  void SetPicture(const QPixmap& picture);
  void SetPicture(const QImage& picture);
  // The picture of ":/pictures/<file>" (see LoadPicture), decoded on demand.
  void SetPictureFile(const QString& file);
  const QString& PictureFile() const { return file_; }
  const QPixmap& Picture() const;
  int PictureWidth() const;  // logical pixels, 0 without a picture
  int PictureHeight() const;

  void SetStretch(bool stretch);
  bool Stretch() const { return stretch_; }
  void SetAutoSize(bool autoSize);
  bool AutoSize() const { return autoSize_; }

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void AdjustSize();
  void UpdateOpaque();

  mutable QPixmap picture_;  // decoded from file_ on demand
  QString file_;
  QSize fileSize_;
  bool stretch_ = false;
  bool autoSize_ = false;
};

}  // namespace toolkit
