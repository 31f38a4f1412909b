// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/hints/HintControls.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include "toolkit/hints/HintWindow.h"

namespace toolkit {
namespace {

// The same names as toolkit/Hint.h writes; read here by name so that the hint
// machinery stands on its own.
constexpr const char* kTextProperty = "calculoHint";
constexpr const char* kFlagProperty = "calculoShowHint";

}  // namespace

bool ShowsOwnHint(const QWidget* control) {
  return control && control->property(kFlagProperty).toBool();
}

QWidget* HintControlFor(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (ShowsOwnHint(w)) return w;
    if (w->isWindow()) break;
  }
  return nullptr;
}

QString HintTextOf(const QWidget* control) {
  return control ? control->property(kTextProperty).toString() : QString();
}

bool UsesGameHints(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (w->property(kFlagProperty).isValid() || w->property(kTextProperty).isValid()) return true;
    if (w->isWindow()) break;
  }
  return false;
}

bool IsHintWindow(const QWidget* widget) {
  return qobject_cast<const HintWindow*>(widget->window()) != nullptr;
}

namespace {

QWidget* ChildAt(QWidget* window, const QPoint& global) {
  QWidget* child = window->childAt(window->mapFromGlobal(global));
  return child ? child : window;
}

// Some platforms report a hint window lying over the point, whatever its input
// settings; then the control is looked for beneath it, in the active window first.
QWidget* ControlBeneathHint(const QPoint& global) {
  QWidgetList windows = QApplication::topLevelWidgets();
  if (QWidget* active = QApplication::activeWindow()) windows.prepend(active);
  for (QWidget* window : windows) {
    if (window->isVisible() && !IsHintWindow(window) &&
        !window->testAttribute(Qt::WA_TransparentForMouseEvents) &&
        window->geometry().contains(global))
      return ChildAt(window, global);
  }
  return nullptr;
}

}  // namespace

QWidget* ControlAt(const QPoint& global) {
  QWidget* widget = QApplication::widgetAt(global);
  if (widget && !IsHintWindow(widget)) return widget;
  return ControlBeneathHint(global);
}

QSize MeasureHint(const QFont& font, const QString& text, int screenWidth) {
  // No Qt::TextShowMnemonic: an ampersand is measured as the character it is.
  const QRect bounds = QFontMetrics(font).boundingRect(
      QRect(0, 0, screenWidth, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
  return {bounds.width() + 6, bounds.height() + 2};
}

}  // namespace toolkit
