#include "CuePlayer.h"

#include <algorithm>
#include <cstring>

namespace calculo {
namespace {

// The system PlayCue talks to. Only the user-interface thread reads or writes
// it (start-up, shut-down and PlayCue), so it needs no lock of its own.
SoundSystem* active = nullptr;

}  // namespace

void PlayCue(std::string_view name) noexcept {
  if (active != nullptr) active->Play(name);
}

SoundSystem::SoundSystem(const OutputFormat& wanted) noexcept {
  if (active != nullptr) return;
  if (!Open(wanted)) return;
  active = this;
}

SoundSystem::~SoundSystem() {
  if (active == this) active = nullptr;
  // Closing waits for the audio thread to finish its current buffer, so the
  // bank outlives every read of it.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundSystem::Open(const OutputFormat& wanted) noexcept {
  // Without this SDL would take Ctrl-C away from the program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioStarted_ = true;

  SDL_AudioSpec request{};
  request.freq = wanted.rate;
  request.format = wanted.format;
  request.channels = wanted.channels;
  request.samples = wanted.frames;
  request.callback = &SoundSystem::Fill;
  request.userdata = this;
  // No allowed changes: SDL adapts to the hardware itself, so the cues are
  // converted once to a format that is known before the device opens.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &request, &obtained_, 0);
  if (device_ == 0) {
    obtained_ = SDL_AudioSpec{};
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    return false;
  }
  try {
    bank_ = CueBank::Decode(obtained_);
  } catch (...) {
    // Out of memory at start-up: play nothing rather than stop the game.
    bank_ = CueBank{};
  }
  SDL_PauseAudioDevice(device_, 0);  // the callback plays silence until a cue starts
  return true;
}

void SoundSystem::Play(std::string_view name) noexcept {
  if (device_ == 0) return;
  const DecodedCue* cue = bank_.Find(name);
  SDL_LockAudioDevice(device_);
  voice_ = cue != nullptr ? Voice{cue->samples.data(), cue->samples.size(), 0} : Voice{};
  SDL_UnlockAudioDevice(device_);
}

bool SoundSystem::Sounding() const noexcept {
  if (device_ == 0) return false;
  SDL_LockAudioDevice(device_);
  const bool sounding = voice_.position < voice_.size;
  SDL_UnlockAudioDevice(device_);
  return sounding;
}

std::uint64_t SoundSystem::BuffersServed() const noexcept {
  if (device_ == 0) return 0;
  SDL_LockAudioDevice(device_);
  const std::uint64_t served = buffersServed_;
  SDL_UnlockAudioDevice(device_);
  return served;
}

// Runs on SDL's audio thread with the device locked.
void SDLCALL SoundSystem::Fill(void* self, Uint8* stream, int length) noexcept {
  auto& system = *static_cast<SoundSystem*>(self);
  Voice& voice = system.voice_;
  const auto wanted = static_cast<std::size_t>(length);
  const std::size_t copied = std::min(wanted, voice.size - voice.position);
  if (copied > 0) {
    std::memcpy(stream, voice.data + voice.position, copied);
    voice.position += copied;
  }
  std::memset(stream + copied, system.obtained_.silence, wanted - copied);
  ++system.buffersServed_;
}

}  // namespace calculo
