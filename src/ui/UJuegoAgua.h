#pragma once

// The main window: five operations fall down the playfield towards the water
// while the player types their results.
//
// This header holds the window's controls, built by BuildLayout()
// (UJuegoAguaLayout.cpp) in their creation order, which is also their
// stacking order among the labels, images and paint box of one parent. The
// window's behaviour (its event handlers) lives in UJuegoAgua.cpp.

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

class TFJuegoAgua : public toolkit::Form {
  Q_OBJECT
 public:
  // Builds the layout, then runs FormCreate(). The window starts hidden.
  explicit TFJuegoAgua(QWidget* parent = nullptr);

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
  toolkit::Image* imgCheck = nullptr;  // hidden template of the check marks
  toolkit::Panel* PanelAgua = nullptr;  // the water
  toolkit::Panel* Panel2 = nullptr;     // its body
  toolkit::Panel* Panel3 = nullptr;     // its surface strip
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
  toolkit::Timer* Timer1 = nullptr;
  toolkit::Timer* Timer2 = nullptr;
  toolkit::Timer* Timer3 = nullptr;
  toolkit::Timer* Timer4 = nullptr;
  toolkit::Timer* Timer5 = nullptr;
  toolkit::Timer* TimerAgua = nullptr;
  toolkit::Timer* TimerCheck = nullptr;

 private:
  void BuildLayout();
  void BuildWindow();
  void BuildBackground();
  void BuildPlayfield();
  void BuildWater();
  void BuildControlPanel();
  void BuildSettings();
  void BuildTimers();
  void TileBackground(QPainter& canvas) const;
};

}  // namespace calculo
