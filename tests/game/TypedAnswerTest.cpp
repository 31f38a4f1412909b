// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/TypedAnswer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using game::TypedAnswer;

// Appends each character in turn, as typing would, so each search in the tests runs after a run of
// single appends. The cast keeps bytes above 127 from turning into negative values.
void Type(TypedAnswer& typed, std::string_view text) {
  for (const char c : text) typed.Append(static_cast<unsigned char>(c));
}

TEST(TypedAnswer, FindsADecimalAnywhereInTheText) {
  struct Case { std::string text; std::int32_t value; bool found; };
  // A value counts as found only where its decimal spelling, sign included, stands unbroken in the
  // text. So "a1b2" lacks 12, "007" holds 0 and 7 but not 70, and "5" lacks -5. The embedded NUL
  // is an ordinary character in front of the 7.
  const std::vector<Case> cases = {
      {"12", 2, true}, {"12", 12, true}, {"12", 1, true}, {"12", 21, false},
      {"a1b2", 12, false}, {"xx100yy", 0, true}, {"xx100yy", 10, true},
      {"", 0, false}, {"-5", -5, true}, {"5", -5, false}, {"1600", 1600, true},
      {std::string("\0" "7", 2), 7, true}, {"007", 7, true}, {"007", 0, true}, {"007", 70, false},
      {"0123", 123, true}, {"0123", 12, true}, {"9999", 9999, true}, {"x9999", 99999, false},
      {"12345", 2345, true}, {"12345", 12345, true}, {"1234", 12345, false},
      {"a2147483647b", 2147483647, true}, {"-2147483648", -2147483648, true},
  };
  for (const Case& c : cases) {
    TypedAnswer typed;
    Type(typed, c.text);
    // All cases use slot 0, on a fresh object, so nothing is left over from an earlier case.
    EXPECT_EQ(typed.Contains(0, c.value), c.found) << c.text << " / " << c.value;
  }
}

TEST(TypedAnswer, AnOccurrenceAcrossTheOldEndIsFound) {
  for (const std::int32_t value : {123, 12345}) {  // indexed, and searched for
    const std::string digits = std::to_string(value);
    TypedAnswer typed;
    // Everything but the last digit is typed first, e.g. "xx12" for 123. The only occurrence is
    // then completed by the final append, across the end of the text as it stood at the earlier
    // search.
    Type(typed, "xx" + digits.substr(0, digits.size() - 1));
    EXPECT_FALSE(typed.Contains(0, value));
    typed.Append(static_cast<unsigned char>(digits.back()));
    EXPECT_TRUE(typed.Contains(0, value)) << value;
  }
}

TEST(TypedAnswer, ClearingForgetsWhatWasTyped) {
  TypedAnswer typed;
  Type(typed, "4 77777");
  EXPECT_TRUE(typed.Contains(2, 4));
  // "4 77777" holds 4 but not 45678, so both answers depend only on the text typed so far.
  EXPECT_FALSE(typed.Contains(3, 45678));
  typed.Clear();
  EXPECT_EQ(typed.Text(), "");
  EXPECT_FALSE(typed.Contains(2, 4));
  // 7 was in the cleared text, so a match here would come from text typed before the Clear.
  EXPECT_FALSE(typed.Contains(2, 7));
  Type(typed, "45678");
  EXPECT_TRUE(typed.Contains(3, 45678));
}

TEST(TypedAnswer, ANewValueInASlotSearchesTheWholeText) {
  TypedAnswer typed;
  Type(typed, "37000xxxxxxxx");
  // Slot 1 has just searched the whole text for another value. Asking for 37000 after one more
  // append must still find it at the very start.
  EXPECT_FALSE(typed.Contains(1, 55555));
  typed.Append('x');
  EXPECT_TRUE(typed.Contains(1, 37000));  // far before the resumed point
}

// The resumed search must answer exactly as a plain search of the whole text,
// whatever the mix of appends, clears and changing values.
TEST(TypedAnswer, AgreesWithAPlainSearchOnRandomInput) {
  // A fixed seed makes any failing step reproducible.
  std::mt19937 rng(12345);
  TypedAnswer typed;
  std::string reference;
  std::vector<std::int32_t> values(game::kColumnCount, 7);
  const std::string alphabet = "0123456789x-";
  for (int step = 0; step < 200000; ++step) {
    // Out of 100, one roll clears, five change a slot's value, and the remaining 94 append a
    // character.
    const unsigned roll = rng() % 100;
    if (roll < 1) {
      typed.Clear();
      reference.clear();
    } else if (roll < 6) {
      // Mostly results the game can have, some beyond the index, a few negative.
      const unsigned kind = rng() % 10;
      // Kinds 0 to 5 give values below 1700, 6 to 8 below 30000, and 9 a value below 200 that is
      // negated next. Zero can come from any kind.
      const auto v = static_cast<std::int32_t>(kind < 6 ? rng() % 1700 : kind < 9 ? rng() % 30000 : rng() % 200);
      values[rng() % values.size()] = kind == 9 ? -v : v;
    } else {
      const char c = alphabet[rng() % alphabet.size()];
      typed.Append(static_cast<unsigned char>(c));
      reference.push_back(c);
    }
    ASSERT_EQ(typed.Text(), reference);
    for (std::size_t slot = 0; slot < values.size(); ++slot) {
      // The reference spells the value with std::to_string, so a negative value must match with
      // its '-' sign.
      const bool expected = reference.find(std::to_string(values[slot])) != std::string::npos;
      ASSERT_EQ(typed.Contains(slot, values[slot]), expected)
          << "step " << step << " slot " << slot << " value " << values[slot];
    }
  }
}

}  // namespace
