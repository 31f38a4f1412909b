// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/Announce.h"

#include <QAccessible>
#include <array>
#include <QPointer>
#include <QWidget>
#include <QtGlobal>

namespace toolkit {

namespace {
AnnouncementListener testListener = nullptr;
// Says the message to the screen reader itself.
void Say(QWidget* window, const QString& message);
}  // namespace

bool Announcing() { return testListener != nullptr || QAccessible::isActive(); }

void ListenToAnnouncements(AnnouncementListener listener) { testListener = listener; }

void Announce(QWidget* window, const QString& message) {
  if (window == nullptr || message.isEmpty()) return;
  if (testListener != nullptr) return testListener(window, message);
  if (QAccessible::isActive()) Say(window, message);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

namespace {
void Say(QWidget* window, const QString& message) {
  QAccessibleAnnouncementEvent event(window, message);
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&event);
}
}  // namespace

int MessageIndex(const QWidget*, const QAccessibleInterface*, int) { return -1; }

#else

namespace {

// A message as a screen reader finds it: a nameless part of the window, named
// by what it says, with nothing inside. It is no child of the window's, so
// a reader walking the window never meets it; it exists only to be focused.
class Message : public QAccessibleInterface {
 public:
  void Set(QWidget* window, const QString& text) {
    window_ = window;
    text_ = text;
  }

  bool isValid() const override { return !window_.isNull(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation> > relations(
      QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return window_ ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  // A plain filler (AT-SPI's "filler"): the reader says the message and no
  // role after it.
  QAccessible::Role role() const override { return QAccessible::Client; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.focused = true;
    return state;
  }

  const QWidget* Window() const { return window_; }

 private:
  QPointer<QWidget> window_;
  QString text_;
};

// A screen reader reads a message's words when it gets to its focus event,
// which may be after a few more messages were said; each message object keeps
// its words until eight more have been said, and never takes the focus twice
// in a row.
constexpr int kMessageCount = 8;

struct Messages {
  std::array<Message*, kMessageCount> each;
  int next = 0;
};

Messages& TheMessages() {
  // Registered once and kept: Qt's accessibility cache owns them.
  static Messages messages = [] {
    Messages made;
    for (Message*& message : made.each) {
      message = new Message;
      QAccessible::registerAccessibleInterface(message);
    }
    return made;
  }();
  return messages;
}

void Say(QWidget* window, const QString& message) {
  Messages& messages = TheMessages();
  Message* now = messages.each[std::size_t(messages.next)];
  messages.next = (messages.next + 1) % kMessageCount;
  now->Set(window, message);
  QAccessibleEvent focused(now, QAccessible::Focus);
  QAccessible::updateAccessibility(&focused);
}

}  // namespace

int MessageIndex(const QWidget* window, const QAccessibleInterface* child, int childCount) {
  if (!QAccessible::isActive() || child == nullptr || child->object() != nullptr) return -1;
  const Messages& messages = TheMessages();
  for (int i = 0; i < kMessageCount; ++i)
    if (messages.each[std::size_t(i)] == child && messages.each[std::size_t(i)]->Window() == window)
      return childCount + i;
  return -1;
}

#endif

}  // namespace toolkit
