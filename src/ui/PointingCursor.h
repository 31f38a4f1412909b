// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The cursor number of the pointing hand (the APUNTANDO picture), which the main
// window registers as it is created and both windows show over their clickable
// controls.

namespace calculo {

inline constexpr int kPointingCursor = 100;

}  // namespace calculo
