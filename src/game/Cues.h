// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Names of the recorded sound cues the game asks for.

#include <array>
#include <string_view>

namespace game::cue {

inline constexpr std::string_view kJubilo = "JUBILO";              // finish routine
inline constexpr std::string_view kRedoble = "REDOBLE";            // reset / start
inline constexpr std::string_view kFallo = "FALLO";                // an operation lost
inline constexpr std::string_view kAciertoJuego = "ACIERTOJUEGO";  // an operation solved
inline constexpr std::string_view kPausa = "PAUSA";
inline constexpr std::string_view kJejeje = "JEJEJE";      // play / resume
inline constexpr std::string_view kAcerca = "ACERCA";      // about box
inline constexpr std::string_view kSonidoSi = "SONIDOSI";  // header banner

// Every cue that has a recording, in the order the sound player loads them.
// The about box also asks for "SI" and "NO", which have none: they only
// silence the cue that sounds.
inline constexpr std::array<std::string_view, 8> kRecorded = {
    kRedoble, kAciertoJuego, kFallo, kJubilo, kPausa, kJejeje, kAcerca, kSonidoSi,
};

}  // namespace game::cue
