// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's recordings, made ready for the output device, so that starting a
// cue costs nothing but a pointer swap. A recording already kept in the
// device's rate and sample format is played from the executable's own bytes;
// the others are decoded to the device's rate and sample format, each when it
// is first needed (converting all of them up front cost the start of the game
// twice what a bare Qt window's whole start-up does). Mono stays mono either
// way: the voice (CueVoice.h) widens it to the device's channels as it hands
// the samples over.

#include <SDL.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "CueWave.h"
#include "SdlAudio.h"

namespace calculo {

// The names of the recordings the game carries, upper case. Each is embedded
// as ":/sounds/<NAME>.wav".
std::span<const std::string_view> CueCatalogue() noexcept;

// Cue names compare as resource names do: without regard to (ASCII) letter case.
bool SameCueName(std::string_view a, std::string_view b) noexcept;

// The position of a name in the catalogue, or nothing for a name the game has
// no recording of. Neither allocates nor looks at any file.
std::optional<std::size_t> CatalogueIndex(std::string_view name) noexcept;

// The embedded WAVE image of a catalogue name, or an empty span when the
// executable carries none. The bytes live as long as the program and need not
// be aligned.
std::span<const std::uint8_t> EmbeddedCueImage(std::string_view name);

// Decodes a complete WAVE image (8/16-bit PCM or Microsoft ADPCM) and converts
// it to the given format, rate and channels. Nothing when SDL cannot decode or
// convert it.
std::optional<std::vector<std::uint8_t>> DecodeCueImage(const SdlAudio& sdl,
                                                        std::span<const std::uint8_t> image,
                                                        const SDL_AudioSpec& target);

// Whether a recording stored this way can go to the device as it is: PCM at
// the device's rate and sample format, mono or in the device's channels.
bool PlayableAsStored(const CueWaveInfo& stored, const SDL_AudioSpec& device) noexcept;

struct DecodedCue {
  std::string_view name;  // the catalogue's spelling
  std::size_t catalogueIndex = 0;
  CueWaveInfo stored;                      // the format the recording is kept in
  std::uint8_t channels = 0;               // of the samples: 1, or the device's channels
  std::vector<std::uint8_t> decoded;       // the converted samples, or empty ...
  std::span<const std::uint8_t> embedded;  // ... when they are read in place
  std::chrono::nanoseconds duration{0};
  bool playable = true;  // false once its decoding has failed

  // Whole frames at the device's rate and in its sample format; none until
  // the cue is ready.
  std::span<const std::uint8_t> Samples() const noexcept {
    return decoded.empty() ? embedded : std::span<const std::uint8_t>(decoded);
  }
  bool Ready() const noexcept { return !Samples().empty(); }
};

class CueBank {
 public:
  CueBank() = default;

  // Every catalogue recording the executable carries, read for `device` (its
  // format, rate and channels): those the device takes as stored are ready at
  // once, the others when Convert and Keep have made them so. A recording
  // that is missing or unreadable is left out, and its name then plays
  // silence, as does one whose decoding fails.
  static CueBank Read(const SDL_AudioSpec& device);
  // Read, and every recording made ready at once.
  static CueBank Decode(const SdlAudio& sdl, const SDL_AudioSpec& device);

  // The samples of a recording that is not ready yet, decoded for the
  // device; nothing when SDL cannot decode it. It only reads the bank, so it
  // can run while others look cues up.
  std::optional<std::vector<std::uint8_t>> Convert(const SdlAudio& sdl,
                                                   std::size_t catalogueIndex) const;
  // Keeps what Convert gave: the cue is ready from now on, or, given nothing,
  // it plays silence from now on.
  void Keep(std::size_t catalogueIndex, std::optional<std::vector<std::uint8_t>> samples);

  // The cue of that name, or of that catalogue position, ready or not, or
  // null when there is none (or it cannot be played).
  const DecodedCue* Find(std::string_view name) const noexcept;
  const DecodedCue* At(std::size_t catalogueIndex) const noexcept;
  std::span<const DecodedCue> Cues() const noexcept { return cues_; }

  // Memory the bank holds of its own, and bytes it reads in place from the executable.
  std::size_t DecodedBytes() const noexcept;
  std::size_t EmbeddedBytes() const noexcept;

 private:
  DecodedCue* Slot(std::size_t catalogueIndex) noexcept;

  SDL_AudioSpec device_{};
  std::vector<DecodedCue> cues_;
};

}  // namespace calculo
