// SPDX-License-Identifier: GPL-3.0-or-later

// Starting and stopping the sound: without a device the game runs silent,
// says once why, and PlayCue stays harmless; with one, shutting down hands SDL
// back clean and leaves Ctrl-C to the program; either way the sound server
// learns the game's names before SDL's audio connects to it. ctest runs this program under several
// audio drivers (see CMakeLists.txt); CALCULO_EXPECT_DEVICE says which case it is.

#include "SoundSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "CatalogueRows.h"

namespace calculo {
namespace {

bool DeviceExpected() {
  const char* expect = std::getenv("CALCULO_EXPECT_DEVICE");
  return expect != nullptr && std::string(expect) == "1";
}

constexpr std::chrono::seconds kLimit{30};

void PlayEveryName() {
  for (const auto& row : test::kCatalogueRows) PlayCue(row.name);
  for (const char* other : {"SI", "NO", "", "fallo"}) PlayCue(other);
}

TEST(SoundLifecycle, PlayCueBeforeStartUpAndAfterShutDownIsHarmless) {
  PlayEveryName();
  {
    SoundSystem sound;
    PlayEveryName();  // while starting
    ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
    EXPECT_EQ(sound.Audible(), DeviceExpected());
    EXPECT_EQ(sound.HasDevice(), DeviceExpected());
    PlayEveryName();
  }
  PlayEveryName();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SoundLifecycle, WithoutADeviceNothingIsDecodedAndNothingSounds) {
  if (DeviceExpected()) GTEST_SKIP() << "this run has a device";
  SoundSystem sound;
  PlayCue("JUBILO");
  ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
  EXPECT_FALSE(sound.Audible());
  EXPECT_FALSE(sound.HasDevice());
  EXPECT_TRUE(sound.Bank().Cues().empty());
  EXPECT_FALSE(sound.Sounding()) << "the cue asked for while starting still waits";
  PlayCue("JUBILO");
  EXPECT_FALSE(sound.Sounding());
  EXPECT_EQ(sound.BuffersServed(), 0u);
  // A failed start leaves SDL's audio shut, not half open.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

TEST(SoundLifecycle, WithADeviceACueSoundsAndShutDownClosesAudio) {
  if (!DeviceExpected()) GTEST_SKIP() << "this run has no device";
  {
    SoundSystem sound;
    ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
    ASSERT_TRUE(sound.HasDevice());
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    EXPECT_EQ(sound.Bank().Cues().size(), test::kCatalogueRows.size());
    PlayCue("JUBILO");
    EXPECT_TRUE(sound.Sounding());
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  // And the sound can start again afterwards.
  SoundSystem again;
  ASSERT_TRUE(again.WaitUntilStarted(kLimit));
  EXPECT_TRUE(again.HasDevice());
}

// What start-up reported, from the sound's thread; read once it has ended.
struct Reported {
  int count = 0;
  Silence why = Silence::NoLibrary;
  std::string detail;
};
Reported reported;
void Record(Silence why, const char* detail) noexcept {
  ++reported.count;
  reported.why = why;
  reported.detail = detail;
}

TEST(SoundLifecycle, StartUpSaysOnceWhyItIsSilent) {
  struct Case {
    const char* library;
    bool silent;
    Silence why;
  };
  const Case cases[] = {
      {kSdlLibrary, !DeviceExpected(), Silence::NoDevice},
      {"libSDL2-that-is-not-there.so.0", true, Silence::NoLibrary},
      {"libc.so.6", true, Silence::NoLibrary},  // loads, but is no SDL
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.library);
    reported = {};
    SoundOptions options;
    options.library = c.library;
    options.reportSilence = Record;
    {
      SoundSystem sound(options);
      PlayCue("JUBILO");
      ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
      PlayCue("FALLO");
    }
    ASSERT_EQ(reported.count, c.silent ? 1 : 0);
    if (!c.silent) continue;
    EXPECT_EQ(reported.why, c.why);
    if (c.why == Silence::NoDevice) {
      EXPECT_NE(reported.detail, "") << "SDL's reason is passed on";
    }
  }
}

// A hint as SDL saw it change, and whether SDL's audio was up by then.
struct HintChange {
  std::string value;
  bool audioUp = false;
};
void SDLCALL NoteHint(void* into, const char*, const char*, const char* value) {
  static_cast<std::vector<HintChange>*>(into)->push_back(
      {value ? value : "", SDL_WasInit(SDL_INIT_AUDIO) != 0});
}

// The PulseAudio back end names its connection to the sound server when SDL's
// audio starts, and the mixer lists the game under that name from then on.
TEST(SoundLifecycle, TheMixerLearnsTheGamesNamesBeforeTheAudioStarts) {
  const std::pair<const char*, std::string> names[] = {
      {SDL_HINT_AUDIO_DEVICE_APP_NAME, "Cálculo mental"},
      {SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Efectos de sonido"},
  };
  std::vector<HintChange> changes[std::size(names)];
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SDL_ResetHint(names[i].first);  // an earlier start in this process set it
    SDL_AddHintCallback(names[i].first, NoteHint, &changes[i]);
    changes[i].clear();  // the call itself reports the value it found
  }
  {
    SoundSystem sound;
    ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
  }
  for (std::size_t i = 0; i < std::size(names); ++i) {
    SCOPED_TRACE(names[i].first);
    SDL_DelHintCallback(names[i].first, NoteHint, &changes[i]);
    ASSERT_EQ(changes[i].size(), 1u);
    EXPECT_EQ(changes[i][0].value, names[i].second);
    EXPECT_FALSE(changes[i][0].audioUp) << "named after SDL's audio had started";
  }
}

TEST(SoundLifecycle, CtrlCStaysWithTheProgram) {
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGINT, nullptr, &before), 0);
  SoundSystem sound;
  ASSERT_TRUE(sound.WaitUntilStarted(kLimit));
  struct sigaction during {};
  ASSERT_EQ(sigaction(SIGINT, nullptr, &during), 0);
  EXPECT_EQ(during.sa_handler, before.sa_handler);
}

}  // namespace
}  // namespace calculo
