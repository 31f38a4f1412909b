// SPDX-License-Identifier: GPL-3.0-or-later

#include "SoundSystem.h"

#include <utility>

#include "platform/Platform.h"

namespace calculo {
namespace {

// The system PlayCue talks to. Only the user-interface thread reads or writes
// it (start-up, shut-down and PlayCue), so it needs no lock of its own.
SoundSystem* active = nullptr;

VoiceLayout LayoutOf(const OutputFormat& format) {
  VoiceLayout layout;
  layout.sampleBytes = SDL_AUDIO_BITSIZE(format.format) / 8;
  layout.channels = format.channels;
  // As SDL fills a silent buffer: unsigned 8-bit silence is the middle value.
  layout.silence = format.format == AUDIO_U8 ? 0x80 : 0x00;
  return layout;
}

// How the sound server's mixer lists the game and its one stream.
constexpr const char* kMixerApplication = "Cálculo mental";
constexpr const char* kMixerStream = "Efectos de sonido";

const CueBank& EmptyBank() {
  static const CueBank empty;
  return empty;
}

}  // namespace

void PlayCue(std::string_view name) noexcept {
  if (active != nullptr) active->Play(name);
}

SoundSystem::SoundSystem(const SoundOptions& options) noexcept
    : options_(options), layout_(LayoutOf(options.device)) {
  if (active != nullptr) return;
  if (options.startOnFirstCue) {
    phase_ = Phase::Dormant;
  } else if (!StartWorker()) {
    return;
  }
  active = this;
}

// With mutex_ held, or before anyone else can see this system.
bool SoundSystem::StartWorker() noexcept {
  phase_ = Phase::Starting;
  try {
    worker_ = std::thread([this] { Run(); });
  } catch (...) {
    phase_ = Phase::Silent;  // no thread to be had: a silent game
    pending_ = kNoCue;
    return false;
  }
  return true;
}

SoundSystem::~SoundSystem() {
  if (active == this) active = nullptr;
  if (!worker_.joinable()) return;
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  worker_.join();
}

void SoundSystem::Play(std::string_view name) noexcept {
  const auto index = CatalogueIndex(name);
  const std::lock_guard lock(mutex_);
  switch (phase_) {
    case Phase::Open: {
      const DecodedCue* cue = index ? bank_.At(*index) : nullptr;
      if (cue != nullptr && !cue->Ready()) {
        // Asked for the first time: the sounding cue stops now, and this one
        // starts as soon as the sound's thread has decoded it.
        StartVoice(nullptr);
        pending_ = *index;
        work_.notify_one();
      } else {
        StartVoice(cue);
        pending_ = kNoCue;
      }
      break;
    }
    case Phase::Dormant:
      // Silence needs no start-up; a cue starts everything and waits for it.
      if (index) {
        pending_ = *index;
        StartWorker();
      }
      break;
    case Phase::Starting:
      // The device is not there yet, nor the bank: remember the latest wish.
      pending_ = index.value_or(kNoCue);
      break;
    case Phase::Closing:
    case Phase::Reopening:
      pending_ = index && bank_.At(*index) != nullptr ? *index : kNoCue;
      break;
    case Phase::Closed:
      // Silence needs no device; a cue asks the sound's thread to reopen it.
      if (index && bank_.At(*index) != nullptr) {
        pending_ = *index;
        phase_ = Phase::Reopening;
        work_.notify_one();
      }
      break;
    case Phase::Silent:
      break;
  }
}

// With mutex_ held and the device open. The device's lock is held only for the
// swap, so the audio callback never waits long.
void SoundSystem::StartVoice(const DecodedCue* cue) noexcept {
  CueVoice voice;
  auto length = Clock::duration::zero();
  if (cue != nullptr) {
    const auto samples = cue->Samples();
    voice = CueVoice{samples.data(), samples.size(), 0, cue->channels};
    length = std::chrono::duration_cast<Clock::duration>(cue->duration);
  }
  sdl_.LockAudioDevice(device_);
  voice_ = voice;
  sdl_.UnlockAudioDevice(device_);
  quietFrom_ = Clock::now() + length;
}

// --- The sound's thread ---------------------------------------------------

void SoundSystem::Run() noexcept {
  platform::NameThisThread("calculo-sound");
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = StartUp(obtained);
  Lock lock(mutex_);
  if (device != 0) {
    if (stopping_) {
      device_ = device;  // shut down before it ever played
    } else {
      Opened(device, obtained, lock);
      Serve(lock);
    }
  }
  ShutDown(lock);
}

// Loads SDL, starts its audio, opens the device and reads the recordings. It
// runs without the lock: while the phase is Starting nobody else reads what it
// writes, and Run publishes the result under the lock afterwards. The device
// opened, or 0 when the game stays silent.
SDL_AudioDeviceID SoundSystem::StartUp(SDL_AudioSpec& obtained) noexcept {
  const auto sdl = LoadSdlAudio(options_.library);
  if (!sdl) {
    if (options_.reportSilence != nullptr) options_.reportSilence(Silence::NoLibrary, "");
    return 0;
  }
  sdl_ = *sdl;
  // Without this SDL would take Ctrl-C away from the program.
  sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // PulseAudio's back end names its connection to the server when the audio
  // starts, so the names go first. The player's own SDL_* variables win.
  sdl_.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kMixerApplication);
  sdl_.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kMixerStream);
  audioStarted_ = sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0;
  const SDL_AudioDeviceID device = audioStarted_ ? OpenDevice(obtained) : 0;
  if (device == 0) {
    // SDL's explanation is read before shutting its audio clears it.
    if (options_.reportSilence != nullptr) {
      const char* detail = sdl_.GetError();
      options_.reportSilence(Silence::NoDevice, detail != nullptr ? detail : "");
    }
    if (audioStarted_) {
      // Shut before anyone can see that start-up is over.
      sdl_.QuitSubSystem(SDL_INIT_AUDIO);
      audioStarted_ = false;
    }
    return 0;
  }
  try {
    bank_ = CueBank::Read(obtained);
  } catch (...) {
    bank_ = CueBank{};  // out of memory at start-up: play nothing rather than stop the game
  }
  return device;
}

