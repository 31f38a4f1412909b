// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>
#include <QWindow>
#include <chrono>
#include <thread>

#include "PointingCursor.h"
#include "Version.h"
#include "game/Cues.h"
#include "toolkit/Accessible.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/Panel.h"
#include "toolkit/Pictures.h"
#include "toolkit/Timer.h"

namespace calculo {

std::uint32_t SavedLinkColor = 0x0000FF;
std::uint32_t PressedLinkColor = 0x800080;

namespace {

using toolkit::Bgr;
using toolkit::Image;
using toolkit::Label;
using toolkit::Panel;
using toolkit::SetBounds;
using toolkit::TextAlign;

using namespace toolkit::bgr;

constexpr int kHiddenMessageMs = 3000;
constexpr int kMarqueeMs = 200;

// Neither has a recording: asking for them just silences the cue that sounds.
constexpr std::string_view kCueSi = "SI";
constexpr std::string_view kCueNo = "NO";

// The sentence, then 18 blanks of gap before it comes round again: 47 characters.
const QString kMarqueeSentence = QStringLiteral("Programa realizado por Quelvo");
const QString kMarqueeStart = kMarqueeSentence + QString(18, u' ');
const QString kHiddenMessage = QStringLiteral(u"¿Alguien ha dicho que yo no soy el autor...?");
const QString kVersion = QStringLiteral("v" CALCULO_VERSION);

void RealSleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

Label* NewLabel(QWidget* parent, const QString& caption, std::uint32_t fontColour,
                bool transparent) {
  auto* label = new Label(parent);
  label->SetTransparent(transparent);
  label->SetFontColor(Bgr(fontColour));
  label->SetCaption(caption);
  return label;
}

// A label of fixed size, its text aligned inside it.
void PlaceFixed(Label* label, const QRect& bounds, TextAlign align) {
  label->SetAutoSize(false);
  label->SetAlignment(align);
  SetBounds(label, bounds.left(), bounds.top(), bounds.width(), bounds.height());
}

// A label sized to its text, growing to the right of `left`.
void AnchorLeft(Label* label, int left, int top) {
  const QSize size = label->TextSize();
  SetBounds(label, left, top, size.width(), size.height());
}

// A label sized to its text whose right edge stays at `right` whatever its
// caption: it grows and shrinks to the left.
void AnchorRight(Label* label, int right, int top) {
  label->SetAlignment(TextAlign::Right);
  const QSize size = label->TextSize();
  SetBounds(label, right - size.width(), top, size.width(), size.height());
}

Image* NewPicture(QWidget* parent, const QString& file, const QRect& bounds) {
  auto* image = new Image(parent);
  image->SetPicture(toolkit::LoadPicture(file));
  SetBounds(image, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  return image;
}

}  // namespace

AboutBox::AboutBox(CueSink playCue, Sleeper sleep, QWidget* parent)
    : Form(parent),
      playCue_(std::move(playCue)),
      sleep_(sleep ? std::move(sleep) : Sleeper(RealSleep)) {
  SetBorder(Border::None);
  // A borderless dialog: no task-bar entry of its own.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  SetClientSize(398, 306);
  SetKeyPreview(true);
  // It has no title bar; a screen reader still says what it is.
  setAccessibleName(QStringLiteral(u"Acerca de Cálculo mental"));
  // Creation order is stacking order: each control is drawn over the earlier ones.
  MakeBackground();
  MakeTexts();
  MakeLinks();
  MakeLogoAndVersion();
  MakeButton();
  Timer1 = new toolkit::Timer(this, kMarqueeMs);
  Timer1->OnTimer = [this] { Timer1Timer(); };
  Timer1->SetEnabled(true);
  Connect();
  FormCreate();
}

void AboutBox::MakeBackground() {
  Panel1 = new Panel(this);
  Panel1->SetColor(Bgr(kBlack));
  Panel1->SetBevels(toolkit::BevelCut::Raised, toolkit::BevelCut::Lowered, 3);
  Panel1->SetBorderWidth(5);
  Panel1->SetSunkenEdge(true);
  SetBounds(Panel1, 0, 0, 398, 306);
  Image1 = NewPicture(Panel1, QStringLiteral("acerca_fondo.png"), QRect(11, 11, 372, 280));
  Image1->SetStretch(true);
  ImgSin = NewPicture(Panel1, QStringLiteral("aceptar.png"), QRect(32, 184, 49, 41));
  ImgSin->hide();
  ImgCon = NewPicture(Panel1, QStringLiteral("aceptar_lit.png"), QRect(40, 216, 65, 33));
  ImgCon->hide();
}

void AboutBox::MakeTexts() {
  Titulo = NewLabel(Panel1, QStringLiteral(u"Cálculo mental"), kYellow, true);
  Titulo->setFont(
      toolkit::MakeFont(QStringLiteral("MS Serif"), 32, toolkit::kBold | toolkit::kItalic));
  Titulo->SetWordWrap(true);
  PlaceFixed(Titulo, QRect(24, 48, 353, 89), TextAlign::Center);
  Marquesina = NewLabel(Panel1, kMarqueeStart, kLime, true);
  PlaceFixed(Marquesina, QRect(40, 168, 321, 13), TextAlign::Center);
  // Read as the sentence it scrolls, and never told of a step: five changes
  // a second would drown everything else a screen reader has to say.
  Marquesina->setAccessibleName(kMarqueeSentence);
}

void AboutBox::MakeLinks() {
  // The link captions arrive in FormCreate; until then they are empty.
  LabelCorreo = NewLabel(Panel1, QString(), kRed, false);
  toolkit::SetAccessibleRole(LabelCorreo, QAccessible::Link);
  AnchorRight(LabelCorreo, 295, 96);
  Label2 = NewLabel(Panel1, QStringLiteral("Web:"), kYellow, false);
  AnchorLeft(Label2, 64, 112);
  LabelMiWeb = NewLabel(Panel1, QString(), kRed, false);
  toolkit::SetAccessibleRole(LabelMiWeb, QAccessible::Link);
  AnchorRight(LabelMiWeb, 295, 112);
  Label1 = NewLabel(Panel1, QStringLiteral(u"Correo electrónico:"), kYellow, false);
  AnchorLeft(Label1, 64, 96);
}

void AboutBox::MakeLogoAndVersion() {
  Image2 = NewPicture(Panel1, QStringLiteral("logo.png"), QRect(32, 32, 49, 49));
  Image2->SetAutoSize(true);
  Label3 = NewLabel(Panel1, QStringLiteral("Los pasatiempos de Pasitel"), kAqua, true);
  PlaceFixed(Label3, QRect(40, 148, 313, 21), TextAlign::Center);
  Label3->hide();  // for good: nothing ever shows it
  LabelVer = NewLabel(Panel1, QString(), kAqua, true);
  LabelVer->setFont(toolkit::MakeFont(QStringLiteral("MS Serif"), 16, toolkit::kBold));
  AnchorRight(LabelVer, 361, 28);
}

void AboutBox::MakeButton() {
  // A window of its own, so it lies above every picture and label. Its margins
  // around Boton catch the pointer on its way out and put the plain picture back.
  PanelBoton = new Panel(Panel1);
  PanelBoton->SetColor(Bgr(kBlack));
  PanelBoton->SetBevels(toolkit::BevelCut::None, toolkit::BevelCut::None);
  SetBounds(PanelBoton, 40, 184, 313, 81);
  toolkit::SetLeftOut(PanelBoton, true);
  Boton = NewPicture(PanelBoton, QStringLiteral("aceptar.png"), QRect(96, 24, 106, 39));
  Boton->SetAutoSize(true);
  Boton->setAccessibleName(QStringLiteral("Aceptar"));
  toolkit::SetAccessibleRole(Boton, QAccessible::Button);
}

void AboutBox::Connect() {
  ConnectLink(LabelCorreo);
  ConnectLink(LabelMiWeb);
  connect(LabelMiWeb, &Label::clicked, this, [this] { LabelMiWebClick(); });
  connect(LabelCorreo, &Label::clicked, this, [this] { LabelCorreoClick(LabelCorreo); });
  connect(Marquesina, &Label::mousePressed, this,
          [this](QMouseEvent* e) { MarquesinaMouseDown(e->buttons(), e->modifiers()); });
  connect(Boton, &Image::mouseMoved, this, [this] { BotonMouseMove(); });
  connect(Boton, &Image::clicked, this, [this] { BotonClick(); });
  connect(PanelBoton, &Panel::mouseMoved, this, [this] { PanelBotonMouseMove(); });
  connect(Image2, &Image::clicked, this, [this] { Image2Click(); });
}

void AboutBox::ConnectLink(Label* link) {
  connect(link, &Label::mouseMoved, this, [this, link](QMouseEvent* e) {
    if (!Hears(link, e)) return PassOn(link, e);
    LabelMiWebMouseMove(link, e->position().toPoint());
  });
  connect(link, &Label::mousePressed, this, [this, link](QMouseEvent* e) {
    if (!Hears(link, e)) return PassOn(link, e);
    LabelMiWebMouseDown(e->button());
  });
  connect(link, &Label::mouseReleased, this, [this, link](QMouseEvent* e) {
    if (!Hears(link, e)) return PassOn(link, e);
    LabelMiWebMouseUp(e->button());
  });
}

// While a button is held, the toolkit keeps sending the pointer to the control
// it was pressed on even after that control has let the capture go. A link
// lets it go the moment the pointer leaves it, so from then on the moves and
// the release are not its own: a press dragged off the mail link and released
// elsewhere must not put the web link's colour back.
bool AboutBox::Hears(const Label* link, const QMouseEvent* event) const {
  return QWidget::mouseGrabber() == link || link->rect().contains(event->position().toPoint());
}

void AboutBox::PassOn(const Label* link, const QMouseEvent* event) {
  const QPoint inWindow = link->mapTo(this, event->position().toPoint());
  QWidget* under = childAt(inWindow);
  if (!under || under == link) return;
  QMouseEvent moved(event->type(), under->mapFrom(this, inWindow), event->scenePosition(),
                    event->globalPosition(), event->button(), event->buttons(), event->modifiers(),
                    event->pointingDevice());
  QCoreApplication::sendEvent(under, &moved);
}

void AboutBox::FormCreate() {
  toolkit::SetCursorId(LabelMiWeb, kPointingCursor);
  LabelMiWeb->SetCaption(QString::fromUtf8(AuthorWebAddress));
  toolkit::SetCursorId(LabelCorreo, kPointingCursor);
  LabelCorreo->SetCaption(QString::fromUtf8(AuthorMailAddress));
  // Each link is named by its address; its description is where it leads.
  LabelMiWeb->setAccessibleDescription(LabelMiWeb->Caption());
  LabelCorreo->setAccessibleDescription(QStringLiteral("mailto:") + LabelCorreo->Caption());
  LabelVer->SetCaption(kVersion);
  toolkit::SetCursorId(Boton, kPointingCursor);
  SavedLinkColor = toolkit::ToBgr(LabelMiWeb->FontColor());
  PressedLinkColor = kPurple;
}

void AboutBox::FormShow() { playCue_(game::cue::kAcerca); }

void AboutBox::FormKeyPress(char) { close(); }

void AboutBox::BotonClick() { close(); }

// Moves the first character to the end: the text scrolls one character to the
// left per tick and comes round again after the gap.
void AboutBox::Timer1Timer() {
  const QString caption = Marquesina->Caption();
  if (caption.isEmpty()) return;
  Marquesina->SetCaption(caption.mid(1) + caption.front());
}

int AboutBox::MarqueeInterval() const { return Timer1->Interval(); }

void AboutBox::CatchUpMarquee(qint64 ticks) {
  const QString caption = Marquesina->Caption();
  if (caption.isEmpty() || ticks < 1) return;
  const auto n = static_cast<qsizetype>(ticks % caption.size());
  Marquesina->SetCaption(caption.mid(n) + caption.left(n));
}

void AboutBox::BotonMouseMove() { Boton->SetPicture(ImgCon->Picture()); }

void AboutBox::PanelBotonMouseMove() { Boton->SetPicture(ImgSin->Picture()); }

// Strictly inside (column 0 and row 0 count as outside) the link lights up and
// takes the capture, so that it also hears the move that takes the pointer out.
void AboutBox::LabelMiWebMouseMove(Label* sender, QPoint pos) {
  const bool inside =
      pos.x() > 0 && pos.x() < sender->width() && pos.y() > 0 && pos.y() < sender->height();
  if (inside) {
    if (QWidget::mouseGrabber() != sender) sender->grabMouse();
    sender->SetFontColor(Bgr(kWhite));
  } else {
    if (QWidget* holder = QWidget::mouseGrabber(); holder && isAncestorOf(holder))
      holder->releaseMouse();
    sender->SetFontColor(Bgr(kRed));
  }
}

// Both act on the web link, whichever link was pressed.
void AboutBox::LabelMiWebMouseDown(Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  SavedLinkColor = toolkit::ToBgr(LabelMiWeb->FontColor());
  LabelMiWeb->SetFontColor(Bgr(PressedLinkColor));
}

void AboutBox::LabelMiWebMouseUp(Qt::MouseButton button) {
  if (button != Qt::LeftButton) return;
  LabelMiWeb->SetFontColor(Bgr(SavedLinkColor));
}

void AboutBox::LabelMiWebClick() {
  playCue_(kCueSi);
  QDesktopServices::openUrl(QUrl(LabelMiWeb->Caption()));
}

void AboutBox::LabelCorreoClick(Label* sender) {
  playCue_(kCueSi);
  // QUrl keeps the scheme in lower case, so the desktop's mailto handler takes it.
  QDesktopServices::openUrl(
      QUrl(QStringLiteral("Mailto:") + sender->Caption() + QStringLiteral("?Subject=Pasitel")));
  sender->SetFontColor(Bgr(kRed));
}

// Ctrl held with the right button down, whichever button's press this is: the
// marquee shows the hidden message and the whole program stands still for 3 s.
void AboutBox::MarquesinaMouseDown(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  if (!(modifiers & Qt::ControlModifier) || !(buttons & Qt::RightButton)) return;
  const QString before = Marquesina->Caption();
  Marquesina->SetCaption(kHiddenMessage);
  Marquesina->repaint();  // on the screen before the wait, not after it
  sleep_(kHiddenMessageMs);
  Marquesina->SetCaption(before);
}

void AboutBox::Image2Click() { playCue_(kCueNo); }

void AboutBox::showEvent(QShowEvent* event) {
  // Kept above the main window while it is open.
  toolkit::Form* main = toolkit::MainForm();
  if (main && main != this && windowHandle() && main->windowHandle())
    windowHandle()->setTransientParent(main->windowHandle());
  Form::showEvent(event);
}

void AboutBox::hideEvent(QHideEvent* event) {
  // A hidden window must not keep the pointer to itself.
  if (QWidget* holder = QWidget::mouseGrabber(); holder && isAncestorOf(holder))
    holder->releaseMouse();
  Form::hideEvent(event);
}

}  // namespace calculo
