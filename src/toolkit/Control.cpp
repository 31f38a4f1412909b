// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Control.h"

#include <QWidget>
#include <algorithm>
#include <vector>

#include "toolkit/Panel.h"

namespace toolkit {

namespace {

// Alignment and the graphic mark are stored as dynamic properties on each widget, so any widget
// class can carry them.
constexpr const char* kAlignProperty = "calculoAlign";
constexpr const char* kGraphicProperty = "calculoGraphic";

// Only direct children are listed, in child order, leaving out separate windows parented here.
std::vector<QWidget*> ChildWidgets(QWidget* parent) {
  std::vector<QWidget*> widgets;
  for (QObject* child : parent->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    if (w && !w->isWindow()) widgets.push_back(w);
  }
  return widgets;
}

// Places the aligned children of one kind, consuming `area` as it goes.
void PlaceKind(QWidget* parent, Align kind, QRect& area) {
  for (QWidget* w : ChildWidgets(parent)) {
    // The test is isHidden, not isVisible, so children of a parent that is not yet shown are still
    // placed.
    if (AlignOf(w) != kind || w->isHidden()) continue;
    QRect r;
    switch (kind) {
      case Align::Top:
        r = QRect(area.left(), area.top(), area.width(), w->height());
        area.setTop(area.top() + w->height());
        break;
      case Align::Bottom:
        // QRect's bottom is inclusive, hence the +1. Example: an area with top 0 and height 100
        // has bottom 99; a 20-high control goes at y 80, and the area's bottom becomes 79.
        r = QRect(area.left(), area.bottom() + 1 - w->height(), area.width(), w->height());
        area.setBottom(area.bottom() - w->height());
        break;
      case Align::Left:
        r = QRect(area.left(), area.top(), w->width(), area.height());
        area.setLeft(area.left() + w->width());
        break;
      case Align::Right:
        r = QRect(area.right() + 1 - w->width(), area.top(), w->width(), area.height());
        area.setRight(area.right() - w->width());
        break;
      case Align::Client:
        r = area;
        break;
      case Align::None:
        continue;
    }
    // A used-up area can have a negative size, which no control takes.
    r.setWidth(std::max(0, r.width()));
    r.setHeight(std::max(0, r.height()));
    const bool resized = r.size() != w->size();
    w->setGeometry(r);
    // Only a change of size can move the control's own aligned children, so a pure move skips the
    // recursion.
    if (resized) Realign(w);
  }
}

}  // namespace

// Asked at every move of a control (the wave strip's, twenty times a second):
// qobject_cast compares meta-objects, where a cross-cast would walk the
// class tree and compare type names.
QPoint ClientOrigin(const QWidget* parent) {
  if (const auto* panel = qobject_cast<const Panel*>(parent)) return panel->ClientOrigin();
  return QPoint(0, 0);
}

QRect AlignRect(const QWidget* parent) {
  if (const auto* panel = qobject_cast<const Panel*>(parent)) return panel->AlignRect();
  return parent->rect();
}

void SetBounds(QWidget* control, int left, int top, int width, int height) {
  const QPoint origin = control->parentWidget() ? ClientOrigin(control->parentWidget()) : QPoint();
  control->setGeometry(
      QRect(origin + QPoint(left, top), QSize(std::max(0, width), std::max(0, height))));
  Realign(control);
  // Siblings are realigned after the control's own children. If that resizes the control again,
  // PlaceKind realigns its children once more.
  if (AlignOf(control) != Align::None && control->parentWidget()) Realign(control->parentWidget());
}

QRect Bounds(const QWidget* control) {
  const QPoint origin = control->parentWidget() ? ClientOrigin(control->parentWidget()) : QPoint();
  return control->geometry().translated(-origin);
}

int Left(const QWidget* control) { return Bounds(control).left(); }
int Top(const QWidget* control) { return Bounds(control).top(); }

void SetAlign(QWidget* control, Align align) {
  control->setProperty(kAlignProperty, int(align));
  if (control->parentWidget()) Realign(control->parentWidget());
}

Align AlignOf(const QWidget* control) {
  const QVariant v = control->property(kAlignProperty);
  // The property holds the enum as an int; a control never given one is None.
  return v.isValid() ? Align(v.toInt()) : Align::None;
}

void Realign(QWidget* parent) {
  QRect area = AlignRect(parent);
  // This order lets Top and Bottom controls span the full width, while Left and Right controls get
  // only the height left between them.
  for (Align kind : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client})
    PlaceKind(parent, kind, area);
}

void MarkGraphic(QWidget* control) {
  control->setProperty(kGraphicProperty, true);
  if (QWidget* parent = control->parentWidget()) Restack(parent);
}

bool IsGraphic(const QWidget* control) { return control->property(kGraphicProperty).toBool(); }

void Restack(QWidget* parent) {
  std::vector<QWidget*> graphic, windowed;
  for (QWidget* w : ChildWidgets(parent)) (IsGraphic(w) ? graphic : windowed).push_back(w);
  // Each raise puts a widget on top, so raising the graphic ones and then the windowed ones leaves
  // every windowed child above every graphic one, with each group in its old order.
  for (QWidget* w : graphic) w->raise();
  for (QWidget* w : windowed) w->raise();
}

}  // namespace toolkit
