// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The balloon hints' settings: the component that, once the main window owns
// it, makes BalloonHint the hint window of the whole application, and the
// colours, font, direction and pause the balloons are drawn and shown with.

#include <cstdint>
#include <functional>

#include <QColor>
#include <QFont>
#include <QObject>

#include "BalloonPlacer.h"

class QWidget;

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

}  // namespace calculo
