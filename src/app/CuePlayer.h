#pragma once

// The game's sound: one output device, every recording decoded once at
// start-up, and PlayCue, which starts a cue by swapping the buffer the audio
// callback reads. Nothing here ever reports a failure: without a device the
// game simply runs silent.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CueBank.h"

namespace calculo {

// Starts the recording of that name from its beginning, cutting off the cue
// that is sounding: two cues never overlap and the later request wins. A name
// with no recording ("SI", "NO", "") silences the sounding cue and plays
// nothing. Names compare without regard to letter case.
// Returns at once and may be called at any time on the user-interface thread:
// before the SoundSystem exists, after it is gone, or without a device it does
// nothing.
void PlayCue(std::string_view name) noexcept;

// The device the game asks for; SDL converts to what the hardware wants.
struct OutputFormat {
  int rate = 22050;  // the rate most recordings are kept at
  SDL_AudioFormat format = AUDIO_S16SYS;
  std::uint8_t channels = 2;    // the about jingle is stereo
  std::uint16_t frames = 512;   // about 23 ms per buffer at 22050 Hz
};

// Owns the sound for the life of the program; main() makes exactly one. While
// one exists, a second one stays silent and leaves SDL alone.
class SoundSystem {
 public:
  explicit SoundSystem(const OutputFormat& wanted = {}) noexcept;
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // True when a device is open and PlayCue reaches it.
  bool HasDevice() const noexcept { return device_ != 0; }
  // The format the device was opened with (all zero without a device).
  const SDL_AudioSpec& Device() const noexcept { return obtained_; }
  // The recordings in the device's format (empty without a device).
  const CueBank& Bank() const noexcept { return bank_; }

  // What PlayCue does once this system is the active one.
  void Play(std::string_view name) noexcept;

  // Observation for tests and tools: whether a cue still has samples to hand
  // over, and how many buffers the device has asked for so far.
  bool Sounding() const noexcept;
  std::uint64_t BuffersServed() const noexcept;

 private:
  // The cue being played: a view into the bank, never owned.
  struct Voice {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t position = 0;
  };

  static void SDLCALL Fill(void* self, Uint8* stream, int length) noexcept;
  bool Open(const OutputFormat& wanted) noexcept;

  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec obtained_{};
  CueBank bank_;
  // Shared with the audio thread; touched only under SDL_LockAudioDevice.
  Voice voice_;
  std::uint64_t buffersServed_ = 0;
};

}  // namespace calculo
