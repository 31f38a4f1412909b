// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Platform.h"

#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace toolkit {

namespace {

// The prefix test accepts any platform plugin name that begins with "wayland".
bool NativeWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// An X server inside a Wayland session is XWayland: the session says so, or
// the compositor's socket is there for its clients.
bool XWaylandSession() {
  return qgetenv("XDG_SESSION_TYPE") == "wayland" ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

bool WindowPositionsKnown() { return !NativeWayland(); }

// Only a plain X11 session passes: native Wayland fails the first test, and an X server running
// under a Wayland session fails the second.
bool ScreenCaptureTrusted() { return !NativeWayland() && !XWaylandSession(); }

bool CaptureLooksRefused(const QImage& capture) {
  // A null or zero-sized capture counts as refused, just as an all-black one does.
  if (capture.isNull() || capture.width() <= 0 || capture.height() <= 0) return true;
  // Converting to RGB32 lets every pixel be read as one QRgb whatever the source format. The mask
  // then drops the alpha byte, so a single pixel such as 0xFF000001 ends the scan with false.
  const QImage rgb = capture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (int x = 0; x < rgb.width(); ++x)
      if ((line[x] & 0x00FFFFFF) != 0) return false;
  }
  return true;
}

QRect PopupArea(const QWidget* window, const QPoint& point) {
  // With a null window, this branch is skipped and the screens are used even on Wayland.
  if (!WindowPositionsKnown() && window != nullptr)
    return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
  QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // A point off every screen falls back to the primary screen. With no screen at all, the area is
  // an empty rectangle.
  return screen ? screen->geometry() : QRect();
}

}  // namespace toolkit
