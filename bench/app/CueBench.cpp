// What sound costs the game: one PlayCue call on the user-interface thread
// (target: under 5 µs, so no key press or timer ever waits on it) and decoding
// every recording once at start-up (target: under 20 ms).

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "CueBank.h"
#include "CuePlayer.h"

namespace calculo {
namespace {

// A cue after another, as the game plays them: each call cuts the last one.
void BM_PlayCue(benchmark::State& state) {
  SoundSystem sound;
  if (!sound.HasDevice()) {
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
  for (auto _ : state) PlayCue("sonidono");
}
BENCHMARK(BM_PlayCueUnknownName);

// Decoding and converting all eight recordings to the game's device format.
void BM_DecodeAllCues(benchmark::State& state) {
  SDL_AudioSpec device{};
  device.freq = OutputFormat{}.rate;
  device.format = OutputFormat{}.format;
  device.channels = OutputFormat{}.channels;
  for (auto _ : state) {
    CueBank bank = CueBank::Decode(device);
    benchmark::DoNotOptimize(bank);
  }
}
BENCHMARK(BM_DecodeAllCues)->Unit(benchmark::kMillisecond);

// The whole start-up: SDL audio, the device, decoding, then shut-down.
void BM_StartAndStopSound(benchmark::State& state) {
  for (auto _ : state) {
    SoundSystem sound;
    benchmark::DoNotOptimize(sound.HasDevice());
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
