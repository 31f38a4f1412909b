// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window system lets the game know and do. Under X11 the game knows
// where its windows are on the screen and can read the screen beneath them;
// a Wayland compositor keeps both to itself, and XWayland answers a capture of
// the screen with black.

class QImage;
class QPoint;
class QRect;
class QWidget;

namespace toolkit {

// False on the native Wayland platform: a window cannot learn or choose its
// place on the screen, and Qt believes its content starts at (0, 0).
bool WindowPositionsKnown();

// False where a capture of the screen cannot be trusted to show what lies
// beneath a window: native Wayland, and X servers that are XWayland.
bool ScreenCaptureTrusted();

// True when a capture came back empty or uniformly black, which is what a
// capture the window system does not allow looks like.
bool CaptureLooksRefused(const QImage& capture);

// Where a pop-up may lie: the screen that holds `point` where positions are
// known, else the client area of `window` (in the same coordinates as the
// pointer), the only place the game knows to be on the screen.
QRect PopupArea(const QWidget* window, const QPoint& point);

}  // namespace toolkit
