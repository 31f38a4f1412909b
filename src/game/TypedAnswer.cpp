// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TypedAnswer.h"

#include <charconv>
#include <string_view>

namespace game {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void TypedAnswer::Append(unsigned char c) {
  text_.push_back(static_cast<char>(c));
  // Note every decimal that ends with this character: the runs of up to four
  // digits before it, without a leading zero (only "0" itself starts with 0).
  std::int32_t value = 0;
  std::int32_t scale = 1;
  for (std::size_t length = 1; length <= kIndexedDigits && length <= text_.size(); ++length) {
    const char digit = text_[text_.size() - length];
    if (!IsDigit(digit)) break;
    value += (digit - '0') * scale;
    scale *= 10;
    if (digit != '0' || length == 1) present_.set(static_cast<std::size_t>(value));
  }
}

void TypedAnswer::Clear() {
  text_.clear();
  present_.reset();
  searches_.fill(TailSearch{});
}

bool TypedAnswer::Contains(std::size_t slot, std::int32_t value) {
  if (value >= 0 && value < kIndexed) return present_.test(static_cast<std::size_t>(value));
  return SearchText(slot, value);
}

bool TypedAnswer::SearchText(std::size_t slot, std::int32_t value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view needle(digits, static_cast<std::size_t>(end - digits));

  // If value was absent from the first `searched` characters, a new occurrence
  // must end after them, so it starts at most needle.size()-1 before.
  std::size_t from = 0;
  TailSearch* search = slot < searches_.size() ? &searches_[slot] : nullptr;
  if (search && search->valid && search->value == value && search->searched >= needle.size()) {
    from = search->searched - (needle.size() - 1);
  }
  const bool found = std::string_view(text_).find(needle, from) != std::string_view::npos;
  if (search) *search = {!found, value, text_.size()};
  return found;
}

}  // namespace game
