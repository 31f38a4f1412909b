// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The characters typed since the last hit, and the search for expected results
// in them. The text only ever grows by appending or is emptied, so it can be
// indexed as it grows: every decimal 0..9999 occurring in it (every result the
// game's operations can have) is noted when its last digit arrives, and looking
// one up costs the same however long the text is.

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/Geometry.h"

namespace game {

class TypedAnswer {
 public:
  // Bytes 0..255, every one kept: digits, letters, control characters alike.
  const std::string& Text() const { return text_; }

  void Append(unsigned char c);
  void Clear();

  // Whether the decimal form of value occurs anywhere in the text: always the
  // same answer as a search of the whole text. Values outside the index are
  // searched for; slot (0 .. kColumnCount-1, one per column) remembers how far
  // that column's last unsuccessful search got, so that only the new tail is
  // searched while its value stays the same.
  bool Contains(std::size_t slot, std::int32_t value);

  static constexpr std::int32_t kIndexed = 10000;

 private:
  static constexpr std::size_t kIndexedDigits = 4;

  bool SearchText(std::size_t slot, std::int32_t value);

  struct TailSearch {
    bool valid = false;
    std::int32_t value = 0;
    std::size_t searched = 0;  // text length when value was last not found
  };

  std::string text_;
  std::bitset<kIndexed> present_;
  std::array<TailSearch, kColumnCount> searches_{};
};

}  // namespace game
