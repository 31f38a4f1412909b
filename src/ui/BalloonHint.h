// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Balloon hints: the hint settings component BalloonHintSettings, which makes BalloonHint the
// hint window of the whole application, and the balloon window BalloonHint itself.

#include <cstdint>
#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

#include "BalloonPlacer.h"
#include "toolkit/hints/HintWindow.h"

class QScreen;

namespace calculo {

// A colour as 0x00BBGGRR, or 0x80000000 plus a system colour index.
using TColor = std::uint32_t;
inline constexpr TColor kDesktopColor = 0x80000001;
QColor ColorFromTColor(TColor color);

// A font as the balloon draws its text: the face and the colour of the text.
struct BalloonFont {
  QFont Font;
  TColor Color = 0;
  bool operator==(const BalloonFont&) const = default;
};

// "MS Sans Serif", 10 points (13 pixels on the 96-dpi screen the game is laid out
// for), bold and nothing else, blue.
BalloonFont DefaultHintFont();

// Lets the program pick the direction of one balloon: HintDirection arrives holding
// the settings' direction; what the handler leaves in it is this balloon's preferred
// direction. HintControl is the control under the pointer, or none.
using TOnSelectHintDirection =
    std::function<void(QWidget* HintControl, THintDirection& HintDirection)>;

// The look of the program's balloon hints. Creating one (owned by the main window)
// switches the whole application over to balloons; the balloon window finds it among
// the main window's children at every activation and paint.
class BalloonHintSettings : public QObject {
  Q_OBJECT
 public:
  static constexpr THintDirection kDefaultHintDirection = hdUpRight;
  static constexpr TColor kDefaultHintColor = 0x0000FFFF;        // yellow
  static constexpr TColor kDefaultHintShadowColor = 0x00800080;  // purple
  static constexpr int kDefaultHintPauseTime = 600;

  explicit BalloonHintSettings(QObject* owner);
  ~BalloonHintSettings() override;

  THintDirection HintDirection() const { return FHintDirection; }
  void SetHintDirection(THintDirection value) { FHintDirection = value; }
  TColor HintColor() const { return FHintColor; }
  void SetHintColor(TColor value) { FHintColor = value; }
  TColor HintShadowColor() const { return FHintShadowColor; }
  void SetHintShadowColor(TColor value) { FHintShadowColor = value; }

  // Writing copies the font (the caller keeps its own), gives it to the live balloon
  // window for measuring and makes the application create its hint window anew.
  const BalloonFont& HintFont() const { return FHintFont; }
  void SetHintFont(const BalloonFont& value);

  // Writing a new value also sets the application's hint pause; writing the value
  // already held does nothing at all.
  int HintPauseTime() const { return FHintPauseTime; }
  void SetHintPauseTime(int value);

  const TOnSelectHintDirection& OnSelectHintDirection() const { return FOnSelectHintDirection; }
  void SetOnSelectHintDirection(TOnSelectHintDirection value) {
    FOnSelectHintDirection = std::move(value);
  }

  // Copies HintFont into the measuring font of the live balloon window, if any.
  void ApplyHintFont();
  // Makes BalloonHint the application's hint window class and renews the live window.
  void InstallHintWindow();
  // Run once stored settings have been read into the component.
  virtual void Loaded();

 private:
  void RenewHintWindow();

  THintDirection FHintDirection = kDefaultHintDirection;
  TColor FHintColor = kDefaultHintColor;
  TColor FHintShadowColor = kDefaultHintShadowColor;
  BalloonFont FHintFont;
  int FHintPauseTime = kDefaultHintPauseTime;
  TOnSelectHintDirection FOnSelectHintDirection;
};

// The application's hint window once BalloonHintSettings is installed: a speech balloon drawn
// over a capture of the screen beneath it, so that the rectangular window shows only
// the balloon. It never takes activation, the focus or the mouse.
class BalloonHint : public toolkit::THintWindow {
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
