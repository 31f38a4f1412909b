// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Just enough JSON writing for the simulator's one-line replies.

#include <string>
#include <string_view>

namespace sim {

// Appends bytes as a quoted JSON string. Each byte is taken as the code point
// of the same number (233 is "é") and written in UTF-8; control characters
// (0-31, 127-159), the quote and the backslash are escaped.
void AppendJsonString(std::string& out, std::string_view bytes);

std::string JsonString(std::string_view bytes);

}  // namespace sim
