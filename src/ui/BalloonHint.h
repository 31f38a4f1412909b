// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The balloon window: the application's hint window once the balloon hints'
// settings are installed (BalloonHintSettings.h).

#include <functional>

#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>

#include "BalloonHintSettings.h"
#include "toolkit/hints/HintWindow.h"

class QScreen;

namespace calculo {

// The application's hint window once BalloonHintSettings is installed: a speech balloon drawn
// over a capture of the screen beneath it, so that the rectangular window shows only
// the balloon. It never takes activation, the focus or the mouse.
class BalloonHint : public toolkit::HintWindow {
  Q_OBJECT
 public:
  BalloonHint();
  ~BalloonHint() override;

  void ActivateHint(const QRect& rect, const QString& text) override;

  // The BalloonHintSettings among the main window's children, or none.
  static BalloonHintSettings* FindSettings();
  // Reads the pointer, asks the settings' event for this balloon's direction and
  // places the balloon; leaves the result in ChosenDirection() and HintPos().
  void ChooseDirection(const QRect& rect);

  BalloonHintSettings* Settings() const { return settings_; }
  THintDirection Direction() const { return direction_; }
  THintDirection ChosenDirection() const { return chosenDirection_; }
  QPoint HintPos() const { return hintPos_; }
  // The capture with the balloon drawn over it, as last composed.
  const QImage& HintBitmap() const { return hintBitmap_; }
  // False while the window shows over a transparent background because the
  // platform refused to capture the screen.
  bool ShowsCapture() const { return showsCapture_; }

  // How the screen beneath is captured: `area` is in the screen's own coordinates.
  // A null result means the platform refused. Tests replace it; an empty function
  // restores the real capture.
  using ScreenCapture = std::function<QPixmap(QScreen* screen, const QRect& area)>;
  static void SetScreenCapture(ScreenCapture capture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void CaptureBeneath(QScreen* screen);
  void UseTranslucentBackground();
  void ComposeBalloon();

  QPointer<BalloonHintSettings> settings_;
  THintDirection direction_ = hdUpRight;
  THintDirection chosenDirection_ = hdUpRight;
  QPoint hintPos_;
  QImage hintBitmap_;
  bool showsCapture_ = true;
};

}  // namespace calculo
