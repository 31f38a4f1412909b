// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's sound: one output device, every recording made ready once, and
// PlayCue, which starts a cue by swapping the view the audio callback reads.
// Nothing here ever fails: without SDL or a device the game simply runs
// silent, and says why only if asked to (SoundOptions::reportSilence).
//
// All the slow work happens on the sound's own thread: loading SDL, starting
// its audio, opening the device, and decoding each recording that the device
// does not take as stored, the first time it is asked for; so the window
// appears without waiting for any of it. A cue asked for before the device is
// ready, or before it is decoded, plays as soon as it is. After a few seconds
// of silence the device is closed again, so an idle game costs the machine
// nothing for its sound; the next cue reopens it.

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <thread>

#include "CueBank.h"
#include "CueVoice.h"
#include "SdlAudio.h"

namespace calculo {

// Starts the recording of that name from its beginning, cutting off the cue
// that is sounding: two cues never overlap and the later request wins. A name
// with no recording ("SI", "NO", "") silences the sounding cue and plays
// nothing. Names compare without regard to letter case.
// Returns at once and may be called at any time on the user-interface thread:
// before the SoundSystem exists, after it is gone, or without a device it does
// nothing. It never decodes, reads a file or allocates.
void PlayCue(std::string_view name) noexcept;

// The device the game asks for. SDL converts to what the hardware wants, so
// the device is always opened in exactly this format.
struct OutputFormat {
  int rate = 22050;  // the commonest rate among the recordings
  SDL_AudioFormat format = AUDIO_S16SYS;
  std::uint8_t channels = 2;   // the about jingle is stereo
  std::uint16_t frames = 512;  // short, so that a cue starts with little delay
};

// Why start-up left the game silent.
enum class Silence {
  NoLibrary,  // SDL 2 cannot be loaded, or lacks a function the sound needs
  NoDevice,   // SDL's audio does not start, or no output device opens
};

struct SoundOptions {
  OutputFormat device;
  // How long the device stays open after the last cue has ended. A stretch
  // of kKeepOpen or more keeps it open for good.
  std::chrono::milliseconds closeAfterSilence{3000};
  // The SDL 2 library, by the name the system knows it under.
  const char* library = kSdlLibrary;
  // Start nothing until the first cue: a game left waiting costs neither the
  // memory of SDL and its libraries nor that of the recordings, and the first
  // cue plays once they are ready (a few tens of milliseconds late).
  bool startOnFirstCue = false;
  // Called once, on the sound's thread, when start-up leaves the game silent;
  // `detail` is SDL's own explanation (never null, may be empty). A device
  // that fails to reopen later is not reported: the next cue tries again.
  void (*reportSilence)(Silence why, const char* detail) noexcept = nullptr;
};

inline constexpr std::chrono::hours kKeepOpen{24};

// Owns the sound for the life of the program; main() makes exactly one. While
// one exists, a second one stays silent and leaves SDL alone.
class SoundSystem {
 public:
  // Returns at once; start-up goes on in the background, or waits for the
  // first cue (see SoundOptions).
  explicit SoundSystem(const SoundOptions& options = {}) noexcept;
  // Waits for the sound's thread: it finishes what it is doing (opening a
  // device can take a moment with a sound server), closes the device and
  // shuts SDL's audio down.
  ~SoundSystem();
  SoundSystem(const SoundSystem&) = delete;
  SoundSystem& operator=(const SoundSystem&) = delete;

  // What PlayCue does once this system is the active one.
  void Play(std::string_view name) noexcept;

  // Observation for tests and tools.
  // Start-up is over: the system either plays cues or is silent for good.
  // Not before it has begun (a system waiting for its first cue).
  bool Started() const noexcept;
  // Waits (at most `limit`) until start-up is over; false if it is not.
  bool WaitUntilStarted(std::chrono::milliseconds limit) const noexcept;
  // Start-up opened a device: cues are heard (the device may be closed for
  // the moment, and reopens for the next cue).
  bool Audible() const noexcept;
  // A device is open right now (closing counts as open until it is closed).
  bool HasDevice() const noexcept;
  // How many times a device has been opened, start-up included.
  std::uint32_t Openings() const noexcept;
  // The format of the device when open (all zero before the first opening).
  SDL_AudioSpec Device() const noexcept;
  // The recordings as read for the device, each made ready when first asked
  // for; empty until start-up is over, and without a device. The sound's
  // thread adds a cue's samples as it first decodes them.
  const CueBank& Bank() const noexcept;
  // The cue of that name can start at once: it is kept as the device takes it,
  // or has been decoded.
  bool Ready(std::string_view name) const noexcept;
  // A cue has samples still to hand over, or waits for the device to open or
  // for its decoding.
  bool Sounding() const noexcept;
  // How many buffers the devices have asked for so far.
  std::uint64_t BuffersServed() const noexcept;

 private:
  enum class Phase { Dormant, Starting, Open, Closing, Closed, Reopening, Silent };
  static constexpr std::size_t kNoCue = static_cast<std::size_t>(-1);
  using Clock = std::chrono::steady_clock;
  using Lock = std::unique_lock<std::mutex>;

  bool StartWorker() noexcept;
  void Run() noexcept;
  SDL_AudioDeviceID StartUp(SDL_AudioSpec& obtained) noexcept;
  void Serve(Lock& lock) noexcept;
  void ServeOpen(Lock& lock) noexcept;
  void Reopen(Lock& lock) noexcept;
  void ShutDown(Lock& lock) noexcept;
  bool PendingUndecoded() const noexcept;
  bool DecodePending(Lock& lock) noexcept;
  SDL_AudioDeviceID OpenDevice(SDL_AudioSpec& obtained) noexcept;
  void Opened(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained, Lock& lock) noexcept;
  void StartVoice(const DecodedCue* cue) noexcept;
  Clock::duration TimeLeft() const noexcept;
  static void SDLCALL Fill(void* self, Uint8* stream, int length) noexcept;

  const SoundOptions options_;
  const VoiceLayout layout_;

  // Everything below up to the voice is guarded by mutex_. Lock order: mutex_
  // first, then SDL's device lock; the audio callback takes SDL's lock only.
  mutable std::mutex mutex_;
  std::condition_variable work_;             // wakes the sound's thread
  mutable std::condition_variable changed_;  // a phase changed, for observers
  Phase phase_ = Phase::Silent;
  bool stopping_ = false;
  std::size_t pending_ = kNoCue;  // catalogue index waiting for the device
  SDL_AudioDeviceID device_ = 0;  // never touched by others while closing
  SDL_AudioSpec obtained_{};
  Clock::time_point quietFrom_{};  // when the sounding cue ends
  std::uint32_t openings_ = 0;
  // Set once by the sound's thread before the phase leaves Starting.
  SdlAudio sdl_{};
  CueBank bank_;

  // Shared with the audio callback; touched only under SDL's device lock.
  CueVoice voice_;
  std::atomic<std::uint64_t> buffersServed_{0};

  bool audioStarted_ = false;  // the sound's thread only
  std::thread worker_;
};

}  // namespace calculo
