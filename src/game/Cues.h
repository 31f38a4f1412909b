// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names of the recorded sound cues the game asks for.

#include <string_view>

namespace game::cue {

inline constexpr std::string_view kJubilo = "JUBILO";              // finish routine
inline constexpr std::string_view kRedoble = "REDOBLE";            // reset / start
inline constexpr std::string_view kFallo = "FALLO";                // an operation lost
inline constexpr std::string_view kAciertoJuego = "ACIERTOJUEGO";  // an operation solved
inline constexpr std::string_view kPausa = "PAUSA";
inline constexpr std::string_view kJejeje = "JEJEJE";              // play / resume
inline constexpr std::string_view kAcerca = "ACERCA";              // about box
inline constexpr std::string_view kSonidoSi = "SONIDOSI";          // header banner

}  // namespace game::cue
