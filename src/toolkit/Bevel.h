// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing of 3-D frames: panel bevels, button edges and sunken edges.

#include <QColor>
#include <QRect>

class QPainter;

namespace toolkit {

enum class BevelCut { None, Lowered, Raised };

// Draws `width` nested one-pixel rings inside `rect` and shrinks `rect` by
// `width` on every side. Each ring's left column and top row are `topLeft`,
// its right column and bottom row `bottomRight`; the top-right and
// bottom-left corner pixels belong to the bottom-right colour, as on the
// classic desktop.
void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width);

// A bevel of the given cut: raised is lit at the top left, lowered is shaded there.
void DrawBevel(QPainter& painter, QRect& rect, BevelCut cut, int width);

// The two-ring sunken edge of a bordered client area (2 px), shrinking `rect`.
void DrawSunkenEdge(QPainter& painter, QRect& rect);
inline constexpr int kSunkenEdgeWidth = 2;

// The edge of a push button, shrinking `rect` by 2: raised, or pressed flat.
void DrawButtonEdge(QPainter& painter, QRect& rect, bool pressed);

}  // namespace toolkit
