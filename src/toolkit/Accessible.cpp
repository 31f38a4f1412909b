// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Accessible.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QWidget>
#include <algorithm>

#include "toolkit/Announce.h"
#include "toolkit/Form.h"
#include "toolkit/Hint.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/PaintBox.h"
#include "toolkit/Panel.h"
#include "toolkit/RadioGroup.h"
#include "toolkit/SpeedButton.h"

namespace toolkit {

namespace {

constexpr const char* kRoleProperty = "calculoAccessibleRole";
constexpr const char* kLeftOutProperty = "calculoLeftOut";

QAccessible::Role RoleOf(const QWidget* control) {
  const QVariant role = control->property(kRoleProperty);
  if (role.isValid()) return QAccessible::Role(role.toInt());
  if (qobject_cast<const Label*>(control)) return QAccessible::StaticText;
  if (qobject_cast<const SpeedButton*>(control)) return QAccessible::Button;
  if (qobject_cast<const Image*>(control)) return QAccessible::Graphic;
  if (qobject_cast<const PaintBox*>(control)) return QAccessible::Canvas;
  if (qobject_cast<const Panel*>(control)) return QAccessible::Pane;
  if (qobject_cast<const RadioGroup*>(control)) return QAccessible::Grouping;
  if (const auto* form = qobject_cast<const Form*>(control))
    return form->BorderStyle() == Form::Border::None ? QAccessible::Dialog : QAccessible::Window;
  // The hint machinery stands on its own, so it is known by its name: a
  // screen reader says a tool tip as it shows, its caption as its name.
  if (control->inherits("toolkit::HintWindow")) return QAccessible::ToolTip;
  return QAccessible::NoRole;  // not one of ours: Qt describes it
}

// The children that assistive technology sees: those left out give way to
// their own.
void AddChildrenSeen(const QWidget* parent, QList<QWidget*>& seen) {
  for (QObject* object : parent->children()) {
    if (!object->isWidgetType()) continue;
    auto* child = static_cast<QWidget*>(object);
    if (child->isWindow()) continue;
    if (IsLeftOut(child))
      AddChildrenSeen(child, seen);
    else
      seen.append(child);
  }
}

QList<QWidget*> ChildrenSeen(const QWidget* parent) {
  QList<QWidget*> seen;
  AddChildrenSeen(parent, seen);
  return seen;
}

// Whether any of `control` can be seen: what its parents clip away and its
// siblings cover is not, and what its own children cover is theirs.
bool SeenOnScreen(const QWidget* control) {
  if (!control->visibleRegion().isEmpty()) return true;
  for (QObject* object : control->children()) {
    if (!object->isWidgetType()) continue;
    const auto* child = static_cast<const QWidget*>(object);
    if (!child->isWindow() && child->isVisible() && SeenOnScreen(child)) return true;
  }
  return false;
}

// A control of the toolkit as assistive technology sees it.
class ControlDescription : public QAccessibleWidget {
 public:
  explicit ControlDescription(QWidget* control) : QAccessibleWidget(control) {}

  // Asked afresh: a role may be given after the description was first made.
  QAccessible::Role role() const override { return RoleOf(widget()); }

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return Name();
    return QAccessibleWidget::text(kind);
  }

  // Not shown is not showing: hidden, or hidden by what covers it (a column
  // under the water).
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QWidget* control = widget();
    if (!state.invisible && !control->isWindow() && !SeenOnScreen(control)) state.offscreen = true;
    if (const auto* form = qobject_cast<const Form*>(control)) state.modal = form->Modal();
    if (const auto* button = qobject_cast<const SpeedButton*>(control);
        button && button->GroupIndex() != 0) {
      state.checkable = true;
      state.checked = state.pressed = button->Down();
    }
    return state;
  }

  QAccessibleInterface* parent() const override {
    const QWidget* control = widget();
    QWidget* parent = control->isWindow() ? nullptr : control->parentWidget();
    while (parent && !parent->isWindow() && IsLeftOut(parent)) parent = parent->parentWidget();
    return parent ? QAccessible::queryAccessibleInterface(parent)
                  : QAccessible::queryAccessibleInterface(qApp);
  }

