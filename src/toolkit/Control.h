// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What every control of the game's windows shares, whatever its class:
// placement inside the parent's client area, alignment, and stacking.
//
// Placement: a control's left and top count from its parent's client origin,
// which is the parent's top-left corner except inside a panel with a sunken
// edge (the edge belongs to the panel's frame, not to its client area).
//
// Stacking: labels, images, speed buttons and paint boxes are "graphic"
// controls, painted on their parent's surface, so they always lie beneath the
// parent's windowed children (panels, bit-map buttons, radio groups) whatever
// their creation order; among themselves, later ones are on top.

#include <QPoint>
#include <QRect>

class QWidget;

namespace toolkit {

enum class Align { None, Top, Bottom, Left, Right, Client };

// Where a parent's client area starts, and which part of it aligned children
// share (in the parent's widget coordinates): a panel keeps its frame out of
// both; any other parent has its whole rectangle.
QPoint ClientOrigin(const QWidget* parent);
QRect AlignRect(const QWidget* parent);

// Geometry in the parent's client coordinates. SetBounds re-applies the
// alignment of the control's own aligned children and, if the control is
// itself aligned, of its siblings (so a bottom-aligned panel that changes
// height stays at the bottom).
void SetBounds(QWidget* control, int left, int top, int width, int height);
QRect Bounds(const QWidget* control);
int Left(const QWidget* control);
int Top(const QWidget* control);

// Alignment: Top and Bottom controls keep their height and span the width,
// Left and Right keep their width, Client takes what remains. Controls are
// placed in the order Top, Bottom, Left, Right, Client, and within one kind in
// child order; hidden controls take no room.
void SetAlign(QWidget* control, Align align);
Align AlignOf(const QWidget* control);
void Realign(QWidget* parent);

// Graphic controls call this from their constructor and when they change
// parent: it marks them and puts them beneath their windowed siblings.
void MarkGraphic(QWidget* control);
bool IsGraphic(const QWidget* control);
// Reorders all children of `parent`: graphic ones first (beneath), windowed
// ones after, each group keeping its present relative order.
void Restack(QWidget* parent);

}  // namespace toolkit
