// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The catalogue of recordings as the game's design fixes it: the format each
// cue is stored in and the length of its data.

#include <array>
#include <cstdint>
#include <string_view>

namespace calculo::test {

struct CatalogueRow {
  std::string_view name;
  std::uint16_t encoding;  // 1 PCM, 2 Microsoft ADPCM
  std::uint16_t channels;
  std::uint32_t rate;
  std::uint16_t bits;
  std::uint32_t dataBytes;
  double seconds;
};

inline constexpr std::array<CatalogueRow, 8> kCatalogueRows = {{
    {"REDOBLE", 1, 1, 11025, 8, 19382, 1.76},
    {"ACIERTOJUEGO", 1, 1, 22050, 16, 42938, 0.97},
    {"FALLO", 1, 1, 22050, 16, 3724, 0.08},
    {"JUBILO", 1, 1, 16000, 16, 143696, 4.49},
    {"PAUSA", 1, 1, 22050, 16, 133108, 3.02},
    {"JEJEJE", 1, 1, 16000, 16, 39112, 1.22},
    {"ACERCA", 2, 2, 22050, 4, 47779, 2.14},
    {"SONIDOSI", 1, 1, 16000, 16, 16640, 0.52},
}};

// The stereo jingle: blocks of 1024 bytes, 1012 frames each, 47215 frames in all.
inline constexpr std::uint16_t kAdpcmBlockBytes = 1024;
inline constexpr std::uint16_t kAdpcmFramesPerBlock = 1012;
inline constexpr std::uint32_t kAdpcmFrames = 47215;

}  // namespace calculo::test
