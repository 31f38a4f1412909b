// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Helpers for tests that look at what reached an audio device: holding back its
// requests for data, finding a cue's bytes in the output, counting whole
// copies, checking for silence, and what a cue should look like on a device
// with more channels than the cue.

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "SoundSystem.h"

namespace calculo::test {

using Bytes = std::vector<std::uint8_t>;

// Polls `done` until it holds; a hang fails the test instead of blocking ctest.
inline bool WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 30000 && !done(); ++i) SDL_Delay(1);
  return done();
}

// Waits until the cue has been handed over and the buffer holding its end has
// been written (the disk driver writes a buffer before asking for the next).
inline bool WaitUntilQuiet(const SoundSystem& sound) {
  if (!WaitFor([&] { return !sound.Sounding(); })) return false;
  const std::uint64_t until = sound.BuffersServed() + 1;
  return WaitFor([&] { return sound.BuffersServed() >= until; });
}

// Holds back the audio device's requests for data while it lives: SDL stops
// calling the sound system's callback (its disk driver writes silence of its
// own meanwhile), and the next request comes once the hold ends. So a test
// decides which requests fall between two cues, however fast or slow the
// sound's thread runs. Pausing, not SDL's device lock: the sound's thread
// takes the device lock with the sound system's own lock held, so a test that
// held the device lock while asking for a cue could deadlock with it.
// The tests call the copy of SDL the sound system loaded; SDL numbers the
// devices it opens from 2 up, and one sound system opens one at a time.
class DeviceHold {
 public:
  DeviceHold() {
    // Once the sound system has started its device: it pauses nothing after that.
    WaitFor([&] {
      for (SDL_AudioDeviceID id = 2; id < 2 + 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) device_ = id;
      }
      return device_ != 0;
    });
    if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
  }
  ~DeviceHold() {
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  }
  DeviceHold(const DeviceHold&) = delete;
  DeviceHold& operator=(const DeviceHold&) = delete;

  bool Holds() const { return device_ != 0; }

 private:
  SDL_AudioDeviceID device_ = 0;
};

inline std::ptrdiff_t Find(const Bytes& haystack, std::span<const std::uint8_t> needle,
                           std::size_t from = 0) {
  if (from > haystack.size() || needle.empty()) return -1;
  const auto it = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from), haystack.end(),
                              std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  return it == haystack.end() ? -1 : it - haystack.begin();
}

inline int CountWhole(const Bytes& haystack, std::span<const std::uint8_t> needle) {
  int count = 0;
  for (std::ptrdiff_t at = Find(haystack, needle); at >= 0;
       at = Find(haystack, needle, static_cast<std::size_t>(at) + needle.size())) {
    ++count;
  }
  return count;
}

inline bool AllSilence(const Bytes& bytes, std::size_t from, std::size_t to,
                       std::uint8_t silence = 0) {
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     bytes.begin() + static_cast<std::ptrdiff_t>(to),
                     [=](std::uint8_t b) { return b == silence; });
}

// Each `sampleBytes` sample of a mono cue repeated for every channel.
inline Bytes Widened(std::span<const std::uint8_t> mono, std::size_t sampleBytes,
                     std::size_t channels) {
  Bytes out;
  out.reserve(mono.size() * channels);
  for (std::size_t at = 0; at + sampleBytes <= mono.size(); at += sampleBytes) {
    for (std::size_t c = 0; c < channels; ++c)
      out.insert(out.end(), mono.begin() + at, mono.begin() + at + sampleBytes);
  }
  return out;
}

// What the device receives for a cue: its samples as a bank made ready at once
// for the same device holds them, mono ones widened. The sound system decodes each
// cue when first asked for, and must hand over the same.
inline Bytes OnDevice(const SoundSystem& sound, std::string_view name) {
  static const std::optional<SdlAudio> sdl = LoadSdlAudio();
  if (!sdl) return {};
  const SDL_AudioSpec device = sound.Device();
  const CueBank bank = CueBank::Decode(*sdl, device);
  const DecodedCue* cue = bank.Find(name);
  if (cue == nullptr) return {};
  const auto samples = cue->Samples();
  if (cue->channels == device.channels) return {samples.begin(), samples.end()};
  return Widened(samples, SDL_AUDIO_BITSIZE(device.format) / 8, device.channels);
}

}  // namespace calculo::test
