// SPDX-License-Identifier: GPL-3.0-or-later

#include "JsonCheck.h"

#include <cstddef>

namespace fuzz {

namespace {

// A recursive-descent reader over one cursor, at_. Each method starts where the last one stopped
// and returns false as soon as the text breaks the grammar. The cursor is never reset, so a Reader
// serves one check.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool Whole() {
    if (!Value(0)) return false;
    Blanks();
    // Blanks may trail the value, but nothing else may: "1 2" fails here.
    return at_ == text_.size();
  }

 private:
  static constexpr int kDeepest = 64;

  bool Value(int depth) {
    // Each container passes depth + 1 to its members, so nesting deeper than kDeepest is refused
    // before the recursion can grow without bound.
    if (depth > kDeepest) return false;
    Blanks();
    if (at_ >= text_.size()) return false;
    switch (text_[at_]) {
      case '{': return Object(depth);
      case '[': return Array(depth);
      case '"': return String();
      case 't': return Word("true");
      case 'f': return Word("false");
      case 'n': return Word("null");
      // Any other first character goes to Number, which fails when no digit follows.
      default: return Number();
    }
  }

  bool Object(int depth) {
    ++at_;
    Blanks();
    if (Take('}')) return true;
    do {
      Blanks();
      // Keys must be strings. After a comma a key is required, so "{\"a\":1,}" fails.
      if (at_ >= text_.size() || text_[at_] != '"' || !String()) return false;
      Blanks();
      if (!Take(':') || !Value(depth + 1)) return false;
      Blanks();
    } while (Take(','));
    return Take('}');
  }

  bool Array(int depth) {
    ++at_;
    Blanks();
    if (Take(']')) return true;
    do {
      // After a comma a value is required: in "[1,]" the ']' reaches Number and fails.
      if (!Value(depth + 1)) return false;
      Blanks();
    } while (Take(','));
    return Take(']');
  }

  bool String() {
    ++at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      // On success the cursor ends just past the closing quote. Running off the end without one
      // fails at the return below.
      if (c == '"') return ++at_, true;
      if (c < 0x20) return false;
      if (c == '\\') {
        if (!Escape()) return false;
      } else if (!Utf8()) {
        return false;
      }
    }
    return false;
  }

  bool Escape() {
    if (++at_ >= text_.size()) return false;
    const char c = text_[at_++];
    // A backslash must be followed by one of the listed letters, or by 'u' and exactly four hex
    // digits.
    if (c != 'u') return std::string_view("\"\\/bfnrt").find(c) != std::string_view::npos;
    for (int i = 0; i < 4; ++i, ++at_)
      if (at_ >= text_.size() || !IsHex(text_[at_])) return false;
    return true;
  }

  // One character of UTF-8, shortest form, no surrogates.
  bool Utf8() {
    const auto c = static_cast<unsigned char>(text_[at_]);
    // The lead byte gives the count of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three. A stray continuation byte or 0xF8 and above gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // 0xC0 and 0xC1 can only start overlong two-byte forms. Leads above 0xF4 start code points
    // past U+10FFFF.
    if (extra < 0 || c == 0xC0 || c == 0xC1 || c > 0xF4) return false;
    ++at_;
    // The mask keeps the lead's payload bits. For C3 A9 it keeps 0x03, then (0x03 << 6) | 0x29
    // gives U+00E9.
    unsigned long code = c & (0x7F >> extra);
    for (int i = 0; i < extra; ++i, ++at_) {
      if (at_ >= text_.size() || (static_cast<unsigned char>(text_[at_]) >> 6) != 0x2) return false;
      code = (code << 6) | (static_cast<unsigned char>(text_[at_]) & 0x3F);
    }
    static constexpr unsigned long kLeast[] = {0, 0x80, 0x800, 0x10000};
    // kLeast holds the smallest code point each length may carry, so overlong forms fail: E0 80 80
    // decodes to 0, below 0x800. Surrogates D800 to DFFF fail too.
    return code >= kLeast[extra] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  }

  bool Number() {
    Take('-');
    if (!Digits()) return false;
    // A fraction needs a digit after the point: "1." fails, as do "-" and "1e".
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      // At most one sign is taken, '+' or else '-'.
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    return true;
  }

  bool Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  }

  bool Word(std::string_view word) {
    // substr stops at the end of the text, so a truncated "tru" simply compares unequal.
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
    return false;
  }

  void Blanks() {
    // Only JSON's four whitespace characters count as blanks.
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }

  static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

// A fresh Reader each call, since a reader's cursor never goes back.
bool IsJson(std::string_view text) { return Reader(text).Whole(); }

}  // namespace fuzz
