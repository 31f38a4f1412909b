#pragma once

// The game's recordings, decoded once and held in the output device's own
// format, so that starting a cue costs nothing but a pointer swap.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "CueWave.h"

namespace calculo {

// The names of the recordings the game carries, upper case. Each is embedded
// as ":/sounds/<NAME>.wav".
std::span<const std::string_view> CueCatalogue() noexcept;

// Cue names compare as resource names do: without regard to (ASCII) letter case.
bool SameCueName(std::string_view a, std::string_view b) noexcept;

// The embedded WAVE image of a catalogue name, or an empty span when the
// executable carries none. The bytes live as long as the program.
std::span<const std::uint8_t> EmbeddedCueImage(std::string_view name);

// Decodes a complete WAVE image (8/16-bit PCM or Microsoft ADPCM) and converts
// it to the given device format. Nothing when SDL cannot decode or convert it.
std::optional<std::vector<std::uint8_t>> DecodeCueImage(std::span<const std::uint8_t> image,
                                                        const SDL_AudioSpec& device);

struct DecodedCue {
  std::string_view name;              // the catalogue's spelling
  CueWaveInfo stored;                 // the format the recording is kept in
  std::vector<std::uint8_t> samples;  // ready for the device, whole frames
};

class CueBank {
 public:
  CueBank() = default;

  // Every catalogue recording the executable carries, converted to `device`
  // (its format, channels and rate). A recording that is missing or cannot be
  // decoded is left out, and its name then plays silence.
  static CueBank Decode(const SDL_AudioSpec& device);

  // The decoded cue of that name, or null when there is none.
  const DecodedCue* Find(std::string_view name) const noexcept;
  std::span<const DecodedCue> Cues() const noexcept { return cues_; }

 private:
  std::vector<DecodedCue> cues_;
};

}  // namespace calculo
