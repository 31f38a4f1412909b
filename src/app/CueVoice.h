// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The cue being played, as the audio callback reads it: a view of the cue's
// samples (never owned, possibly unaligned) and how far it has got. A mono cue
// is widened to the device's channels as it is handed over, so the bank keeps
// it at half the size.

#include <cstddef>
#include <cstdint>
#include <span>

namespace calculo {

// How the device lays out its buffers.
struct VoiceLayout {
  std::size_t sampleBytes = 2;  // one channel's sample
  std::uint8_t channels = 2;    // per frame
  std::uint8_t silence = 0;     // the byte that fills a silent buffer
};

struct CueVoice {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;       // bytes
  std::size_t position = 0;   // bytes already handed over
  std::uint8_t channels = 0;  // of the cue: 1, or the device's

  bool Sounding() const noexcept { return position < size; }
  // Frames still to hand over, at the device's rate.
  std::size_t FramesLeft(const VoiceLayout& layout) const noexcept;

  // Fills `out` (whole device frames) with the next samples and the rest with
  // silence, and moves on by what it took.
  void Render(std::span<std::uint8_t> out, const VoiceLayout& layout) noexcept;
};

}  // namespace calculo
