// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window with its insides in reach: the tests' and benchmarks' one
// way in. It is the window itself (a MainWindowView is shown, clicked and
// typed into as the window is) with its controls, timers, handlers and game
// made public, under the names the window's own code uses.

#include "MainWindow.h"

namespace calculo {

class MainWindowView : public MainWindow {
 public:
  using MainWindow::MainWindow;

  // The controls, in the layout's names.
  using MainWindow::BitBtnAcerca;
  using MainWindow::BtnComenzar;
  using MainWindow::BtnTerminar;
  using MainWindow::CheckImage;
  using MainWindow::CheckImages;
  using MainWindow::ColumnLabel;
  using MainWindow::HintSettings;
  using MainWindow::ImageMarmol;
  using MainWindow::ImgCabecera;
  using MainWindow::imgcenefa;
  using MainWindow::imgCheck;
  using MainWindow::ImgJuegoTerminado;
  using MainWindow::Label1;
  using MainWindow::Label2;
  using MainWindow::Label3;
  using MainWindow::Label4;
  using MainWindow::Label5;
  using MainWindow::Label6;
  using MainWindow::Label7;
  using MainWindow::Label8;
  using MainWindow::LabelErrores;
  using MainWindow::LabelPuntos;
  using MainWindow::PaintBox1;
  using MainWindow::Panel1;
  using MainWindow::Panel2;
  using MainWindow::Panel3;
  using MainWindow::PanelAgua;
  using MainWindow::PanelConLetras;
  using MainWindow::PanelJuego;
  using MainWindow::RadioGroupCuenta;
  using MainWindow::RadioGroupMax;
  using MainWindow::RadioGroupModalidad;
  using MainWindow::SpeechClock;
  using MainWindow::SpeedBtnPausa;
  using MainWindow::SpeedBtnPlay;

  // The timers.
  using MainWindow::Timer1;
  using MainWindow::Timer2;
  using MainWindow::Timer3;
  using MainWindow::Timer4;
  using MainWindow::Timer5;
  using MainWindow::TimerAgua;
  using MainWindow::TimerCheck;

  // The handlers.
  using MainWindow::BitBtnAcercaClick;
  using MainWindow::BtnComenzarClick;
  using MainWindow::ButtonTerminarClick;
  using MainWindow::ColumnTimer;
  using MainWindow::FormKeyDown;
  using MainWindow::FormKeyPress;
  using MainWindow::FormShow;
  using MainWindow::ImgCabeceraClick;
  using MainWindow::PaintBox1Paint;
  using MainWindow::SpeedBtnPausaClick;
  using MainWindow::SpeedBtnPlayClick;
  using MainWindow::TimerAguaTimer;
  using MainWindow::TimerCheckTimer;

  // The game, its random source, the water and the wave.
  using MainWindow::Game;
  using MainWindow::RandomSource;
  using MainWindow::SetWaterHeight;
  using MainWindow::WaterHeight;
  using MainWindow::WaveStep;
};

}  // namespace calculo
