// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Cursors.h"

#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>
#include <map>

namespace toolkit {

namespace {

constexpr const char* kCursorProperty = "calculoCursor";

std::map<int, QCursor>& Table() {
  static std::map<int, QCursor> table;
  return table;
}

bool IsBuiltIn(int id, Qt::CursorShape& shape) {
  switch (id) {
    case Cursors::kArrow:
      shape = Qt::ArrowCursor;
      return true;
    case Cursors::kCross:
      shape = Qt::CrossCursor;
      return true;
    case Cursors::kIBeam:
      shape = Qt::IBeamCursor;
      return true;
    case Cursors::kHourGlass:
      shape = Qt::WaitCursor;
      return true;
    case Cursors::kHelp:
      shape = Qt::WhatsThisCursor;
      return true;
    case Cursors::kHandPoint:
      shape = Qt::PointingHandCursor;
      return true;
    default:
      return false;
  }
}

bool HasShape(const QCursor& cursor) {
  if (cursor.shape() != Qt::BitmapCursor) return true;
  return !cursor.pixmap().isNull() || !cursor.bitmap().isNull();
}

void Apply(QWidget* control) {
  const int id = CursorIdOf(control);
  if (id == Cursors::kDefault)
    control->unsetCursor();
  else
    control->setCursor(Cursors::Lookup(id));
}

// Qt hands a picture cursor's hot spot to the windowing system as it was given, and the
// two the game runs on read it differently. X11 (Qt's xcb platform, on XWayland too)
// reads it in the picture's own pixels: the 64-pixel hand of a screen scaled 2x, given
// the 32-pixel hand's (6, 0), would click beside the finger. Qt's Wayland platform hands
// the picture over with its scale and reads the hot spot in logical pixels, as given.
bool HotSpotInPicturePixels() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Looks the number up whenever the pointer enters a control.
class EnterWatcher : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter)
      if (auto* w = qobject_cast<QWidget*>(watched)) Apply(w);
    return false;
  }
};

EnterWatcher* Watcher() {
  static EnterWatcher* watcher = new EnterWatcher;  // lives as long as the process
  return watcher;
}

}  // namespace

void Cursors::Register(int id, const QCursor& cursor) {
  if (!HasShape(cursor)) {
    Unregister(id);
    return;
  }
  Table()[id] = cursor;
}

void Cursors::Register(int id, const QPixmap& picture, QPoint hotSpot) {
  if (picture.isNull()) {
    Unregister(id);
    return;
  }
  const qreal ratio = HotSpotInPicturePixels() ? picture.devicePixelRatio() : 1.0;
  Register(id, QCursor(picture, qRound(hotSpot.x() * ratio), qRound(hotSpot.y() * ratio)));
}

void Cursors::Unregister(int id) { Table().erase(id); }

bool Cursors::Has(int id) {
  Qt::CursorShape shape;
  return IsBuiltIn(id, shape) || Table().count(id) > 0;
}

QCursor Cursors::Lookup(int id) {
  auto it = Table().find(id);
  if (it != Table().end()) return it->second;
  Qt::CursorShape shape = Qt::ArrowCursor;
  IsBuiltIn(id, shape);
  return QCursor(shape);
}

void SetCursorId(QWidget* control, int id) {
  control->setProperty(kCursorProperty, id);
  control->removeEventFilter(Watcher());
  control->installEventFilter(Watcher());
  Apply(control);
}

int CursorIdOf(const QWidget* control) {
  const QVariant v = control->property(kCursorProperty);
  return v.isValid() ? v.toInt() : Cursors::kDefault;
}

}  // namespace toolkit
