// Starting and stopping the sound: without a device the game runs silent and
// PlayCue stays harmless; with one, shutting down hands SDL back clean and
// leaves Ctrl-C to the program. ctest runs this program under several audio
// drivers (see CMakeLists.txt); CALCULO_EXPECT_DEVICE says which case it is.

#include "CuePlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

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
