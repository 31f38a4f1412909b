// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A strict reader of one JSON value, enough to tell whether the simulator's
// replies are well-formed: strings in valid UTF-8 with no raw control
// characters, numbers, true/false/null, arrays and objects.

#include <string_view>

namespace fuzz {

// True when `text` is exactly one JSON value, with nothing after it.
bool IsJson(std::string_view text);

}  // namespace fuzz
