// SPDX-License-Identifier: GPL-3.0-or-later

#include "BalloonHint.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPolygon>
#include <QScreen>

#include "toolkit/Platform.h"
#include "toolkit/hints/HintApplication.h"
#include "toolkit/hints/HintControls.h"

namespace calculo {
namespace {

toolkit::HintApplication& App() { return toolkit::HintApplication::Instance(); }

BalloonHint::ScreenCapture& CaptureFunction() {
  static BalloonHint::ScreenCapture capture;
  return capture;
}

QPixmap CaptureScreen(QScreen* screen, const QRect& area) {
  if (CaptureFunction()) return CaptureFunction()(screen, area);
  return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
}

// What a balloon is drawn with: the settings found at activation, or the settings'
// defaults when the main window owns none.
struct TBalloonLook {
  QColor body;
  QColor shadow;
  BalloonFont font;
};

TBalloonLook LookOf(const BalloonHintSettings* settings) {
  if (settings == nullptr)
    return {ColorFromTColor(BalloonHintSettings::kDefaultHintColor),
            ColorFromTColor(BalloonHintSettings::kDefaultHintShadowColor), DefaultHintFont()};
  return {ColorFromTColor(settings->HintColor()), ColorFromTColor(settings->HintShadowColor()),
          settings->HintFont()};
}

// The balloon's parts in window coordinates, for a window of W x H. Body and shadow
// run up to (not including) their bottom edge given here; the sweeps are inclusive
// QRects and may reach one pixel past the window, where nothing is drawn.
struct TBalloonShape {
  int W, H;
  bool up;
  QPoint P1, P2, P3;      // the tail's base ends and its tip
  QPolygon tailShadow;    // up directions only
  QRect tailShadowSweep;  // inclusive ranges