SDL_AudioDeviceID SoundSystem::OpenDevice(SDL_AudioSpec& obtained) noexcept {
  SDL_AudioSpec request{};
  request.freq = options_.device.rate;
  request.format = options_.device.format;
  request.channels = options_.device.channels;
  request.samples = options_.device.frames;
  request.callback = &SoundSystem::Fill;
  request.userdata = this;
  // No allowed changes: SDL adapts to the hardware itself, so the cues are
  // prepared once for a format that is known before any device opens.
  return sdl_.OpenAudioDevice(nullptr, 0, &request, &obtained, 0);
}

// A device has just opened, paused. Starts the cue that waited for it.
void SoundSystem::Opened(SDL_AudioDeviceID device, const SDL_AudioSpec& obtained,
                         Lock& lock) noexcept {
  device_ = device;
  obtained_ = obtained;
  ++openings_;
  phase_ = Phase::Open;
  // A cue still to be decoded goes on waiting for the sound's thread.
  const bool waits = PendingUndecoded();
  StartVoice(waits || pending_ == kNoCue ? nullptr : bank_.At(pending_));
  if (!waits) pending_ = kNoCue;
  changed_.notify_all();
  lock.unlock();
  sdl_.PauseAudioDevice(device, 0);
  lock.lock();
}

void SoundSystem::Serve(Lock& lock) noexcept {
  while (!stopping_) {
    if (DecodePending(lock)) continue;
    switch (phase_) {
      case Phase::Open:
        ServeOpen(lock);
        break;
      case Phase::Reopening:
        Reopen(lock);
        break;
      default:  // closed: sleep until a cue or the end
        work_.wait(lock, [this] { return stopping_ || phase_ == Phase::Reopening; });
        break;
    }
  }
}

// With mutex_ held: a cue waits that is yet to be decoded.
bool SoundSystem::PendingUndecoded() const noexcept {
  const DecodedCue* cue = pending_ != kNoCue ? bank_.At(pending_) : nullptr;
  return cue != nullptr && !cue->Ready();
}

// Decodes the cue that waits, the first time it is asked for, without holding
// the lock meanwhile: cues already made ready go on starting at once. It
// starts when decoded, unless another cue was asked for since. False when
// there was nothing to decode.
bool SoundSystem::DecodePending(Lock& lock) noexcept {
  if (!PendingUndecoded()) return false;
  const std::size_t index = pending_;
  lock.unlock();
  std::optional<std::vector<std::uint8_t>> samples;
  try {
    samples = bank_.Convert(sdl_, index);
  } catch (...) {
    // Out of memory: this cue plays silence, the game goes on.
  }
  lock.lock();
  bank_.Keep(index, std::move(samples));
  if (pending_ == index && phase_ == Phase::Open) {
    StartVoice(bank_.At(index));
    pending_ = kNoCue;
  }
  changed_.notify_all();
  return true;
}

