// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueVoice.h"

#include <algorithm>
#include <cstring>

namespace calculo {
namespace {

// Copies `frames` mono samples of N bytes into every channel of the device's
// frames. memcpy, not loads of int16_t: recordings read in place from the
// executable need not be aligned.
template <std::size_t N>
void Widen(const std::uint8_t* in, std::uint8_t* out, std::size_t frames,
           std::uint8_t channels) noexcept {
  for (std::size_t f = 0; f < frames; ++f, in += N) {
    for (std::uint8_t c = 0; c < channels; ++c, out += N) std::memcpy(out, in, N);
  }
}

void WidenAny(const std::uint8_t* in, std::uint8_t* out, std::size_t frames,
              const VoiceLayout& layout) noexcept {
  switch (layout.sampleBytes) {
    case 1:
      return Widen<1>(in, out, frames, layout.channels);
    case 2:
      return Widen<2>(in, out, frames, layout.channels);
    case 4:
      return Widen<4>(in, out, frames, layout.channels);
    default:
      for (std::size_t f = 0; f < frames; ++f, in += layout.sampleBytes) {
        for (std::uint8_t c = 0; c < layout.channels; ++c, out += layout.sampleBytes) {
          std::memcpy(out, in, layout.sampleBytes);
        }
      }
  }
}

bool NeedsWidening(std::uint8_t channels, const VoiceLayout& layout) noexcept {
  return channels == 1 && layout.channels > 1;
}

}  // namespace

std::size_t CueVoice::FramesLeft(const VoiceLayout& layout) const noexcept {
  if (!Sounding() || layout.sampleBytes == 0) return 0;
  const std::size_t frameBytes =
      layout.sampleBytes * (NeedsWidening(channels, layout) ? 1 : layout.channels);
  return (size - position) / frameBytes;
}

void CueVoice::Render(std::span<std::uint8_t> out, const VoiceLayout& layout) noexcept {
  std::size_t written = 0;
  if (Sounding()) {
    if (NeedsWidening(channels, layout)) {
      const std::size_t frames = std::min((size - position) / layout.sampleBytes,
                                          out.size() / (layout.sampleBytes * layout.channels));
      WidenAny(data + position, out.data(), frames, layout);
      position += frames * layout.sampleBytes;
      written = frames * layout.sampleBytes * layout.channels;
      // A cut-off last sample (never in a prepared cue) must not stall the voice.
      if (size - position < layout.sampleBytes) position = size;
    } else {
      written = std::min(out.size(), size - position);
      std::memcpy(out.data(), data + position, written);
      position += written;
    }
  }
  std::memset(out.data() + written, layout.silence, out.size() - written);
}

}  // namespace calculo
