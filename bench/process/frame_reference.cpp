// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for "this screen, with Qt": one plain QWidget of the game's size
// whose paintEvent draws, with QPainter alone, what the game's window shows at
// its first paint: the same pictures decoded from the same embedded resources,
// the same texts in the same fonts at the same places, the bevels, buttons and
// the three settings groups. Its 50 ms timer moves the wave strip, as the
// game's does. No controls, no toolkit, no hints, no sound: what is left is
// what any Qt program that shows this screen must pay. Linked with the
// start-up probe, which is idle unless the measurement script asks for it.
//
// It stays honest by comparison: e2e_frame_reference grabs it and the game's
// first frame from the same screen and lists what differs.

#include <QApplication>
#include <QFont>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kWidth = 597;
constexpr int kHeight = 481;

// The classic 3-D palette.
const QColor kFace(192, 192, 192);
const QColor kHighlight(255, 255, 255);
const QColor kLight(223, 223, 223);
const QColor kShadow(128, 128, 128);
const QColor kDark(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kAqua(0, 255, 255);

QFont Font(const char* family, int pixels, bool bold = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

// One-pixel rings from the outside in, each lit at its top and left and
// shaded at its right and bottom, the corners going to the shade.
void Ring(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  p.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  p.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  p.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
  r.adjust(1, 1, -1, -1);
}

// A panel with a raised outer and a lowered inner bevel, filled.
void BevelledPanel(QPainter& p, QRect r, const QColor& colour) {
  Ring(p, r, kHighlight, kShadow);
  Ring(p, r, kShadow, kHighlight);
  p.fillRect(r, colour);
}

// A push button; the one with the keyboard focus (the default button, at the
// first frame) wears a black outline and a dotted focus rectangle.
void Button(QPainter& p, QRect r, const QString& text, const QFont& font, const QColor& ink,
            bool focused, const QPixmap& glyph = {}, int spacing = 0) {
  if (focused) Ring(p, r, kDark, kDark);
  Ring(p, r, kHighlight, kDark);
  Ring(p, r, kLight, kShadow);
  p.fillRect(r, kFace);
  const QFontMetrics metrics(font);
  const int textWidth = metrics.horizontalAdvance(text);
  const QSize glyphSize = glyph.deviceIndependentSize().toSize();
  const int gap = glyph.isNull() ? 0 : spacing;
  int x = r.left() + (r.width() - (glyphSize.width() + gap + textWidth)) / 2;
  if (!glyph.isNull()) {
    p.drawPixmap(x, r.top() + (r.height() - glyphSize.height()) / 2, glyph);
    x += glyphSize.width() + gap;
  }
  p.setFont(font);
  p.setPen(ink);
  p.drawText(QRect(x, r.top(), textWidth + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
  if (focused) {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

// A group frame with its caption and one row of round choices.
void Group(QPainter& p, const QRect& r, const QString& caption, const QStringList& items,
           int checked, const QFont& font) {
  const QFontMetrics metrics(font);
  const int lineY = r.top() + metrics.height() / 2;
  const QRect frame(r.left(), lineY, r.width() - 1, r.bottom() - lineY);
  p.setPen(kHighlight);
  p.drawRect(frame.translated(1, 1).adjusted(0, 0, -1, -1));
  p.setPen(kShadow);
  p.drawRect(frame.adjusted(0, 0, -1, -1));
  const QRect captionRect(r.left() + 8, r.top(), metrics.horizontalAdvance(caption) + 2,
                          metrics.height());
  p.fillRect(captionRect, kFace);
  p.setFont(font);
  p.setPen(kDark);
  p.drawText(captionRect.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, caption);

  const int columnWidth = (r.width() - 10) / int(items.size());
  const int free = r.height() - metrics.height() - 5;
  const int top = r.top() + metrics.height() + 1;
  for (int i = 0; i < items.size(); ++i) {
    const QRect item(r.left() + 8 + i * columnWidth, top, columnWidth, free);
    const QRectF box(item.left() + 0.5, item.top() + (free - 12) / 2 + 0.5, 11, 11);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kHighlight);
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kShadow, 1));
    p.drawArc(box, 45 * 16, 180 * 16);
    p.setPen(QPen(kHighlight, 1));
    p.drawArc(box, 225 * 16, 180 * 16);
    const QRectF inner = box.adjusted(1, 1, -1, -1);
    p.setPen(QPen(kDark, 1));
    p.drawArc(inner, 45 * 16, 180 * 16);
    p.setPen(QPen(kLight, 1));
    p.drawArc(inner, 225 * 16, 180 * 16);
    if (i == checked) {
      p.setPen(Qt::NoPen);
      p.setBrush(kDark);
      p.drawEllipse(box.center(), 2.0, 2.0);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kDark);
    p.drawText(item.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, items[i]);
  }
}

class FrameReference : public QWidget {
 public:
  // Out of line, so that the measurement's breakdown finds the window's
  // construction under its own name, as it finds the game's.
  Q_NEVER_INLINE FrameReference()
      : marble_(Picture("marmol.png")),
        banner_(Picture("cabecera.png")),
        wave_(Picture("cenefa.png")),
        house_(Glyph(Picture("casa.png"))) {
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QStringLiteral("bench-frame-reference"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&timer_, &QTimer::timeout, this, [this] {
      if (waveLeft_ >= 0) waveStep_ = -2;
      if (waveLeft_ <= -25) waveStep_ = 2;
      waveLeft_ += waveStep_;
      update(kWaterStrip);
    });
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.start(50);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(this);
    // A tick of the wave repaints its strip alone, as the game's does.
    if (kWaterStrip.contains(event->rect())) {
      PaintWave(p);
      return;
    }
    for (int y = 0; y < kHeight; y += marble_.height())
      for (int x = 0; x < kWidth; x += marble_.width()) p.drawPixmap(x, y, marble_);

    const QFont small = Font("Liberation Sans", 11);
    p.setFont(Font("Comic Neue", 19));
    p.setPen(kNavy);
    p.drawText(QRect(0, 64, kWidth, 25), Qt::AlignTop | Qt::AlignHCenter,
               QStringLiteral("Escribe el resultado de cada operación antes de que llegue abajo"));
    p.drawPixmap(64, 8, banner_);

    // The playfield, and the water at its bottom: a 17-pixel surface strip
    // with the wave over 8 pixels of water.
    BevelledPanel(p, QRect(8, 92, 577, 289), kAqua);
    p.fillRect(kWaterStrip.adjusted(0, 14, 0, 8 + 3), kBlue);
    PaintWave(p);

    // The control panel: counters, buttons and the settings.
    const QPoint panel(8, 384);
    BevelledPanel(p, QRect(panel, QSize(577, 94)), kFace);
    p.translate(panel);
    const QFont counter = Font("Comic Neue", 16, true);
    const QFont caption = Font("Comic Neue", 12, true);
    p.setFont(counter);
    p.setPen(kNavy);
    p.drawText(QPoint(304, 4 + QFontMetrics(counter).ascent()), QStringLiteral("0"));
    p.setPen(kRed);
    p.drawText(QPoint(544, 4 + QFontMetrics(counter).ascent()), QStringLiteral("0"));
    p.setFont(caption);
    p.setPen(kNavy);
    p.drawText(QPoint(160, 8 + QFontMetrics(caption).ascent()),
               QStringLiteral("Nº de cuentas escritas:"));
    p.setPen(kRed);
    p.drawText(QPoint(400, 8 + QFontMetrics(caption).ascent()),
               QStringLiteral("Nº de cuentas perdidas:"));
    Button(p, QRect(8, 16, 129, 33), QStringLiteral("Comenzar (ENTER)"), Font("Comic Neue", 12),
           kNavy, true);
    Button(p, QRect(8, 56, 129, 33), QStringLiteral("Acerca de..."), small, kDark, false, house_,
           12);
    // In the game's stacking order: the upper group's bottom row covers the
    // top row of the one below it.
    p.translate(160, 24);
    Group(p, QRect(0, 32, 233, 33), QStringLiteral("Cuentas "),
          {QStringLiteral("Todo"), QStringLiteral("Sum."), QStringLiteral("Rest."),
           QStringLiteral("Mult."), QStringLiteral("Div.")},
          0, small);
    Group(p, QRect(0, 0, 233, 33), QStringLiteral("Niveles del juego "),
          {QStringLiteral("Novato"), QStringLiteral("Normal"), QStringLiteral("Experto")}, 1,
          small);
    Group(p, QRect(240, 32, 169, 33), QStringLiteral("Valores máximos (operandos)"),
          {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40")},
          0, small);
  }

 private:
  static constexpr QRect kWaterStrip{10, 92 + 289 - 2 - 25, 573, 14};

  void PaintWave(QPainter& p) {
    p.save();
    p.setClipRect(kWaterStrip);
    p.drawPixmap(kWaterStrip.left() + waveLeft_, kWaterStrip.top(), wave_);
    p.restore();
  }

  static QPixmap Picture(const char* file) {
    return QPixmap(QStringLiteral(":/pictures/") + QString::fromLatin1(file));
  }
  // A button's glyph: its bottom-left colour is transparent.
  static QPixmap Glyph(const QPixmap& picture) {
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) == key) image.setPixel(x, y, 0);
    return QPixmap::fromImage(image);
  }

  QPixmap marble_, banner_, wave_, house_;
  QTimer timer_;
  int waveLeft_ = -25;
  int waveStep_ = 2;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FrameReference window;
  window.show();
  return app.exec();
}
