// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <string_view>

namespace calculo {

// Where a window sends the names of the sound cues it asks for.
using CueSink = std::function<void(std::string_view)>;

}  // namespace calculo