  int childCount() const override { return int(ChildrenSeen(widget()).size()); }

  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> seen = ChildrenSeen(widget());
    return index >= 0 && index < seen.size() ? QAccessible::queryAccessibleInterface(seen[index])
                                             : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (child && !child->object()) return MessageIndex(widget(), child, childCount());
    if (!child || !child->object()->isWidgetType()) return -1;
    return int(ChildrenSeen(widget()).indexOf(static_cast<QWidget*>(child->object())));
  }

  // Buttons and links are pressed as a click would press them, once the
  // caller has had its answer, as Qt presses its own buttons.
  QStringList actionNames() const override {
    return Pressable() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action != pressAction() || !Pressable()) return QAccessibleWidget::doAction(action);
    QPointer<MouseControl> control = static_cast<MouseControl*>(widget());
    QMetaObject::invokeMethod(
        control,
        [control] {
          if (control && control->isVisible() && control->isEnabled()) control->Click();
        },
        Qt::QueuedConnection);
  }

 protected:
  virtual QString Name() const {
    const QWidget* control = widget();
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    if (const auto* group = qobject_cast<const RadioGroup*>(control)) return group->Caption();
    if (const auto* panel = qobject_cast<const Panel*>(control)) return panel->Caption();
    if (control->isWindow()) return control->windowTitle();
    return HintOf(control);
  }

 private:
  bool Pressable() const {
    const QAccessible::Role r = role();
    return (r == QAccessible::Button || r == QAccessible::Link) &&
           qobject_cast<const MouseControl*>(widget());
  }
};

// A label: static text that can be read, not changed, and the caption of
// another label, or captioned by one.
class LabelDescription : public ControlDescription, public QAccessibleTextInterface {
 public:
  explicit LabelDescription(Label* label) : ControlDescription(label) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return ControlDescription::interface_cast(type);
  }

  QString text(QAccessible::Text kind) const override { return ControlDescription::text(kind); }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto found = ControlDescription::relations(match);
    const Label* label = Control();
    if ((match & QAccessible::Label) && label->CaptionLabel())
      found.append(
          {QAccessible::queryAccessibleInterface(label->CaptionLabel()), QAccessible::Label});
    if (match & QAccessible::Labelled) {
      for (Label* other : label->window()->findChildren<Label*>())
        if (other->CaptionLabel() == label)
          found.append({QAccessible::queryAccessibleInterface(other), QAccessible::Labelled});
    }
    return found;
  }

  // The text: no selection, no caret.
  QString text(int startOffset, int endOffset) const override {
    const QString text = Control()->SpokenText();
    if (endOffset < 0 || endOffset > text.size()) endOffset = int(text.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return text.mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return int(Control()->SpokenText().size()); }
  void selection(int, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
  }

  // Where each character stands on the screen, for a magnifier that follows
  // the text: one line, placed as the label aligns it.
  QRect characterRect(int offset) const override {
    const Label* label = Control();
    const QString text = label->SpokenText();
    if (offset < 0 || offset >= text.size()) return QRect();
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(text);
    int left = 0;
    if (label->Alignment() == TextAlign::Center) left = (label->width() - width) / 2;
    if (label->Alignment() == TextAlign::Right) left = label->width() - width;
    const QRect r(left + metrics.horizontalAdvance(text.left(offset)), 0,
                  metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(label->mapToGlobal(r.topLeft()), r.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int i = 0; i < characterCount(); ++i)
      if (characterRect(i).contains(point)) return i;
    return -1;
  }

 protected:
  QString Name() const override { return Control()->SpokenName(); }

 private:
  const Label* Control() const { return static_cast<const Label*>(widget()); }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* control = static_cast<QWidget*>(object);
  // A widget being destroyed is a plain QWidget by now; Qt's own factory
  // knows to leave it alone.
  if (control->metaObject() == &QWidget::staticMetaObject) return nullptr;
  if (RoleOf(control) == QAccessible::NoRole) return nullptr;
  if (auto* label = qobject_cast<Label*>(control)) return new LabelDescription(label);
  return new ControlDescription(control);
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Describe); }

void SetAccessibleRole(QWidget* control, QAccessible::Role role) {
  control->setProperty(kRoleProperty, int(role));
}

void SetLeftOut(QWidget* control, bool leftOut) { control->setProperty(kLeftOutProperty, leftOut); }

bool IsLeftOut(const QWidget* control) {
  const QVariant leftOut = control->property(kLeftOutProperty);
  if (leftOut.isValid()) return leftOut.toBool();
  // A picture that nobody named means nothing.
  return (qobject_cast<const Image*>(control) || qobject_cast<const PaintBox*>(control)) &&
         control->accessibleName().isEmpty() && HintOf(control).isEmpty();
}

void TellTextChanged(QWidget* control, const QString& before, const QString& after) {
  if (before == after || !QAccessible::isActive()) return;
  QAccessibleEvent renamed(control, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleTextUpdateEvent rewritten(control, 0, before, after);
  QAccessible::updateAccessibility(&rewritten);
}

void TellCheckedChanged(QWidget* control) {
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.checked = true;
  changed.pressed = true;
  QAccessibleStateChangeEvent event(control, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace toolkit
