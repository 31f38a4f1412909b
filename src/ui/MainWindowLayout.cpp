// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's layout: every control with its parent, place, colours,
// font, caption, hint and first visibility, in creation order.

#include <QPainter>
#include <cstdint>

#include "Narrator.h"
#include "MainWindow.h"
#include "game/Geometry.h"
#include "toolkit/Accessible.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Colors.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/Fonts.h"
#include "toolkit/Hint.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Pictures.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"

namespace calculo {

namespace {

using toolkit::BevelCut;
using toolkit::Bgr;
using toolkit::MakeFont;
using toolkit::SetBounds;

using namespace toolkit::bgr;

// The one typeface shared by every captioned control below, at the sizes each MakeFont call gives.
const QString kComic = QStringLiteral("Comic Sans MS");

// PaintBox1 is laid out at exactly this client size, and Label8 spans the full width so that
// centring puts its text mid-window.
constexpr int kClientWidth = 597;
constexpr int kClientHeight = 481;
// The playfield is as wide as five columns and its frame.
constexpr int kPlayfieldWidth = 577;
// The water sits inside the playfield's frame on both sides; with a frame of 2 px this gives 577 -
// 4 = 573.
constexpr int kWaterWidth = kPlayfieldWidth - 2 * game::kPlayfieldFrame;
// The surface strip Panel3 takes this many pixels at the top of the water, and the body Panel2
// takes what is left below it.
constexpr int kWaveStripPanelHeight = 17;

// Creates each control under its parent and gives it an object name that matches the field it is
// stored in, so it can be found by name.
template <class T>
T* Make(QWidget* parent, const char* name) {
  auto* control = new T(parent);
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// Auto lets a label grow or shrink to its caption; Fixed keeps the width and height given in its
// bounds.
enum class Size { Auto, Fixed };

// A label sized to its text is placed by its top-left corner; the size in
// `bounds` is only where it starts from.
toolkit::Label* MakeLabel(QWidget* parent, const char* name, const QRect& bounds, Size size,
                          const QString& caption, const QFont& font, std::uint32_t colour) {
  // The caption is set last, after the auto-size flag, font and bounds, so the text is set on a
  // label that already has its final font and corner.
  auto* label = Make<toolkit::Label>(parent, name);
  label->SetAutoSize(size == Size::Auto);
  label->setFont(font);
  label->SetFontColor(Bgr(colour));
  SetBounds(label, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  label->SetCaption(caption);
  return label;
}

toolkit::Image* MakeImage(QWidget* parent, const char* name, const QRect& bounds,
                          const QString& picture) {
  auto* image = Make<toolkit::Image>(parent, name);
  SetBounds(image, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  // The picture is decoded here, at creation. imgCheck and ImgJuegoTerminado get only a file name
  // instead.
  image->SetPicture(toolkit::LoadPicture(picture));
  return image;
}

toolkit::Panel* MakePanel(QWidget* parent, const char* name, const QRect& bounds) {
  auto* panel = Make<toolkit::Panel>(parent, name);
  // Helper panels have no bevels. PanelJuego and Panel1 are built by hand because they need a
  // raised outer and a lowered inner bevel of width 1.
  panel->SetBevels(BevelCut::None, BevelCut::None);
  SetBounds(panel, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  return panel;
}

toolkit::BitBtn* MakeButton(QWidget* parent, const char* name, const QRect& bounds,
                            const QString& caption) {
  auto* button = Make<toolkit::BitBtn>(parent, name);
  SetBounds(button, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  button->SetCaption(caption);
  return button;
}

toolkit::SpeedButton* MakeSpeedButton(QWidget* parent, const char* name, const QRect& bounds,
                                      const QString& glyph, const QString& hint) {
  auto* button = Make<toolkit::SpeedButton>(parent, name);
  SetBounds(button, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  button->SetGlyphFile(glyph);  // hidden until a game starts
  // Both speed buttons are given group index 1, so they belong to the same group.
  button->SetGroupIndex(1);
  // A hint is switched on per button, because BuildWindow turns hints off for the window itself.
  toolkit::SetHint(button, hint);
  toolkit::SetShowHint(button, true);
  button->hide();
  return button;
}

toolkit::RadioGroup* MakeRadioGroup(QWidget* parent, const char* name, const QRect& bounds,
                                    const QString& caption, const QStringList& items,
                                    int selected) {
  auto* group = Make<toolkit::RadioGroup>(parent, name);
  SetBounds(group, bounds.left(), bounds.top(), bounds.width(), bounds.height());
  group->SetCaption(caption);
  group->SetItems(items);
  // There is one column per item, so every choice sits in a single row: 5 for Cuenta, 3 for
  // Modalidad and 4 for Max.
  group->SetColumns(int(items.size()));
  group->SetItemIndex(selected);
  return group;
}

}  // namespace

// The cue callback is moved into playCue_ before the body runs, so it is already stored while the
// layout is built and FormCreate runs.
MainWindow::MainWindow(CueSink playCue, QWidget* parent)
    : Form(parent), playCue_(std::move(playCue)) {
  // FormCreate runs only after every control field has been filled, so it can use any of them.
  BuildLayout();
  FormCreate();
}

void MainWindow::BuildLayout() {
  // The order is required: BuildPlayfield fills PanelJuego and BuildControlPanel fills Panel1, and
  // both panels are created in BuildBackground.
  BuildWindow();
  BuildBackground();
  BuildPlayfield();
  BuildControlPanel();
  BuildTimers();
}

void MainWindow::BuildWindow() {
  // The form's object name differs from its class name and is set explicitly here.
  setObjectName(QStringLiteral("FJuegoAgua"));
  SetCaption(QStringLiteral("Entrena tu mente con Numerilla: Cálculo mental."));
  SetClientSize(kClientWidth, kClientHeight);
  // The default font, MS Sans Serif of 11 pixels, is every Form's.
  SetKeyPreview(true);
  // Only the four controls that say so show a hint; the window itself does not.
  toolkit::SetShowHint(this, false);
}

void MainWindow::BuildBackground() {
  PaintBox1 = Make<toolkit::PaintBox>(this, "PaintBox1");
  // The initial bounds cover the client area, and client alignment then keeps the paint box
  // filling the window when it resizes.
  SetBounds(PaintBox1, 0, 0, kClientWidth, kClientHeight);
  toolkit::SetAlign(PaintBox1, toolkit::Align::Client);
  // Painting is forwarded to PaintBox1Paint with the paint box's own painter.
  PaintBox1->OnPaint = [this](QPainter& canvas) { PaintBox1Paint(canvas); };

  // Label8 is 25 px tall at y 64, so it ends at 89, just above the playfield, which starts at 92.
  Label8 =
      MakeLabel(this, "Label8", QRect(0, 64, kClientWidth, 25), Size::Fixed,
                QStringLiteral("Escribe el resultado de cada operación antes de que llegue abajo"),
                MakeFont(kComic, -19), kNavy);
  Label8->SetAlignment(toolkit::TextAlign::Center);
  // The label is transparent so the background painted by PaintBox1 shows around the text.
  Label8->SetTransparent(true);

  // ImageMarmol is created before PanelJuego, which therefore stacks above it and covers it.
  ImageMarmol =
      MakeImage(this, "ImageMarmol", QRect(16, 312, 41, 33), QStringLiteral("marmol.png"));

  ImgCabecera =
      MakeImage(this, "ImgCabecera", QRect(64, 8, 481, 59), QStringLiteral("cabecera.png"));
  // Stretching scales the banner picture to the 481×59 bounds.
  ImgCabecera->SetStretch(true);
  // Together with the link role, the hint and the help cursor mark the banner as something to
  // click.
  toolkit::SetAccessibleRole(ImgCabecera, QAccessible::Link);
  toolkit::SetHint(ImgCabecera, QStringLiteral("Visita nuestro sitio WEB"));
  toolkit::SetShowHint(ImgCabecera, true);
  toolkit::SetCursorId(ImgCabecera, toolkit::Cursors::kHelp);

  // PanelJuego's height comes from the game geometry, so the layout and the falling logic agree on
  // where the water line is.
  PanelJuego = Make<toolkit::Panel>(this, "PanelJuego");
  PanelJuego->SetColor(Bgr(kAqua));
  PanelJuego->SetBevels(BevelCut::Raised, BevelCut::Lowered, 1);
  SetBounds(PanelJuego, 8, 92, kPlayfieldWidth, game::kPlayfieldHeight);

  Panel1 = Make<toolkit::Panel>(this, "Panel1");
  Panel1->SetColor(Bgr(kSilver));
  Panel1->SetBevels(BevelCut::Raised, BevelCut::Lowered, 1);
  // Panel1 spans from 384 to 384 + 94 = 478, which leaves 3 px of the 481 px client area below it.
  SetBounds(Panel1, 8, 384, kPlayfieldWidth, 94);
}

void MainWindow::BuildPlayfield() {
  // The loop's index k is zero-based and fills Label(k+1), whereas the Narrator numbers columns
  // from 1 to 5.
  toolkit::Label** columns[game::kColumnCount]{&Label1, &Label2, &Label3, &Label4, &Label5};
  const char* names[game::kColumnCount]{"Label1", "Label2", "Label3", "Label4", "Label5"};
  for (int k = 0; k < game::kColumnCount; ++k) {
    const QRect bounds(game::kLabelLefts[std::size_t(k)], game::kLayoutLabelTop, game::kLabelWidth,
                       game::kLabelHeight);
    // The placeholder caption is returned unchanged by SpokenOperation: scanning "xxxxxx" finds
    // the sign 'x' at index 1, and the left part "x" is not made of digits.
    auto* label = MakeLabel(PanelJuego, names[k], bounds, Size::Fixed, QStringLiteral("xxxxxx"),
                            MakeFont(kComic, -32, toolkit::kBold), kBlue);
    label->SetAlignment(toolkit::TextAlign::Center);
    label->SetTransparent(true);
    // A new operation is there to be read, not announced: the counters tell
    // of hits and losses.
    label->SetSpeech(SpokenOperation);
    label->SetQuiet(true);
    *columns[k] = label;
  }
  // Hidden, as the check marks made from it are until a hit: the picture is
  // decoded when one first shows.
  imgCheck = Make<toolkit::Image>(PanelJuego, "imgCheck");
  // The 100×100 size is only where it starts; auto-size replaces it with the picture's own size.
  SetBounds(imgCheck, 32, 40, 100, 100);
  imgCheck->SetPictureFile(QStringLiteral("check.png"));
  imgCheck->SetAutoSize(true);
  imgCheck->hide();
  // The water is built last, so PanelAgua comes after the five labels and imgCheck among
  // PanelJuego's children.
  BuildWater();
}

void MainWindow::BuildWater() {
  // The water starts at the layout height, and its top is computed from that height by
  // game::WaterTop.
  PanelAgua = MakePanel(PanelJuego, "PanelAgua",
                        QRect(game::kPlayfieldFrame, game::WaterTop(game::kLayoutWaterHeight),
                              kWaterWidth, game::kLayoutWaterHeight));
  PanelAgua->SetColor(Bgr(kWhite));
  // Bottom alignment keeps the water against the bottom of the playfield as its height changes.
  toolkit::SetAlign(PanelAgua, toolkit::Align::Bottom);
  PanelAgua->setAccessibleName(QStringLiteral("Agua"));

  // The body starts below the strip; for example, a 100 px water gives an 83 px body at y 17.
  // Client alignment then keeps it filling whatever the strip leaves.
  Panel2 = MakePanel(PanelAgua, "Panel2",
                     QRect(0, kWaveStripPanelHeight, kWaterWidth,
                           game::kLayoutWaterHeight - kWaveStripPanelHeight));
  Panel2->SetColor(Bgr(kBlue));
  toolkit::SetAlign(Panel2, toolkit::Align::Client);
  Panel3 = MakePanel(PanelAgua, "Panel3", QRect(0, 0, kWaterWidth, kWaveStripPanelHeight));
  Panel3->SetColor(Bgr(kBlue));
  toolkit::SetAlign(Panel3, toolkit::Align::Top);
  // The water's body and surface are its look, not parts of their own.
  toolkit::SetLeftOut(Panel2, true);
  toolkit::SetLeftOut(Panel3, true);

  // Centred across the water; decoded when the game is first over.
  ImgJuegoTerminado = Make<toolkit::Image>(Panel2, "ImgJuegoTerminado");
  // The centre of these bounds is 212 + 150 / 2 = 287, about half the water's width.
  SetBounds(ImgJuegoTerminado, 212, 101, 150, 60);
  ImgJuegoTerminado->SetPictureFile(QStringLiteral("juegoterminado.png"));
  ImgJuegoTerminado->SetAutoSize(true);
  ImgJuegoTerminado->hide();
  // Said the moment it shows, as a notification is.
  ImgJuegoTerminado->setAccessibleName(QStringLiteral("Juego terminado"));
  toolkit::SetAccessibleRole(ImgJuegoTerminado, QAccessible::Notification);
  // Wider than its panel and starting 25 px to its left, so it can swing.
  imgcenefa = MakeImage(Panel3, "imgcenefa", QRect(-25, 0, 600, game::kWaveStripHeight),
                        QStringLiteral("cenefa.png"));
  // Auto-size replaces the 600 px width and the strip height with those of cenefa.png.
  imgcenefa->SetAutoSize(true);
}

void MainWindow::BuildControlPanel() {
  const QFont counterFont = MakeFont(kComic, -16, toolkit::kBold);
  // The counters sit just after their captions: Label6 ends at 160 + 142 = 302, so LabelPuntos
  // starts at 304; Label7 ends at 400 + 144 = 544, where LabelErrores starts.
  LabelPuntos = MakeLabel(Panel1, "LabelPuntos", QRect(304, 4, 10, 23), Size::Auto,
                          QStringLiteral("0"), counterFont, kNavy);
  // The counters are transparent, unlike their captions.
  LabelPuntos->SetTransparent(true);
  LabelErrores = MakeLabel(Panel1, "LabelErrores", QRect(544, 4, 10, 23), Size::Auto,
                           QStringLiteral("0"), counterFont, kRed);
  LabelErrores->SetTransparent(true);
  const QFont captionFont = MakeFont(kComic, -12, toolkit::kBold);
  // On the panel's colour.
  Label6 = MakeLabel(Panel1, "Label6", QRect(160, 8, 142, 16), Size::Auto,
                     QStringLiteral("Nº de cuentas escritas:"), captionFont, kNavy);
  Label7 = MakeLabel(Panel1, "Label7", QRect(400, 8, 144, 16), Size::Auto,
                     QStringLiteral("Nº de cuentas perdidas:"), captionFont, kRed);
  // Each counter is read with its caption: "Nº de cuentas escritas: 3".
  LabelPuntos->SetCaptionLabel(Label6);
  LabelErrores->SetCaptionLabel(Label7);

  // Both speed buttons share the y 56 row with BitBtnAcerca, and both start hidden.
  SpeedBtnPausa = MakeSpeedButton(Panel1, "SpeedBtnPausa", QRect(80, 56, 49, 33),
                                  QStringLiteral("pausa.png"), QStringLiteral("Pausa"));
  SpeedBtnPlay = MakeSpeedButton(Panel1, "SpeedBtnPlay", QRect(16, 56, 49, 33),
                                 QStringLiteral("play.png"), QStringLiteral("Play"));

  // BtnComenzar and BtnTerminar share the same bounds; BtnTerminar starts hidden, so only
  // BtnComenzar shows at first.
  BtnComenzar =
      MakeButton(Panel1, "BtnComenzar", QRect(8, 16, 129, 33), QStringLiteral("Comenzar (ENTER)"));
  BtnComenzar->setFont(MakeFont(kComic, -12));
  BtnComenzar->SetFontColor(Bgr(kNavy));
  // Being the default button ties BtnComenzar to ENTER; BtnTerminar, as the cancel button, is tied
  // to ESC.
  BtnComenzar->SetDefault(true);

  BtnTerminar =
      MakeButton(Panel1, "BtnTerminar", QRect(8, 16, 129, 33), QStringLiteral("Terminar partida"));
  BtnTerminar->setFont(MakeFont(kComic, -13));
  BtnTerminar->SetFontColor(Bgr(kNavy));
  BtnTerminar->SetCancel(true);
  BtnTerminar->hide();

  // Takes the colour of Panel1, as do the groups inside it.
  PanelConLetras = MakePanel(Panel1, "PanelConLetras", QRect(160, 24, 410, 65));
  // BuildSettings needs PanelConLetras to exist, so it is called only after the panel is created.
  BuildSettings();

  BitBtnAcerca =
      MakeButton(Panel1, "BitBtnAcerca", QRect(8, 56, 129, 33), QStringLiteral("Acerca de..."));
  // Unlike the picture-file controls, this glyph is decoded at once.
  BitBtnAcerca->SetGlyph(toolkit::LoadPicture(QStringLiteral("casa.png")));
  BitBtnAcerca->SetSpacing(12);
  toolkit::SetHint(BitBtnAcerca, QStringLiteral("Autor, web..."));
  toolkit::SetShowHint(BitBtnAcerca, true);
}

void MainWindow::BuildSettings() {
  RadioGroupCuenta = MakeRadioGroup(
      PanelConLetras, "RadioGroupCuenta", QRect(0, 32, 233, 33), QStringLiteral("Cuentas "),
      {QStringLiteral("Todo"), QStringLiteral("Sum."), QStringLiteral("Rest."),
       QStringLiteral("Mult."), QStringLiteral("Div.")},
      0);
  RadioGroupModalidad = MakeRadioGroup(
      PanelConLetras, "RadioGroupModalidad", QRect(0, 0, 233, 33),
      QStringLiteral("Niveles del juego "),
      {QStringLiteral("Novato"), QStringLiteral("Normal"), QStringLiteral("Experto")}, 1);
  // Each item is the number itself as text.
  RadioGroupMax = MakeRadioGroup(
      PanelConLetras, "RadioGroupMax", QRect(240, 32, 169, 33),
      QStringLiteral("Valores máximos (operandos)"),
      {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")}, 0);
}

void MainWindow::BuildTimers() {
  // A single table of field, name and interval builds all seven timers the same way.
  struct TimerDef {
    toolkit::Timer** field;
    const char* name;
    int intervalMs;
  };
  // The intervals, in milliseconds, differ from one column timer to the next, and TimerAgua is the
  // fastest at 50 ms.
  const TimerDef timers[]{
      {&Timer1, "Timer1", 350},         {&Timer2, "Timer2", 300}, {&Timer3, "Timer3", 360},
      {&Timer4, "Timer4", 330},         {&Timer5, "Timer5", 350}, {&TimerAgua, "TimerAgua", 50},
      {&TimerCheck, "TimerCheck", 500},
  };
  // Each timer is created with the window as its parent and named after its field.
  for (const TimerDef& t : timers) {
    *t.field = new toolkit::Timer(this, t.intervalMs);
    (*t.field)->setObjectName(QString::fromLatin1(t.name));
  }
}

// Only the height changes; the left edge, top and width are passed back exactly as they are.
void MainWindow::SetWaterHeight(int height) {
  SetBounds(PanelAgua, toolkit::Left(PanelAgua), toolkit::Top(PanelAgua), PanelAgua->width(),
            height);
}

// Returns the panel's current height, as SetWaterHeight last left it.
int MainWindow::WaterHeight() const { return PanelAgua->height(); }

}  // namespace calculo
