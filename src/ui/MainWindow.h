// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: five operations fall down the playfield towards the water
// while the player types their results.
//
// This header holds the window's controls, built by BuildLayout()
// (MainWindowLayout.cpp) in their creation order, which is also their
// stacking order among the labels, images and paint box of one parent. The
// window's behaviour (its event handlers) lives in MainWindow.cpp.

#include <array>
#include <chrono>
#include <functional>
#include <string_view>

#include "CueSink.h"
#include "Narrator.h"
#include "game/GameHost.h"
#include "game/Playfield.h"
#include "PointingCursor.h"
#include "game/Random.h"
#include "toolkit/Form.h"

class QPainter;

namespace toolkit {
class BitBtn;
class Image;
class Label;
class PaintBox;
class Panel;
class RadioGroup;
class SpeedButton;
class Timer;
}  // namespace toolkit

namespace calculo {

class BalloonHintSettings;

// The maker's web site, opened by a click on the header banner.
inline constexpr const char* kMakerWebAddress = "https://www.pasitel.example/";

class MainWindow : public toolkit::Form, private game::GameHost {
  Q_OBJECT
 public:
  // Builds the layout, then runs FormCreate(). The window starts hidden.
  explicit MainWindow(CueSink playCue = {}, QWidget* parent = nullptr);

  // The about box that "Acerca de..." shows modally (none: the button only
  // plays its cue). The program hands over a function that makes the box on
  // first use, so that building it need not delay the main window's first
  // appearance.
  using AboutBoxProvider = std::function<toolkit::Form*()>;
  void SetAboutBox(AboutBoxProvider provide) { aboutBox_ = std::move(provide); }
  void SetAboutBox(toolkit::Form* about) {
    aboutBox_ = about != nullptr ? AboutBoxProvider([about] { return about; }) : AboutBoxProvider();
  }

  // Everything else is the window's own. Tests and benchmarks reach it
  // through MainWindowView, which they keep.
 private:
  friend class MainWindowView;

  // The rules of play and everything they keep; the controls mirror it.
  const game::Playfield& Game() const { return game_; }
  game::Random& RandomSource() { return random_; }

  // The wave strip's step per tick of TimerAgua; it starts at +2 and is
  // never reset.
  int WaveStep = 2;

  // The water: PanelAgua keeps to the bottom of the playfield, inside its
  // 2-pixel frame, at any height (taller than the playfield included, as at
  // game over); its blue body fills what the surface strip leaves.
  void SetWaterHeight(int height);
  int WaterHeight() const;

  // Direct children of the window.
  toolkit::PaintBox* PaintBox1 = nullptr;  // fills the window; tiles ImageMarmol's picture
  toolkit::Label* Label8 = nullptr;        // the instructions line
  toolkit::Image* ImageMarmol = nullptr;   // holds the marble tile; hidden behind PanelJuego
  toolkit::Image* ImgCabecera = nullptr;   // the header banner
  toolkit::Panel* PanelJuego = nullptr;    // the playfield
  toolkit::Panel* Panel1 = nullptr;        // the control panel

  // The playfield. A column label's caption is its operation and its tag the
  // expected result.
  toolkit::Label* Label1 = nullptr;
  toolkit::Label* Label2 = nullptr;
  toolkit::Label* Label3 = nullptr;
  toolkit::Label* Label4 = nullptr;
  toolkit::Label* Label5 = nullptr;
  toolkit::Image* imgCheck = nullptr;           // hidden template of the check marks
  toolkit::Panel* PanelAgua = nullptr;          // the water
  toolkit::Panel* Panel2 = nullptr;             // its body
  toolkit::Panel* Panel3 = nullptr;             // its surface strip
  toolkit::Image* ImgJuegoTerminado = nullptr;  // in Panel2, hidden
  toolkit::Image* imgcenefa = nullptr;          // the wave strip, in Panel3

