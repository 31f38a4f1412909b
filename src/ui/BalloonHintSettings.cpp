// SPDX-License-Identifier: GPL-3.0-or-later

#include "BalloonHintSettings.h"

#include <QGuiApplication>
#include <QPalette>

#include "BalloonHint.h"
#include "toolkit/hints/HintApplication.h"

namespace calculo {
namespace {

toolkit::HintApplication& App() { return toolkit::HintApplication::Instance(); }

// System colours follow the current palette. The desktop's colour (index 1) has no
// counterpart on every desktop: the window colour stands in for it, and the balloon
// paints over its whole window anyway.
QColor SystemColor(unsigned index) {
  const QPalette palette = QGuiApplication::palette();
  switch (index) {
    case 5:
      return palette.color(QPalette::Base);
    case 8:
      return palette.color(QPalette::Text);
    case 13:
      return palette.color(QPalette::Highlight);
    case 14:
      return palette.color(QPalette::HighlightedText);
    case 15:
      return palette.color(QPalette::Button);
    case 18:
      return palette.color(QPalette::ButtonText);
    case 23:
      return palette.color(QPalette::ToolTipText);
    case 24:
      return palette.color(QPalette::ToolTipBase);
    default:
      return palette.color(QPalette::Window);  // 1, the desktop, among others
  }
}

}  // namespace

QColor ColorFromTColor(TColor color) {
  if ((color & 0xFF000000u) == 0x80000000u) return SystemColor(color & 0xFFu);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

BalloonFont DefaultHintFont() {
  QFont font("MS Sans Serif");
  font.setPixelSize(13);  // 10 points at 96 dots per inch
  font.setStyleHint(QFont::AnyStyle);
  font.setFixedPitch(false);
  font.setBold(true);
  return {font, 0x00FF0000};
}

BalloonHintSettings::BalloonHintSettings(QObject* owner)
    : QObject(owner), FHintFont(DefaultHintFont()) {
  App().SetHintPause(kDefaultHintPauseTime);
  InstallHintWindow();
}

BalloonHintSettings::~BalloonHintSettings() = default;

void BalloonHintSettings::SetHintFont(const BalloonFont& value) {
  FHintFont = value;
  ApplyHintFont();
  RenewHintWindow();
}

void BalloonHintSettings::SetHintPauseTime(int value) {
  if (value == FHintPauseTime) return;
  FHintPauseTime = value;
  App().SetHintPause(value);
}

void BalloonHintSettings::ApplyHintFont() {
  for (QObject* component : App().Components()) {
    if (auto* balloon = qobject_cast<BalloonHint*>(component)) {
      balloon->setFont(FHintFont.Font);
      return;
    }
  }
}

void BalloonHintSettings::InstallHintWindow() {
  App().SetHintWindowClass<BalloonHint>();
  ApplyHintFont();
  RenewHintWindow();
}

void BalloonHintSettings::Loaded() { InstallHintWindow(); }

void BalloonHintSettings::RenewHintWindow() {
  // Switching twice leaves hints as they were: on, with a new window of the
  // installed class; or off, with none.
  toolkit::HintApplication& app = App();
  app.SetShowHint(!app.ShowHint());
  app.SetShowHint(!app.ShowHint());
}

}  // namespace calculo
