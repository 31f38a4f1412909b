// SPDX-License-Identifier: GPL-3.0-or-later

#include "MonkeyKeys.h"

namespace stress {

namespace {

// Ctrl+@ is 0, Ctrl+A..Ctrl+Z are 1..26, then Ctrl+[ \ ] ^ _ are 27..31.
Qt::Key ControlKey(unsigned char code) {
  // Codes 27..31 index this table from 27, so 27 gives BracketLeft and 31 gives Underscore. Only
  // codes below 32 reach ControlKey.
  static constexpr Qt::Key kSigns[] = {Qt::Key_BracketLeft, Qt::Key_Backslash, Qt::Key_BracketRight,
                                       Qt::Key_AsciiCircum, Qt::Key_Underscore};
  if (code == 0) return Qt::Key_At;
  if (code <= 26) return Qt::Key(Qt::Key_A + code - 1);
  return kSigns[code - 27];
}

Qt::Key NamedKey(unsigned char code) {
  switch (code) {
    case 8: return Qt::Key_Backspace;
    case 9: return Qt::Key_Tab;
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    default: return Qt::Key_unknown;
  }
}

}  // namespace

KeyStroke StrokeFor(unsigned char code, bool namedKey) {
  KeyStroke stroke;
  // The text is always the code itself as one character, even when a named key carries it. Codes
  // 128..255 give their Latin-1 character.
  stroke.text = QString(QChar(char16_t(code)));
  if (code < 32) {
    const Qt::Key named = NamedKey(code);
    // With namedKey set, code 9 gives Tab. Code 1 has no named key and gives Ctrl+A either way.
    if (namedKey && named != Qt::Key_unknown) {
      stroke.key = named;
    } else {
      stroke.key = ControlKey(code);
      stroke.modifiers = Qt::ControlModifier;
    }
  } else if (code == 127) {
    // The Delete key carries it, but types nothing; Ctrl+Backspace types it.
    stroke.key = namedKey ? Qt::Key_Delete : Qt::Key_Backspace;
    if (!namedKey) stroke.modifiers = Qt::ControlModifier;
  } else if (code < 127) {
    const bool capital = code >= 'A' && code <= 'Z';
    // Lower-case letters map to Qt's upper-case key codes, which equal the ASCII capitals. For
    // example, 'a' (97) becomes Key_A (65) without Shift.
    stroke.key = Qt::Key(code >= 'a' && code <= 'z' ? code - 32 : code);
    if (capital) stroke.modifiers = Qt::ShiftModifier;
  } else if (code >= 0xC0) {
    stroke.key = Qt::Key(code);  // Qt's Latin-1 keys share the character's code
  }
  return stroke;
}

bool MovesFocus(const KeyStroke& stroke) {
  const bool tab = stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Backtab;
  // Ctrl+Tab does not count, so it is treated as a key that may type.
  return tab && !(stroke.modifiers & Qt::ControlModifier);
}

bool TypesNoCharacter(const KeyStroke& stroke) {
  return MovesFocus(stroke) || stroke.key == Qt::Key_Delete;
}

bool IsDialogKey(const KeyStroke& stroke) {
  const bool key = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter ||
                   stroke.key == Qt::Key_Escape;
  // Keypad ENTER qualifies too, because KeypadModifier is not among the excluded modifiers.
  return key && !(stroke.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}

}  // namespace stress
