// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The about box: the game's title and version, a marquee that never stops
// turning, the author's mail and web links, the maker's logo and the ACEPTAR
// picture button.
//
// Start-up makes it once, hidden; the main window shows it with ShowModal().
// Closing it (any typed character, or the button) only hides it, so the
// marquee text, the button picture and the link colours carry over to the
// next showing. The marquee timer runs from creation to the end of the
// program, hidden or not.

#include <cstdint>
#include <functional>
#include <string_view>

#include "CueSink.h"
#include "toolkit/Form.h"

class QMouseEvent;

namespace toolkit {
class Image;
class Label;
class Panel;
class Timer;
}  // namespace toolkit

namespace calculo {

// The author's addresses, under the reserved .example domain. They become the
// captions of the two links at creation; each link opens whatever its caption
// holds when it is clicked.
inline constexpr const char* AuthorWebAddress = "https://www.pasitel.example";
inline constexpr const char* AuthorMailAddress = "quelvo@pasitel.example";

// The web link's colours around a left press on either link, as 0x00BBGGRR.
// SavedLinkColor is what the web link had at the press and gets back at the
// release; PressedLinkColor (purple) is what it shows meanwhile. Both are set
// when the about box is created.
extern std::uint32_t SavedLinkColor;
extern std::uint32_t PressedLinkColor;

class AboutBox : public toolkit::Form {
  Q_OBJECT
 public:
  // Blocks the user-interface thread for that many milliseconds.
  using Sleeper = std::function<void(int)>;

  // Builds the box hidden and runs FormCreate. Without a sleeper the hidden
  // message really freezes the program.
  explicit AboutBox(CueSink playCue, Sleeper sleep = {}, QWidget* parent = nullptr);

  // The marquee as `ticks` ticks of Timer1 leave it, for a box made later
  // than the program started: every showing finds the text where it has got
  // to since start-up. Counts below one change nothing.
  void CatchUpMarquee(qint64 ticks);
  // How often the marquee moves, in milliseconds.
  int MarqueeInterval() const;

  // Everything else is the box's own. Tests reach it through AboutBoxView,
  // which they keep.
 private:
  friend class AboutBoxView;

  // The controls, in declaration order. Panel1 holds everything; Boton lies
  // inside PanelBoton. They stack in the order the constructor makes them.
  toolkit::Panel* Panel1 = nullptr;
  toolkit::Image* Image1 = nullptr;
  toolkit::Image* ImgSin = nullptr;  // holds the plain button picture
  toolkit::Image* ImgCon = nullptr;  // holds the lit button picture
  toolkit::Label* Titulo = nullptr;
  toolkit::Panel* PanelBoton = nullptr;
  toolkit::Image* Boton = nullptr;
  toolkit::Label* Marquesina = nullptr;  // its caption is the marquee's whole state
  toolkit::Timer* Timer1 = nullptr;
  toolkit::Label* LabelCorreo = nullptr;
  toolkit::Label* Label2 = nullptr;
  toolkit::Label* LabelMiWeb = nullptr;
  toolkit::Label* Label1 = nullptr;
  toolkit::Image* Image2 = nullptr;
  toolkit::Label* Label3 = nullptr;  // never shown
  toolkit::Label* LabelVer = nullptr;

  // Event handlers. The link handlers serve both link labels; `sender` is the
  // label that received the event, and positions are relative to it.
  void FormCreate() override;
  void FormShow() override;
  void FormKeyPress(char key) override;
  void Timer1Timer();
  void BotonMouseMove();
  void PanelBotonMouseMove();
  void BotonClick();
  void LabelMiWebMouseMove(toolkit::Label* sender, QPoint pos);
  void LabelMiWebMouseDown(Qt::MouseButton button);
  void LabelMiWebMouseUp(Qt::MouseButton button);
  void LabelMiWebClick();
  void LabelCorreoClick(toolkit::Label* sender);
  void MarquesinaMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
  void Image2Click();

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

  void MakeBackground();
  void MakeTexts();
  void MakeLinks();
  void MakeLogoAndVersion();
  void MakeButton();
  void Connect();
  void ConnectLink(toolkit::Label* link);

  // A link label hears the pointer only while it holds the capture or the
  // pointer is over it; anything else belongs to the control under the pointer.
  bool Hears(const toolkit::Label* link, const QMouseEvent* event) const;
  void PassOn(const toolkit::Label* link, const QMouseEvent* event);

  CueSink playCue_;
  Sleeper sleep_;
};

}  // namespace calculo
