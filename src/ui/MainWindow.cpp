// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's behaviour: every click, tick and typed character runs one
// step of the rules of play, and then the controls are made to show the game's
// state. The game itself lives in game::Playfield; nothing here keeps a second
// copy of it.

#include "MainWindow.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QPainter>
#include <QUrl>

#include "BalloonHintSettings.h"
#include "game/Cues.h"
#include "game/Geometry.h"
#include "toolkit/Announce.h"
#include "toolkit/BitBtn.h"
#include "toolkit/Control.h"
#include "toolkit/Cursors.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/Pictures.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/SpeedButton.h"
#include "toolkit/Timer.h"
#include "toolkit/hints/HintApplication.h"

namespace calculo {

namespace {

// The fingertip of the pointing hand.
constexpr QPoint kPointingHotSpot{6, 0};

// The wave strip swings between these lefts.
constexpr int kWaveLeftmost = -25;
constexpr int kWaveRightmost = 0;

void SetVisible(QWidget* control, bool visible) {
  if (control->isVisibleTo(control->parentWidget()) != visible) control->setVisible(visible);
}

void Move(QWidget* control, int left, int top) {
  if (toolkit::Left(control) != left || toolkit::Top(control) != top)
    toolkit::SetBounds(control, left, top, control->width(), control->height());
}

}  // namespace

// Runs one step of the game; then the controls show its state, and a
// listening screen reader is told what changed.
template <class Verb>
void MainWindow::Step(Verb verb) {
  const game::State before = game_.CurrentState();
  verb();
  Mirror();
  if (toolkit::Announcing()) toolkit::Announce(this, narrator_.Step(before, game_, SpeechClock()));
}

void MainWindow::FormCreate() {
  toolkit::Cursors::Register(kPointingCursor, toolkit::LoadPicture(QStringLiteral("apuntando.png")),
                             kPointingHotSpot);
  // The balloon hints find their settings among the main window's components.
  toolkit::HintApplication::Instance().SetMainWindow(this);
  HintSettings = new BalloonHintSettings(this);
  for (QWidget* control : std::initializer_list<QWidget*>{BtnComenzar, BtnTerminar, BitBtnAcerca,
                                                          SpeedBtnPausa, SpeedBtnPlay, ImgCabecera})
    toolkit::SetCursorId(control, kPointingCursor);
  for (int k = 1; k <= game::kColumnCount; ++k) {
    auto* check = new toolkit::Image(PanelJuego);
    check->setObjectName(QStringLiteral("CheckImage%1").arg(k));
    check->SetPictureFile(imgCheck->PictureFile());
    check->resize(imgCheck->size());
    check->hide();
    CheckImages.at(std::size_t(k - 1)) = check;
  }
  ConnectHandlers();
}

void MainWindow::ConnectHandlers() {
  connect(BtnComenzar, &toolkit::BitBtn::clicked, this, [this] { BtnComenzarClick(); });
  connect(BtnTerminar, &toolkit::BitBtn::clicked, this, [this] { ButtonTerminarClick(); });
  connect(SpeedBtnPausa, &toolkit::SpeedButton::clicked, this, [this] { SpeedBtnPausaClick(); });
  connect(SpeedBtnPlay, &toolkit::SpeedButton::clicked, this, [this] { SpeedBtnPlayClick(); });
  connect(BitBtnAcerca, &toolkit::BitBtn::clicked, this, [this] { BitBtnAcercaClick(); });
  connect(ImgCabecera, &toolkit::Image::clicked, this, [this] { ImgCabeceraClick(); });
  toolkit::Timer* columns[] = {Timer1, Timer2, Timer3, Timer4, Timer5};
  for (int k = 1; k <= game::kColumnCount; ++k)
    columns[k - 1]->OnTimer = [this, k] { ColumnTimer(k); };
  TimerAgua->OnTimer = [this] { TimerAguaTimer(); };
  TimerCheck->OnTimer = [this] { TimerCheckTimer(); };
}

// --- Handlers ---------------------------------------------------------------

void MainWindow::FormShow() {
  game_.Reset();
  Mirror();
}

void MainWindow::FormKeyPress(char key) {
  Step([&] { game_.Type(static_cast<unsigned char>(key)); });
}

// A screen reader stops speaking at every key: the narrator says again
// whatever that cut off.
void MainWindow::FormKeyArrived(const QKeyEvent&) {
  if (toolkit::Announcing()) narrator_.KeyPressed(SpeechClock());
}

// For a player without a mouse: the keys act as clicks on the buttons would,
// cue and all, while the buttons are there to click. The Pause key and the
// play/pause key pause a game that falls and resume one that waits; a
// keyboard's play/pause key comes as "play", so play toggles too.
bool MainWindow::FormKeyDown(const QKeyEvent& key) {
  toolkit::SpeedButton* button = nullptr;
  switch (key.key()) {
    case Qt::Key_F2:
      // For a player who cannot see the playfield: where things stand.
      if (!key.isAutoRepeat() && toolkit::Announcing())
        toolkit::Announce(this, narrator_.Falling(game_, SpeechClock()));
      return true;
    case Qt::Key_Pause:
    case Qt::Key_MediaTogglePlayPause:
    case Qt::Key_MediaPlay:
      button = game_.CurrentState() == game::State::Playing ? SpeedBtnPausa : SpeedBtnPlay;
      break;
    case Qt::Key_MediaPause:
      button = SpeedBtnPausa;
      break;
    default:
      return false;
  }
  // A held key repeats; one press is one click.
  if (!key.isAutoRepeat() && button->isVisible()) button->Click();
  return true;
}

// The marble background: whole tiles from the top-left corner, rows first;
// the last row and column are clipped by the paint box.
void MainWindow::PaintBox1Paint(QPainter& canvas) const {
  const QPixmap& tile = ImageMarmol->Picture();
  const int w = ImageMarmol->PictureWidth();
  const int h = ImageMarmol->PictureHeight();
  if (w <= 0 || h <= 0) return;
  for (int y = 0; y < PaintBox1->height(); y += h)
    for (int x = 0; x < PaintBox1->width(); x += w) canvas.drawPixmap(x, y, tile);
}

void MainWindow::BtnComenzarClick() {
  Step([&] { game_.Start(); });
}

void MainWindow::ButtonTerminarClick() {
  Step([&] { game_.Finish(); });
}

void MainWindow::SpeedBtnPausaClick() {
  Step([&] { game_.Pause(); });
}

void MainWindow::SpeedBtnPlayClick() {
  Step([&] { game_.Resume(); });
}

void MainWindow::BitBtnAcercaClick() {
  PlayCue(game::cue::kAcerca);
  toolkit::Form* about = aboutBox_ ? aboutBox_() : nullptr;
  if (about != nullptr) about->ShowModal();
}

// The desktop opens the address on its own; whatever it does is not our
// concern, and the game never waits for it.
void MainWindow::ImgCabeceraClick() {
  PlayCue(game::cue::kSonidoSi);
  QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerWebAddress)));
}

