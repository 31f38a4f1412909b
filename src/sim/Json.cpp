// SPDX-License-Identifier: GPL-3.0-or-later

#include "Json.h"

namespace sim {

namespace {

void AppendEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"':
      out += "\\\"";
      return;
    case '\\':
      out += "\\\\";
      return;
    case '\b':
      out += "\\b";
      return;
    case '\f':
      out += "\\f";
      return;
    case '\n':
      out += "\\n";
      return;
    case '\r':
      out += "\\r";
      return;
    case '\t':
      out += "\\t";
      return;
    default:
      break;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 0xF];
}

// Besides the C0 controls, DEL and the C1 range 0x7F..0x9F are escaped, so the UTF-8 branch below
// only ever sees bytes 0xA0..0xFF.
bool NeedsEscape(unsigned char c) {
  return c < 0x20 || c == '"' || c == '\\' || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view bytes) {
  out += '"';
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      AppendEscape(out, c);
    } else if (c < 0x80) {
      out += ch;
    } else {  // Latin-1 code point in two UTF-8 bytes
      // The top two bits go into the lead byte and the low six into the continuation byte: 233
      // (0xE9) becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out += '"';
}

std::string JsonString(std::string_view bytes) {
  std::string out;
  AppendJsonString(out, bytes);
  return out;
}

}  // namespace sim
