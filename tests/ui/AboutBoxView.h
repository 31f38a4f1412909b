// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The about box with its insides in reach: the tests' one way in. It is the
// box itself, with its controls, timer and handlers made public under the
// names the box's own code uses.

#include "AboutBox.h"

namespace calculo {

class AboutBoxView : public AboutBox {
 public:
  using AboutBox::AboutBox;

  // The controls, in the layout's names, and the marquee's timer.
  using AboutBox::Boton;
  using AboutBox::Image1;
  using AboutBox::Image2;
  using AboutBox::ImgCon;
  using AboutBox::ImgSin;
  using AboutBox::Label1;
  using AboutBox::Label2;
  using AboutBox::Label3;
  using AboutBox::LabelCorreo;
  using AboutBox::LabelMiWeb;
  using AboutBox::LabelVer;
  using AboutBox::Marquesina;
  using AboutBox::Panel1;
  using AboutBox::PanelBoton;
  using AboutBox::Timer1;
  using AboutBox::Titulo;

  // The handlers.
  using AboutBox::BotonClick;
  using AboutBox::BotonMouseMove;
  using AboutBox::FormCreate;
  using AboutBox::FormKeyPress;
  using AboutBox::FormShow;
  using AboutBox::Image2Click;
  using AboutBox::LabelCorreoClick;
  using AboutBox::LabelMiWebClick;
  using AboutBox::LabelMiWebMouseDown;
  using AboutBox::LabelMiWebMouseMove;
  using AboutBox::LabelMiWebMouseUp;
  using AboutBox::MarquesinaMouseDown;
  using AboutBox::PanelBotonMouseMove;
  using AboutBox::Timer1Timer;
};

}  // namespace calculo
