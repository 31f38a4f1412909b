// SPDX-License-Identifier: GPL-3.0-or-later

// What sound costs the game: one PlayCue call on the user-interface thread
// (target: under 5 µs, so no key press or timer ever waits on it), the
// constructor the user-interface thread waits for (it only starts a thread),
// the background start-up until the first cue can sound, and preparing every
// recording once.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "CueBank.h"
#include "SdlAudio.h"
#include "SoundSystem.h"

namespace calculo {
namespace {

constexpr std::chrono::seconds kLimit{30};

// A cue after another, as the game plays them: each call cuts the last one.
void BM_PlayCue(benchmark::State& state) {
  SoundSystem sound;
  if (!sound.WaitUntilStarted(kLimit) || !sound.HasDevice()) {
    state.SkipWithError("no audio device");
    return;
  }
  const auto names = CueCatalogue();
  std::size_t next = 0;
  for (auto _ : state) {
    PlayCue(names[next]);
    next = (next + 1) % names.size();
  }
}
BENCHMARK(BM_PlayCue);

// A name without a recording, looked up in lower case: the longest search.
void BM_PlayCueUnknownName(benchmark::State& state) {
  SoundSystem sound;
  sound.WaitUntilStarted(kLimit);
  for (auto _ : state) PlayCue("sonidono");
}
BENCHMARK(BM_PlayCueUnknownName);

// A cue while start-up is still going on: it is only remembered.
void BM_PlayCueWhileStarting(benchmark::State& state) {
  SoundSystem sound;
  for (auto _ : state) PlayCue("REDOBLE");
  state.counters["started_during_run"] = sound.Started() ? 1 : 0;
}
BENCHMARK(BM_PlayCueWhileStarting)->Iterations(1000);

// The device the game opens.
SDL_AudioSpec GameDevice() {
  SDL_AudioSpec device{};
  device.freq = OutputFormat{}.rate;
  device.format = OutputFormat{}.format;
  device.channels = OutputFormat{}.channels;
  return device;
}

// Preparing all eight recordings for the game's device format.
void BM_DecodeAllCues(benchmark::State& state) {
  const auto sdl = LoadSdlAudio();
  if (!sdl) {
    state.SkipWithError("no SDL");
    return;
  }
  const SDL_AudioSpec device = GameDevice();
  std::size_t decoded = 0, embedded = 0;
  for (auto _ : state) {
    CueBank bank = CueBank::Decode(*sdl, device);
    decoded = bank.DecodedBytes();
    embedded = bank.EmbeddedBytes();
    benchmark::DoNotOptimize(bank);
  }
  state.counters["decoded_bytes"] = static_cast<double>(decoded);
  state.counters["in_place_bytes"] = static_cast<double>(embedded);
}
BENCHMARK(BM_DecodeAllCues)->Unit(benchmark::kMillisecond);

// One recording decoded for the game's device, as the sound's thread does the
// first time it is asked for: how late that first cue starts. Those the
// device takes as stored cost nothing and are skipped.
void BM_DecodeOneCue(benchmark::State& state) {
  const auto sdl = LoadSdlAudio();
  if (!sdl) {
    state.SkipWithError("no SDL");
    return;
  }
  const CueBank bank = CueBank::Read(GameDevice());
  const auto index = static_cast<std::size_t>(state.range(0));
  const DecodedCue* cue = bank.At(index);
  state.SetLabel(std::string(CueCatalogue()[index]));
  if (cue == nullptr || cue->Ready()) {
    state.SkipWithError("played as stored");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(bank.Convert(*sdl, index));
}
BENCHMARK(BM_DecodeOneCue)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// What the user-interface thread waits for at start-up: the constructor alone
// (the system is then shut down outside the timing).
void BM_ConstructSoundSystem(benchmark::State& state) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    SoundSystem sound;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
    sound.WaitUntilStarted(kLimit);
  }
}
BENCHMARK(BM_ConstructSoundSystem)->UseManualTime()->Unit(benchmark::kMicrosecond);

// From construction until start-up is over (SDL loaded, audio started, the
// device open and the recordings ready): how long the first cue may wait.
void BM_ConstructionToStarted(benchmark::State& state) {
  for (auto _ : state) {
    const auto begin = std::chrono::steady_clock::now();
    SoundSystem sound;
    if (!sound.WaitUntilStarted(kLimit) || !sound.Audible()) {
      state.SkipWithError("no audio device");
      return;
    }
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
}
BENCHMARK(BM_ConstructionToStarted)->UseManualTime()->Unit(benchmark::kMillisecond);

// The game's own set-up: nothing starts until the first cue. From that cue to
// the first buffer of it handed to the device: how late the first sound of a
// session is. (SDL is already loaded in this program; the game also loads it.)
void BM_FirstCueFromDormant(benchmark::State& state) {
  SoundOptions options;
  options.startOnFirstCue = true;
  for (auto _ : state) {
    SoundSystem sound(options);
    const auto begin = std::chrono::steady_clock::now();
    PlayCue("PAUSA");
    while (sound.BuffersServed() == 0 && std::chrono::steady_clock::now() - begin < kLimit) {
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    const auto end = std::chrono::steady_clock::now();
    if (sound.BuffersServed() == 0 || !sound.Audible()) {
      state.SkipWithError("no audio device");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
}
BENCHMARK(BM_FirstCueFromDormant)->UseManualTime()->Unit(benchmark::kMillisecond);

// The whole life: start-up, then shut-down (closing the device, SDL's audio).
void BM_StartAndStopSound(benchmark::State& state) {
  for (auto _ : state) {
    SoundSystem sound;
    benchmark::DoNotOptimize(sound.WaitUntilStarted(kLimit));
  }
}
BENCHMARK(BM_StartAndStopSound)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace calculo

int main(int argc, char** argv) {
  // Measure the player, not a sound card: the dummy driver runs without one.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