  int BodyTop() const { return up ? 0 : 15; }
  int BodyBottom() const { return up ? H - 14 : H - 8; }
  QRect TextRect() const { return QRect(QPoint(8, up ? 3 : 18), QPoint(W - 1, H - 1)); }
  QRectF ShadowRegion() const {
    const int top = up ? 8 : 23;
    const int bottom = up ? H - 9 : H - 2;
    return QRectF(10, top, W - 10, bottom - top);
  }
  QRect RightStrip() const {
    return up ? QRect(QPoint(W - 14, 8), QPoint(W, H - 14))
              : QRect(QPoint(W - 14, 23), QPoint(W, H - 8));
  }
  QRect BottomStrip() const {
    return up ? QRect(QPoint(10, H - 14), QPoint(W, H - 9))
              : QRect(QPoint(10, H - 8), QPoint(W, H - 2));
  }
};

TBalloonShape ShapeOf(THintDirection d, int W, int H) {
  TBalloonShape s{W, H, IsUpDirection(d), {}, {}, {}, {}, {}};
  switch (d) {
    case hdUpRight:
      s.P1 = {10, H - 15}, s.P2 = {20, H - 15}, s.P3 = {0, H};
      s.tailShadow << QPoint(12, H - 15) << QPoint(25, H - 15) << QPoint(12, H);
      s.tailShadowSweep = QRect(QPoint(12, H - 15), QPoint(25, H));
      break;
    case hdUpLeft:
      s.P1 = {W - 26, H - 15}, s.P2 = {W - 16, H - 15}, s.P3 = {W - 6, H};
      s.tailShadow << QPoint(W - 33, H - 15) << QPoint(W - 11, H - 15) << QPoint(W - 6, H);
      s.tailShadowSweep = QRect(QPoint(W - 33, H - 15), QPoint(W - 11, H));
      break;
    case hdDownRight:
      s.P1 = {10, 15}, s.P2 = {20, 15}, s.P3 = {0, 0};
      break;
    case hdDownLeft:
      s.P1 = {W - 26, 15}, s.P2 = {W - 16, 15}, s.P3 = {W - 6, 0};
      break;
  }
  return s;
}

// The dithered shadow: every pixel of `sweep` (inclusive) whose coordinates are both
// even or both odd and whose centre lies in `region` takes the shadow colour; the
// others keep the capture.
void Dither(QImage& image, const QPainterPath& region, const QRect& sweep, const QColor& color) {
  const QRect clipped = sweep.intersected(image.rect());
  const QRgb rgb = color.rgba();
  for (int x = clipped.left(); x <= clipped.right(); ++x)
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
      if (((x ^ y) & 1) == 0 && region.contains(QPointF(x + 0.5, y + 0.5)))
        image.setPixel(x, y, rgb);
}

void DrawShadow(QImage& image, const TBalloonShape& s, const QColor& color) {
  QPainterPath body;
  body.addRoundedRect(s.ShadowRegion(), 4, 4);
  Dither(image, body, s.RightStrip(), color);
  Dither(image, body, s.BottomStrip(), color);
  if (!s.up) return;
  QPainterPath tail;
  tail.setFillRule(Qt::WindingFill);
  tail.addPolygon(s.tailShadow);
  tail.closeSubpath();
  Dither(image, tail, s.tailShadowSweep, color);
}

void DrawBody(QPainter& painter, const TBalloonShape& s, const QColor& color) {
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(color);
  // A stroked Qt rectangle covers one pixel more than its size: this outline runs
  // along the last pixels inside the body's exclusive right and bottom edges.
  painter.drawRoundedRect(QRect(0, s.BodyTop(), s.W - 7, s.BodyBottom() - s.BodyTop() - 1), 4.5,
                          4.5);
}

void DrawTail(QPainter& painter, const TBalloonShape& s, const QColor& color) {
  painter.setPen(QPen(color, 1));
  painter.drawLine(s.P1, s.P2);  // opens the outline where the tail joins the body
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawPolygon(QPolygon({s.P1, s.P2, s.P3}), Qt::WindingFill);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(s.P2, s.P3);
  painter.drawLine(s.P3, s.P1);
}

}  // namespace

// ---- BalloonHint ---------------------------------------------------------------

BalloonHint::BalloonHint() {
  // The window shows only what it composed: the capture with the balloon over it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  // The application measures hint texts in this font. When the settings already
  // exist (a window made anew after a change of HintFont), it is their font, so that
  // the balloon is measured in the font it is drawn in.
  const BalloonHintSettings* settings = FindSettings();
  setFont((settings ? settings->HintFont() : DefaultHintFont()).Font);
  App().SetHintColor(ColorFromTColor(kDesktopColor));
}

BalloonHint::~BalloonHint() = default;

void BalloonHint::SetScreenCapture(ScreenCapture capture) {
  CaptureFunction() = std::move(capture);
}

BalloonHintSettings* BalloonHint::FindSettings() {
  for (QObject* component : App().MainWindowComponents())
    if (auto* settings = qobject_cast<BalloonHintSettings*>(component)) return settings;
  return nullptr;
}

void BalloonHint::ChooseDirection(const QRect& rect) {
  const QPoint pointer = QCursor::pos();
  QWidget* control = toolkit::ControlAt(pointer);
  QRect area = toolkit::PopupArea(control ? control->window() : App().MainWindow(), pointer);
  // Where the screen's edges are unknown, the balloon stays inside the main
  // window, the 10 pixels that a balloon to the right may overhang included.
  if (!toolkit::WindowPositionsKnown()) area.setWidth(std::max(0, area.width() - 10));

  const THintDirection saved =
      settings_ ? settings_->HintDirection() : BalloonHintSettings::kDefaultHintDirection;
  if (settings_ && settings_->OnSelectHintDirection()) {
    THintDirection direction = saved;
    const TOnSelectHintDirection handler =
        settings_->OnSelectHintDirection();  // may replace itself
    handler(control, direction);
    if (settings_) settings_->SetHintDirection(direction);
  }
  BalloonPlacer placer(area.size(), rect);
  placer.Place(settings_ ? settings_->HintDirection() : saved, pointer - area.topLeft());
  chosenDirection_ = placer.ChosenDirection;
  hintPos_ = placer.HintPos + area.topLeft();
  // The handler's choice holds for this one balloon only.
  if (settings_) settings_->SetHintDirection(saved);
}

void BalloonHint::ActivateHint(const QRect& rect, const QString& text) {
  SetCaption(text);
  settings_ = FindSettings();
  ChooseDirection(rect);
  direction_ = chosenDirection_;
  if (isVisible()) hide();  // the capture must not catch the previous balloon
  setGeometry(QRect(hintPos_, BalloonSize(rect.size(), direction_)));
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  CaptureBeneath(screen ? screen : QGuiApplication::primaryScreen());
  show();  // a ToolTip window shows above the others and is never activated
  update();
}

void BalloonHint::CaptureBeneath(QScreen* screen) {
  hintBitmap_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  hintBitmap_.fill(Qt::transparent);
  // A balloon to the right may reach past the screen's edge; only what lies on the
  // screen is captured.
  const QRect onScreen = geometry().intersected(screen->geometry());
  // Where the capture cannot be trusted, or comes back as nothing but black,
  // the compositor draws what lies beneath instead.
  const QPixmap shot =
      onScreen.isEmpty() || !toolkit::ScreenCaptureTrusted()
          ? QPixmap()
          : CaptureScreen(screen, onScreen.translated(-screen->geometry().topLeft()));
  showsCapture_ = !toolkit::CaptureLooksRefused(shot.toImage());
  if (!showsCapture_) {
    UseTranslucentBackground();
    return;
  }
  QPainter painter(&hintBitmap_);
  painter.drawPixmap(QRect(onScreen.topLeft() - pos(), onScreen.size()), shot);
}

void BalloonHint::UseTranslucentBackground() {
  if (testAttribute(Qt::WA_TranslucentBackground)) return;
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setAttribute(Qt::WA_TranslucentBackground, true);
  // A native window made opaque cannot gain an alpha channel; make it anew.
  if (testAttribute(Qt::WA_WState_Created)) destroy();
}

void BalloonHint::ComposeBalloon() {
  const TBalloonLook look = LookOf(settings_);
  const TBalloonShape shape = ShapeOf(direction_, hintBitmap_.width(), hintBitmap_.height());
  DrawShadow(hintBitmap_, shape, look.shadow);
  QPainter painter(&hintBitmap_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  DrawBody(painter, shape, look.body);
  DrawTail(painter, shape, look.body);
  // Left and top aligned, ampersands as themselves; line breaks in the text start
  // new lines. A text wider than the screen was measured wrapped at the screen's
  // width, and it is drawn wrapped the same way instead of cut off; shorter texts
  // fit the text rectangle on their lines and never wrap. Texts of any length are
  // drawn whole.
  painter.setFont(look.font.Font);
  painter.setPen(ColorFromTColor(look.font.Color));
  QRect text = shape.TextRect();
  text.setWidth(std::max(text.width(), screen()->geometry().width()));  // wraps as measured
  painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, Caption());
}

void BalloonHint::paintEvent(QPaintEvent*) {
  if (hintBitmap_.isNull() || hintBitmap_.size() != size()) return;
  ComposeBalloon();
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(0, 0, hintBitmap_);  // the whole balloon reaches the window at once
}

}  // namespace calculo
