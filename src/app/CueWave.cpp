// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueWave.h"

#include <cstring>

namespace calculo {
namespace {

std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

bool IsTag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
  return std::memcmp(b.data() + at, tag, 4) == 0;
}

// The "fmt " body: 16 bytes for PCM; ADPCM adds cbSize and the frames per block.
bool ReadFormat(std::span<const std::uint8_t> body, CueWaveInfo& info) {
  if (body.size() < 16) return false;
  info.encoding = U16(body, 0);
  info.channels = U16(body, 2);
  info.rate = U32(body, 4);
  info.byteRate = U32(body, 8);
  info.blockAlign = U16(body, 12);
  info.bits = U16(body, 14);
  if (info.encoding == kWaveMsAdpcm) {
    if (body.size() < 20) return false;
    info.framesPerBlock = U16(body, 18);
  }
  return info.channels > 0 && info.rate > 0 && info.blockAlign > 0;
}

// Frames held by the last, shorter block of MS ADPCM data: its header carries
// two frames, then every byte holds two samples.
std::uint32_t AdpcmFramesInPartialBlock(std::uint32_t bytes, std::uint16_t channels) {
  const std::uint32_t header = 7u * channels;
  if (bytes < header) return 0;
  return 2 + (bytes - header) * 2 / channels;
}

}  // namespace

std::uint32_t CueWaveInfo::Frames() const noexcept {
  if (factFrames && encoding != kWavePcm) return *factFrames;
  if (blockAlign == 0) return 0;
  if (encoding == kWaveMsAdpcm && channels > 0) {
    const std::uint32_t full = dataBytes / blockAlign;
    return full * framesPerBlock + AdpcmFramesInPartialBlock(dataBytes % blockAlign, channels);
  }
  return dataBytes / blockAlign;
}

double CueWaveInfo::Seconds() const noexcept {
  return rate == 0 ? 0.0 : static_cast<double>(Frames()) / rate;
}

std::optional<CueWaveInfo> ReadCueWaveInfo(std::span<const std::uint8_t> image) noexcept {
  if (image.size() < 12 || !IsTag(image, 0, "RIFF") || !IsTag(image, 8, "WAVE"))
    return std::nullopt;
  CueWaveInfo info;
  bool haveFormat = false;
  bool haveData = false;
  std::size_t at = 12;
  while (at + 8 <= image.size()) {
    const std::uint32_t size = U32(image, at + 4);
    const std::size_t body = at + 8;
    if (size > image.size() - body) return std::nullopt;
    const auto bytes = image.subspan(body, size);
    if (IsTag(image, at, "fmt ")) {
      if (!ReadFormat(bytes, info)) return std::nullopt;
      haveFormat = true;
    } else if (IsTag(image, at, "fact") && size >= 4) {
      info.factFrames = U32(bytes, 0);
    } else if (IsTag(image, at, "data")) {
      info.dataOffset = body;
      info.dataBytes = size;
      haveData = true;
    }
    // A chunk of odd length is followed by one pad byte; an image may omit the
    // pad after its last chunk.
    at = body + size + (size & 1u);
  }
  if (!haveFormat || !haveData) return std::nullopt;
  return info;
}

}  // namespace calculo
