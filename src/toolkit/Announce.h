// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Saying a message through the screen reader: what happens in a game that
// no control's focus would tell (an operation solved, the water rising).
//
// Qt 6.8 and later carry it as an announcement. Before that, Qt has none, and
// the screen readers of its time speak only what takes the focus: so each
// message becomes a small object of the window's that takes the screen
// reader's focus (the keyboard's stays where it is). A few such objects take
// turns, so that each message is news to the reader and keeps its words until
// the reader has read them. The reader queues each message after the one it
// is saying.

#include <QString>

class QAccessibleInterface;
class QWidget;

namespace toolkit {

// Whether a screen reader or other assistive technology listens, or a test.
bool Announcing();

// Sends every message to `listener` instead of the screen reader, which need
// not be there: for tests, which hear what a player would (none: stops).
using AnnouncementListener = void (*)(QWidget* window, const QString& message);
void ListenToAnnouncements(AnnouncementListener listener);

// Says `message` in `window` if anybody listens; nothing otherwise, at no cost.
void Announce(QWidget* window, const QString& message);

// Where a message stands among `window`'s children for a screen reader that
// asks (one that finds no place for it takes it for gone): after all the real
// children, which do not count it. -1 for anything else.
int MessageIndex(const QWidget* window, const QAccessibleInterface* child, int childCount);

}  // namespace toolkit
