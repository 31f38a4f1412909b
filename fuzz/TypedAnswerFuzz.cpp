// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the typed-answer rule's index: whatever is appended, cleared and
// asked for, TypedAnswer::Contains must agree with a plain search of the
// typed text for the value's decimal form.
//
// Input: pairs of bytes. The first picks the step: append a byte (digits
// favoured, so that numbers form), clear, ask whether a value occurs, from
// some column slot (slots beyond the five included), with a value that is
// small, near the index's end or anything at all (negative included), ask
// again for the last value, or type a long number in two parts with the same
// question after each, which is where a search that resumes where it left
// off could go wrong.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "CoreChecks.h"
#include "game/TypedAnswer.h"

namespace {

std::int32_t ValueFrom(const std::uint8_t* data, std::size_t size, std::size_t& at, std::uint8_t kind) {
  std::uint32_t raw = 0;
  for (int i = 0; i < 4; ++i) raw = (raw << 8) | (at < size ? data[at++] : 0);
  switch (kind % 4) {
    case 0: return std::int32_t(raw % 100);
    case 1: return std::int32_t(raw % 20000);  // both sides of the index's end
    case 2: return std::int32_t(raw % 1000000);
    default: {
      std::int32_t any;
      std::memcpy(&any, &raw, sizeof any);
      return any;
    }
  }
}

}  // namespace

struct Checked {
  game::TypedAnswer typed;
  std::string plain;
  std::int32_t lastValue = 0;

  void Append(unsigned char c) {
    typed.Append(c);
    plain.push_back(static_cast<char>(c));
  }

  void Ask(std::size_t slot, std::int32_t value) {
    lastValue = value;
    const bool found = typed.Contains(slot, value);
    const bool expected = plain.find(std::to_string(value)) != std::string::npos;
    if (found != expected)
      fuzz::Broken("Contains agrees with a plain search",
                   "value " + std::to_string(value) + " slot " + std::to_string(slot) + " in \"" + plain + "\"");
  }

  // A number of 5..9 digits beyond the index, its first part typed before the
  // first question and the rest before the second.
  void Straddle(const std::uint8_t* data, std::size_t size, std::size_t& at, std::uint8_t arg) {
    const int length = 5 + arg % 5;
    const int split = 1 + (arg / 5) % (length - 1);
    std::string digits(1, static_cast<char>('1' + (at < size ? data[at++] : 0) % 9));
    while (int(digits.size()) < length) digits += static_cast<char>('0' + (at < size ? data[at++] : 0) % 10);
    const std::int32_t value = std::stoi(digits);
    const std::size_t slot = arg % 5;
    for (int i = 0; i < split; ++i) Append(static_cast<unsigned char>(digits[std::size_t(i)]));
    Ask(slot, value);
    for (int i = split; i < length; ++i) Append(static_cast<unsigned char>(digits[std::size_t(i)]));
    Ask(slot, value);
  }
};

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Checked c;
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t op = data[at++];
    const std::uint8_t arg = at < size ? data[at++] : 0;
    switch (op % 10) {
      case 0:
      case 1:
      case 2: c.Append(static_cast<unsigned char>('0' + arg % 10)); break;  // a digit
      case 3: c.Append(arg); break;                                        // any byte
      case 4:
        c.typed.Clear();
        c.plain.clear();
        break;
      case 5: c.Ask(arg % 8, c.lastValue); break;
      case 6: c.Straddle(data, size, at, arg); break;
      default: c.Ask(arg % 8, ValueFrom(data, size, at, op >> 4));
    }
    if (c.typed.Text() != c.plain) fuzz::Broken("the text keeps every byte");
  }
  return 0;
}
