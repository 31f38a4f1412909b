// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How a player's keyboard produces each of the 256 character codes: the key,
// the modifiers and the text an X11 desktop reports for it.

#include <Qt>
#include <QString>

namespace stress {

struct KeyStroke {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  QString text;
};

// Control codes come as Ctrl with a letter or sign (Ctrl+H is 8); 8, 9, 13 and
// 27 also have keys of their own, used when `namedKey` is true. Printable
// codes come from their own key, capitals with Shift; 127 from Delete (named)
// or Ctrl+Backspace; codes 128..255 as Latin-1 text.
KeyStroke StrokeFor(unsigned char code, bool namedKey);

// A key that moves the focus instead of typing (Tab or Shift+Tab without Ctrl).
bool MovesFocus(const KeyStroke& stroke);
// A key that types no character: one that moves the focus, or Delete.
bool TypesNoCharacter(const KeyStroke& stroke);
// ENTER or ESC without Shift, Ctrl or Alt: presses a dialog button if one is there.
bool IsDialogKey(const KeyStroke& stroke);

}  // namespace stress
