// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a cue's WAVE image says about itself: the stored format and how much
// sound it holds. The sound system hands the decoding to SDL; this reader is
// for the catalogue (and its tests), which must know the format as stored,
// ADPCM included, before any conversion.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace calculo {

inline constexpr std::uint16_t kWavePcm = 1;
inline constexpr std::uint16_t kWaveMsAdpcm = 2;

struct CueWaveInfo {
  std::uint16_t encoding = 0;  // format tag: kWavePcm, kWaveMsAdpcm, ...
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;                   // sample frames per second
  std::uint32_t byteRate = 0;               // as the header states it
  std::uint16_t blockAlign = 0;             // bytes per frame (PCM) or per block (ADPCM)
  std::uint16_t bits = 0;                   // bits per sample as stored (4 for MS ADPCM)
  std::uint16_t framesPerBlock = 0;         // ADPCM only: frames in one full block
  std::optional<std::uint32_t> factFrames;  // the "fact" chunk, when present
  std::size_t dataOffset = 0;               // where the sound data starts in the image
  std::uint32_t dataBytes = 0;              // length of the "data" chunk's body

  // Sample frames the data holds. The "fact" chunk counts them for compressed
  // data; otherwise they follow from the block layout.
  std::uint32_t Frames() const noexcept;
  double Seconds() const noexcept;
};

// Reads the RIFF/WAVE structure of a complete image: "RIFF", "WAVE", then
// chunks in any order ("fmt ", "fact", "data", metadata such as "LIST" that is
// skipped), each padded to an even length. Returns nothing for anything that is
// not such an image: wrong magic, no "fmt " or "data" chunk, a "fmt " chunk too
// short for its format, or a chunk that runs past the end of the image.
std::optional<CueWaveInfo> ReadCueWaveInfo(std::span<const std::uint8_t> image) noexcept;

}  // namespace calculo
