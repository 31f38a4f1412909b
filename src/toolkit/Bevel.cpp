// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Bevel.h"

#include <QPainter>

#include "toolkit/Colors.h"

namespace toolkit {

namespace {

void Ring(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  // Left column and top row, leaving the top-right pixel to the other colour.
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
  painter.fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), topLeft);
  // Right column and bottom row, corners included.
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
  // Painted after the left column, so the bottom-left pixel ends up in the bottom-right colour;
  // swapping the order would change that corner.
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
}

}  // namespace

void Frame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight,
             int width) {
  // A rect that collapses stops the rings early, so a small rect is never painted past its middle.
  // For example, a 3x3 rect with width 4 gets two rings and no more.
  for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
    Ring(painter, rect, topLeft, bottomRight);
    rect.adjust(1, 1, -1, -1);
  }
}

void DrawBevel(QPainter& painter, QRect& rect, BevelCut cut, int width) {
  // With no cut or a width of zero or less, `rect` is left unshrunk.
  if (cut == BevelCut::None || width <= 0) return;
  if (cut == BevelCut::Raised)
    Frame3D(painter, rect, classic::kHighlight, classic::kShadow, width);
  else
    Frame3D(painter, rect, classic::kShadow, classic::kHighlight, width);
}

void DrawSunkenEdge(QPainter& painter, QRect& rect) {
  Frame3D(painter, rect, classic::kShadow, classic::kHighlight, 1);
  // The outer ring is shadow over highlight, the inner one dark shadow over face.
  Frame3D(painter, rect, classic::kDarkShadow, classic::kFace, 1);
}

void DrawButtonEdge(QPainter& painter, QRect& rect, bool pressed) {
  if (pressed) {
    Frame3D(painter, rect, classic::kShadow, classic::kShadow, 1);
    // The inset is not painted, so a pressed button shrinks `rect` by 2 like a raised one and its
    // content stays the same size.
    rect.adjust(1, 1, -1, -1);
    return;
  }
  Frame3D(painter, rect, classic::kHighlight, classic::kDarkShadow, 1);
  Frame3D(painter, rect, classic::kLight, classic::kShadow, 1);
}

}  // namespace toolkit
