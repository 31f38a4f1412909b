// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A strict little JSON reader for checking the simulator's replies: it keeps
// the order of object keys and rejects anything that is not JSON.

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace minijson {

// A single node of a parsed document; only the fields matching kind are meaningful. Object members
// stay in a vector of pairs rather than a map, so key order and duplicate keys survive for the
// tests to inspect.
struct Value {
  enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // UTF-8
  std::vector<Value> items;
  std::vector<std::pair<std::string, Value>> members;

  // A linear scan that returns the first member with that name, so with duplicate keys the
  // earliest wins. A missing key throws std::out_of_range instead of yielding a default.
  const Value& operator[](std::string_view key) const {
    for (const auto& [name, value] : members) {
      if (name == key) return value;
    }
    throw std::out_of_range("no key " + std::string(key));
  }
  // items.at() throws std::out_of_range for an index past the end, and for any index on a
  // non-array.
  const Value& operator[](std::size_t i) const { return items.at(i); }
  bool Has(std::string_view key) const {
    for (const auto& member : members) {
      if (member.first == key) return true;
    }
    return false;
  }
  // Names come back in document order, duplicates included, so a test can compare the exact key
  // sequence of a reply.
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : members) keys.push_back(member.first);
    return keys;
  }
  // static_cast truncates toward zero, but ParseNumber only produces integers anyway.
  int Int() const { return static_cast<int>(number); }
};

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  // The whole text must be one value followed only by whitespace. For example, "1 2" fails with
  // "trailing characters" at offset 2.
  Value ParseDocument() {
    Value v = ParseValue();
    SkipSpace();
    if (i_ != s_.size()) Fail("trailing characters");
    return v;
  }

 private:
  // The message carries the byte offset i_ at the point of failure.
  [[noreturn]] void Fail(const std::string& why) {
    throw std::runtime_error("JSON: " + why + " at " + std::to_string(i_));
  }
  void SkipSpace() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r')) ++i_;
  }
  // Whitespace is skipped before every look, and running out of input throws instead of returning
  // a sentinel. Callers can therefore index s_[i_] right after Peek.
  char Peek() {
    SkipSpace();
    if (i_ >= s_.size()) Fail("unexpected end");
    return s_[i_];
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected ") + c);
    ++i_;
  }
  // This skips no whitespace itself; it relies on the Peek at the start of ParseValue having done
  // so. substr clamps at the end of the text, so a short tail such as "tru" simply fails to match.
  bool Literal(std::string_view word) {
    if (s_.substr(i_, word.size()) != word) return false;
    i_ += word.size();
    return true;
  }

  Value ParseValue() {
    Value v;
    const char c = Peek();
    if (c == '{') {
      v.kind = Value::Kind::Object;
      ++i_;
      // The empty case is handled before the loop, so "{}" parses. A trailing comma as in {"a":1,}
      // still fails, because ParseString then expects a quote.
      if (Peek() == '}') { ++i_; return v; }
      for (;;) {
        // ParseString begins with Expect('"'), so a key that is not a string is rejected.
        std::string key = ParseString();
        Expect(':');
        v.members.emplace_back(std::move(key), ParseValue());
        // After each member comes either a comma and another member, or the closing brace.
        // Anything else fails in Expect.
        if (Peek() == ',') { ++i_; continue; }
        Expect('}');
        return v;
      }
    }
    if (c == '[') {
      v.kind = Value::Kind::Array;
      ++i_;
      if (Peek() == ']') { ++i_; return v; }
      for (;;) {
        v.items.push_back(ParseValue());
        if (Peek() == ',') { ++i_; continue; }
        Expect(']');
        return v;
      }
    }
    if (c == '"') {
      v.kind = Value::Kind::String;
      v.text = ParseString();
      return v;
    }
    if (Literal("true")) { v.kind = Value::Kind::Bool; v.boolean = true; return v; }
    if (Literal("false")) { v.kind = Value::Kind::Bool; return v; }
    // null keeps the default kind Null.
    if (Literal("null")) return v;
    // Any other first character is left to ParseNumber, which reports "expected a value" when no
    // digit follows.
    return ParseNumber();
  }

  // Only an optional minus sign and integer digits are accepted. In "1.5" the number stops at '.',
  // and the enclosing parser then rejects the '.'.
  Value ParseNumber() {
    const std::size_t start = i_;
    if (i_ < s_.size() && s_[i_] == '-') ++i_;
    const std::size_t digits = i_;
    while (i_ < s_.size() && s_[i_] >= '0' && s_[i_] <= '9') ++i_;
    if (i_ == digits) Fail("expected a value");
    // s_[digits] is in range because at least one digit was read. "0" and "-0" pass, while "01"
    // fails.
    if (s_[digits] == '0' && i_ - digits > 1) Fail("leading zero");
    Value v;
    v.kind = Value::Kind::Number;
    v.number = std::stod(std::string(s_.substr(start, i_ - start)));
    return v;
  }

  // Encodes one code point as UTF-8 in one to three bytes, which covers every value four hex
  // digits can give. For example, 0xE9 becomes 0xC3 0xA9.
  void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | (cp >> 6));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (cp >> 12));
      out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }

  std::string ParseString() {
    Expect('"');
    std::string out;
    for (;;) {
      if (i_ >= s_.size()) Fail("unterminated string");
      // Reading the byte as unsigned char keeps bytes of 0x80 and above out of the
      // control-character check. Such bytes are copied through unchanged as already-encoded UTF-8.
      const auto c = static_cast<unsigned char>(s_[i_++]);
      if (c == '"') return out;
      if (c < 0x20) Fail("raw control character in string");
      if (c != '\\') { out += static_cast<char>(c); continue; }
      if (i_ >= s_.size()) Fail("unterminated escape");
      const char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (i_ + 4 > s_.size()) Fail("short \\u escape");
          AppendUtf8(out, static_cast<unsigned>(std::stoul(std::string(s_.substr(i_, 4)), nullptr, 16)));
          i_ += 4;
          break;
        }
        default: Fail("bad escape");
      }
    }
  }

  // A view, not a copy: the parsed text must outlive the Parser. Parse meets this by using a
  // temporary Parser inside one expression.
  std::string_view s_;
  std::size_t i_ = 0;
};

inline Value Parse(std::string_view text) { return Parser(text).ParseDocument(); }

// The UTF-8 form of bytes read as Latin-1 code points: how "typed" must decode.
inline std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace minijson