  // The control panel.
  toolkit::Label* LabelPuntos = nullptr;   // operations solved, as decimal text
  toolkit::Label* LabelErrores = nullptr;  // operations lost, as decimal text
  toolkit::Label* Label6 = nullptr;
  toolkit::Label* Label7 = nullptr;
  toolkit::SpeedButton* SpeedBtnPausa = nullptr;
  toolkit::SpeedButton* SpeedBtnPlay = nullptr;
  toolkit::BitBtn* BtnComenzar = nullptr;  // the default button (ENTER)
  toolkit::BitBtn* BtnTerminar = nullptr;  // the cancel button (ESC)
  toolkit::Panel* PanelConLetras = nullptr;
  toolkit::BitBtn* BitBtnAcerca = nullptr;
  toolkit::RadioGroup* RadioGroupCuenta = nullptr;     // operation kind
  toolkit::RadioGroup* RadioGroupModalidad = nullptr;  // level
  toolkit::RadioGroup* RadioGroupMax = nullptr;        // largest operand, read as a number

  // The timers, all disabled at first.
  toolkit::Timer* Timer1 = nullptr;      // moves column 1 (Label1) down
  toolkit::Timer* Timer2 = nullptr;      // column 2
  toolkit::Timer* Timer3 = nullptr;      // column 3
  toolkit::Timer* Timer4 = nullptr;      // column 4
  toolkit::Timer* Timer5 = nullptr;      // column 5
  toolkit::Timer* TimerAgua = nullptr;   // moves the wave strip
  toolkit::Timer* TimerCheck = nullptr;  // hides the check marks after a hit

  // The check marks shown after a hit, one per column.
  std::array<toolkit::Image*, game::kColumnCount> CheckImages{};
  // Column k's label and check mark, k = 1..5 as the game counts columns.
  toolkit::Label* ColumnLabel(int k) const;
  toolkit::Image* CheckImage(int k) const { return CheckImages.at(std::size_t(k - 1)); }
  // The balloon-hint settings, owned by the window.
  BalloonHintSettings* HintSettings = nullptr;

  // The window's handlers.
  void FormCreate() override;
  void FormShow() override;
  void FormKeyPress(char key) override;
  void FormKeyArrived(const QKeyEvent& key) override;
  // The Pause key and the media keys press the pause or the play button; F2
  // has the screen reader say the operations still falling.
  bool FormKeyDown(const QKeyEvent& key) override;
  void PaintBox1Paint(QPainter& canvas) const;
  void BtnComenzarClick();
  void ButtonTerminarClick();
  void SpeedBtnPausaClick();
  void SpeedBtnPlayClick();
  void BitBtnAcercaClick();
  void ImgCabeceraClick();
  void ColumnTimer(int k);  // Timer1Timer ... Timer5Timer
  void TimerAguaTimer();
  void TimerCheckTimer();

  // game::GameHost: the settings are read from the radio groups at each use.
  game::OperationKind OperationKind() override;
  int MaxOperand() override;
  game::Level Level() override;
  void PlayCue(std::string_view name) override;
  void ColumnSolved(int k, std::string_view operation) override;
  void ColumnLost(int k, std::string_view operation) override;

  void ConnectHandlers();
  // Runs one step of the game (a call of `verb`), then shows the game's state
  // on the controls and tells a listening screen reader what changed.
  template <class Verb>
  void Step(Verb verb);
  // Shows the game's state on the controls after every step.
  void Mirror();
  void MirrorColumns();
  void MirrorControls();

  void BuildLayout();
  void BuildWindow();
  void BuildBackground();
  void BuildPlayfield();
  void BuildWater();
  void BuildControlPanel();
  void BuildSettings();
  void BuildTimers();

  CueSink playCue_;
  AboutBoxProvider aboutBox_;
  game::Random random_;
  game::Playfield game_{*this, random_};
  Narrator narrator_;
  // The narrator's clock (tests set their own).
  std::function<Narrator::Ms()> SpeechClock = [] {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  };
};

}  // namespace calculo