// Sleeps until the silence after the last cue has lasted its stretch, then
// closes the device. PlayCue moves the end of the cue without waking this
// thread; it just sleeps again when it finds the deadline has moved.
void SoundSystem::ServeOpen(Lock& lock) noexcept {
  if (options_.closeAfterSilence >= kKeepOpen) {
    work_.wait(lock, [this] { return stopping_ || PendingUndecoded(); });
    return;
  }
  const auto deadline = quietFrom_ + options_.closeAfterSilence;
  if (Clock::now() < deadline) {
    work_.wait_until(lock, deadline);
    return;
  }
  // A device slower than the clock may still be playing the cue.
  if (const auto left = TimeLeft(); left > Clock::duration::zero()) {
    quietFrom_ = Clock::now() + left;
    return;
  }
  // From here on nobody else touches the device: PlayCue only records a wish.
  const SDL_AudioDeviceID device = device_;
  phase_ = Phase::Closing;
  lock.unlock();
  sdl_.CloseAudioDevice(device);  // waits for the audio thread to end
  lock.lock();
  device_ = 0;
  phase_ = pending_ != kNoCue ? Phase::Reopening : Phase::Closed;
  changed_.notify_all();
}

// With mutex_ held and the device open: how long the sounding cue still plays.
SoundSystem::Clock::duration SoundSystem::TimeLeft() const noexcept {
  sdl_.LockAudioDevice(device_);
  const std::size_t frames = voice_.FramesLeft(layout_);
  sdl_.UnlockAudioDevice(device_);
  const auto nanoseconds = static_cast<long long>(frames) * 1'000'000'000LL / options_.device.rate;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(nanoseconds));
}

void SoundSystem::Reopen(Lock& lock) noexcept {
  lock.unlock();
  SDL_AudioSpec obtained{};
  const SDL_AudioDeviceID device = OpenDevice(obtained);
  lock.lock();
  if (device != 0) {
    Opened(device, obtained, lock);
    return;
  }
  // The device went away; the next cue tries again.
  phase_ = Phase::Closed;
  pending_ = kNoCue;
  changed_.notify_all();
}

void SoundSystem::ShutDown(Lock& lock) noexcept {
  const SDL_AudioDeviceID device = device_;
  device_ = 0;
  phase_ = Phase::Silent;
  pending_ = kNoCue;
  changed_.notify_all();
  lock.unlock();
  if (device != 0) sdl_.CloseAudioDevice(device);
  if (audioStarted_) sdl_.QuitSubSystem(SDL_INIT_AUDIO);
  if (sdl_.TLSCleanup != nullptr) sdl_.TLSCleanup();
}

// --- Observation ----------------------------------------------------------

bool SoundSystem::Started() const noexcept {
  const std::lock_guard lock(mutex_);
  return phase_ != Phase::Dormant && phase_ != Phase::Starting;
}

bool SoundSystem::WaitUntilStarted(std::chrono::milliseconds limit) const noexcept {
  Lock lock(mutex_);
  return changed_.wait_for(
      lock, limit, [this] { return phase_ != Phase::Dormant && phase_ != Phase::Starting; });
}

bool SoundSystem::Audible() const noexcept {
  const std::lock_guard lock(mutex_);
  return phase_ != Phase::Dormant && phase_ != Phase::Starting && phase_ != Phase::Silent;
}

bool SoundSystem::HasDevice() const noexcept {
  const std::lock_guard lock(mutex_);
  return phase_ == Phase::Open || phase_ == Phase::Closing;
}

std::uint32_t SoundSystem::Openings() const noexcept {
  const std::lock_guard lock(mutex_);
  return openings_;
}

SDL_AudioSpec SoundSystem::Device() const noexcept {
  const std::lock_guard lock(mutex_);
  return obtained_;
}

const CueBank& SoundSystem::Bank() const noexcept {
  // Once start-up is over the bank keeps the same cues; only a cue's samples
  // are added, as the sound's thread first decodes them.
  const std::lock_guard lock(mutex_);
  return phase_ == Phase::Starting || openings_ == 0 ? EmptyBank() : bank_;
}

bool SoundSystem::Ready(std::string_view name) const noexcept {
  const std::lock_guard lock(mutex_);
  // The sound's thread fills the bank in unlocked while it starts.
  if (phase_ == Phase::Dormant || phase_ == Phase::Starting) return false;
  const DecodedCue* cue = bank_.Find(name);
  return cue != nullptr && cue->Ready();
}

bool SoundSystem::Sounding() const noexcept {
  const std::lock_guard lock(mutex_);
  if (pending_ != kNoCue) return true;
  if (phase_ != Phase::Open) return false;
  sdl_.LockAudioDevice(device_);
  const bool sounding = voice_.Sounding();
  sdl_.UnlockAudioDevice(device_);
  return sounding;
}

std::uint64_t SoundSystem::BuffersServed() const noexcept {
  return buffersServed_.load(std::memory_order_relaxed);
}

// Runs on SDL's audio thread with the device locked.
void SDLCALL SoundSystem::Fill(void* self, Uint8* stream, int length) noexcept {
  auto& system = *static_cast<SoundSystem*>(self);
  system.voice_.Render({stream, static_cast<std::size_t>(length)}, system.layout_);
  system.buffersServed_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace calculo