void MainWindow::ColumnTimer(int k) {
  Step([&] { game_.ColumnTick(k); });
}

// The wave swings 13 ticks to the right and 13 back, between -25 and +1.
void MainWindow::TimerAguaTimer() {
  const int left = toolkit::Left(imgcenefa);
  if (left >= kWaveRightmost) WaveStep = -2;
  if (left <= kWaveLeftmost) WaveStep = 2;
  Move(imgcenefa, left + WaveStep, toolkit::Top(imgcenefa));
}

void MainWindow::TimerCheckTimer() {
  game_.HideChecks();
  Mirror();
}

// --- The settings, read afresh at each use ---------------------------------

game::OperationKind MainWindow::OperationKind() {
  return static_cast<game::OperationKind>(RadioGroupCuenta->ItemIndex());
}

int MainWindow::MaxOperand() {
  const QStringList items = RadioGroupMax->Items();
  const int index = RadioGroupMax->ItemIndex();
  return index >= 0 && index < items.size() ? items[index].toInt() : 0;
}

game::Level MainWindow::Level() {
  return static_cast<game::Level>(RadioGroupModalidad->ItemIndex());
}

void MainWindow::PlayCue(std::string_view name) {
  if (playCue_) playCue_(name);
}

// What befell a column is kept only for a screen reader to say.
void MainWindow::ColumnSolved(int k, std::string_view operation) {
  if (toolkit::Announcing()) narrator_.Solved(k, operation);
}

void MainWindow::ColumnLost(int k, std::string_view operation) {
  if (toolkit::Announcing()) narrator_.Lost(k, operation);
}

// --- Mirroring ----------------------------------------------------------------

void MainWindow::Mirror() {
  MirrorColumns();
  MirrorControls();
}

toolkit::Label* MainWindow::ColumnLabel(int k) const {
  const std::array<toolkit::Label*, game::kColumnCount> labels{Label1, Label2, Label3, Label4,
                                                               Label5};
  return labels.at(std::size_t(k - 1));
}

void MainWindow::MirrorColumns() {
  for (int k = 1; k <= game::kColumnCount; ++k) {
    const game::Column& column = game_.Column(k);
    toolkit::Label* label = ColumnLabel(k);
    label->SetCaption(QString::fromLatin1(column.operation));
    label->SetTag(column.answer);
    Move(label, toolkit::Left(label), column.top);

    toolkit::Image* check = CheckImage(k);
    if (column.check.visible) Move(check, column.check.left, column.check.top);
    SetVisible(check, column.check.visible);
  }
}

void MainWindow::MirrorControls() {
  if (WaterHeight() != game_.WaterHeight()) SetWaterHeight(game_.WaterHeight());
  LabelPuntos->SetCaption(QString::number(game_.Solved()));
  LabelErrores->SetCaption(QString::number(game_.Lost()));
  const game::State state = game_.CurrentState();
  SetVisible(ImgJuegoTerminado, state == game::State::Over);
  // Game over hands the settings back enabled, whatever became of them.
  if (state == game::State::Over) PanelConLetras->setEnabled(true);

  // During a game the settings, "Comenzar" and "Acerca de..." give way to
  // "Terminar partida" and the speed buttons.
  const bool inGame = game_.InGame();
  SetVisible(PanelConLetras, !inGame);
  SetVisible(BtnComenzar, !inGame);
  SetVisible(BtnTerminar, inGame);
  SetVisible(BitBtnAcerca, !inGame);
  SetVisible(SpeedBtnPausa, inGame);
  SetVisible(SpeedBtnPlay, inGame);
  // The down button says whether the game falls or waits; outside a game the
  // hidden pair keeps the one it had, and none is down before the first game.
  if (state == game::State::Playing) SpeedBtnPlay->SetDown(true);
  if (state == game::State::Paused) SpeedBtnPausa->SetDown(true);

  for (toolkit::Timer* timer : {Timer1, Timer2, Timer3, Timer4, Timer5})
    timer->SetEnabled(game_.ColumnTimersRun());
  TimerCheck->SetEnabled(game_.CheckTimerRuns());
  TimerAgua->SetEnabled(game_.WaveTimerRuns());
}

}  // namespace calculo
