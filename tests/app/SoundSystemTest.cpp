// SPDX-License-Identifier: GPL-3.0-or-later

// The sound system against SDL's disk driver, which writes everything the audio
// callback hands over to a file: each name reaches the device whole (mono cues
// in both channels of a stereo device), a new cue cuts the sounding one, and a
// name without a recording silences it.
// The driver runs at its own pace; the tests wait on the system's observations,
// never on the clock.

#include "SoundSystem.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CatalogueRows.h"
#include "CueOutput.h"

namespace calculo {
namespace {

using test::AllSilence;
using test::Bytes;
using test::CountWhole;
using test::Find;

constexpr std::chrono::seconds kStartLimit{30};

std::string DiskFile() {
  const char* path = std::getenv("SDL_DISKAUDIOFILE");
  return path != nullptr ? path : "";
}

// These tests read the whole output from one file, so the device stays open.
SoundOptions KeptOpen(const OutputFormat& format = {}) {
  SoundOptions options;
  options.device = format;
  options.closeAfterSilence = kKeepOpen;
  return options;
}

// Runs `play` against a fresh, started sound system and returns what reached the device.
Bytes Record(const OutputFormat& format, const std::function<void(SoundSystem&)>& play) {
  {
    SoundSystem sound(KeptOpen(format));
    EXPECT_TRUE(sound.WaitUntilStarted(kStartLimit));
    EXPECT_TRUE(sound.HasDevice());
    if (!sound.HasDevice()) return {};
    play(sound);
  }  // closing the device flushes the file
  std::ifstream in(DiskFile(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WaitUntilQuiet(const SoundSystem& sound) {
  ASSERT_TRUE(test::WaitUntilQuiet(sound)) << "the audio device stopped asking for buffers";
}

void WaitForBuffers(const SoundSystem& sound, std::uint64_t count) {
  const std::uint64_t until = sound.BuffersServed() + count;
  ASSERT_TRUE(test::WaitFor([&] { return sound.BuffersServed() >= until; }))
      << "the audio device stopped asking for buffers";
}

std::size_t BufferBytes(const SoundSystem& sound) { return sound.Device().size; }

// The stored samples of a 16-bit PCM recording at the device's rate, with each
// sample repeated for every channel: worked out from the file alone.
Bytes StoredOnDevice(std::string_view name, std::size_t channels) {
  const auto image = EmbeddedCueImage(name);
  const auto info = ReadCueWaveInfo(image);
  if (!info) return {};
  return test::Widened(image.subspan(info->dataOffset, info->dataBytes), 2, channels);
}

TEST(SoundSystem, DiskDriverIsConfigured) {
  ASSERT_EQ(std::string(SDL_getenv("SDL_AUDIODRIVER")), "disk");
  ASSERT_FALSE(DiskFile().empty());
}

TEST(SoundSystem, EveryCueReachesTheDeviceWholeFollowedBySilence) {
  // On a mono and on a stereo device: the cues stored at the device's rate
  // arrive as stored (each sample in every channel), the others as decoded.
  for (const std::uint8_t channels : {std::uint8_t{1}, std::uint8_t{2}}) {
    SCOPED_TRACE(testing::Message() << int{channels} << " channel(s)");
    const OutputFormat format{22050, AUDIO_S16LSB, channels, 512};
    std::vector<Bytes> expected;
    const Bytes out = Record(format, [&](SoundSystem& sound) {
      for (const auto& row : test::kCatalogueRows) {
        expected.push_back(test::OnDevice(sound, row.name));
        PlayCue(row.name);
        WaitUntilQuiet(sound);
      }
    });
    ASSERT_EQ(expected.size(), test::kCatalogueRows.size());
    std::size_t from = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const auto& row = test::kCatalogueRows[i];
      SCOPED_TRACE(row.name);
      ASSERT_FALSE(expected[i].empty());
      if (row.encoding == kWavePcm && row.rate == 22050 && row.bits == 16) {
        EXPECT_EQ(expected[i], StoredOnDevice(row.name, channels));
      }
      const std::ptrdiff_t at = Find(out, expected[i], from);
      ASSERT_GE(at, 0) << "the cue never reached the device whole";
      EXPECT_TRUE(AllSilence(out, from, static_cast<std::size_t>(at)))
          << "something sounded between cues";
      from = static_cast<std::size_t>(at) + expected[i].size();
    }
    EXPECT_TRUE(AllSilence(out, from, out.size())) << "the last cue did not end in silence";
  }
}

// Start-up decodes nothing: a recording the device does not take as stored
// is decoded the first time it is asked for, and only then.
TEST(SoundSystem, EachRecordingIsDecodedTheFirstTimeItIsAskedFor) {
  Record({}, [&](SoundSystem& sound) {
    const auto ready = [&] {
      std::string marks;
      for (const auto& row : test::kCatalogueRows) marks += sound.Ready(row.name) ? 'R' : '-';
      return marks;
    };
    // Only ACIERTOJUEGO, FALLO and PAUSA are kept at the device's rate.
    EXPECT_EQ(ready(), "-RR-R---");
    EXPECT_EQ(sound.Bank().DecodedBytes(), 0u);
    PlayCue("JUBILO");
    WaitUntilQuiet(sound);
    EXPECT_EQ(ready(), "-RRRR---");
    const std::size_t decoded = sound.Bank().DecodedBytes();
    EXPECT_GT(decoded, 0u);
    PlayCue("JUBILO");
    WaitUntilQuiet(sound);
    EXPECT_EQ(sound.Bank().DecodedBytes(), decoded) << "decoded again";
  });
}

TEST(SoundSystem, MonoCuesSoundTheSameInBothChannels) {
  // Every frame of the output: left equals right, for all the mono recordings.
  const Bytes out = Record({}, [&](SoundSystem& sound) {
    for (const auto& row : test::kCatalogueRows) {
      if (row.channels != 1) continue;
      PlayCue(row.name);
      WaitUntilQuiet(sound);
    }
  });
  ASSERT_GT(out.size(), 100000u);
  std::size_t differing = 0;
  for (std::size_t at = 0; at + 4 <= out.size(); at += 4) {
    differing += out[at] != out[at + 2] || out[at + 1] != out[at + 3];
  }
  EXPECT_EQ(differing, 0u);
}

// A second cue cuts the sounding one at the device's next request for data,
// however late that comes. The device is held while the second is asked for,
// so no request falls between the cut and the check: the first played a while
// (from its beginning, up to the hold), then nothing but silence until the
// second, whole from its beginning, and silence after it. The same cue asked
// for again starts over.
TEST(SoundSystem, SecondCueCutsTheFirst) {
  struct Case {
    std::string_view first;
    std::string_view second;
  };
  const std::vector<Case> cases = {{"JUBILO", "FALLO"},
                                   {"PAUSA", "SONIDOSI"},
                                   {"REDOBLE", "ACERCA"},
                                   {"ACERCA", "ACERCA"},
                                   {"ACIERTOJUEGO", "ACIERTOJUEGO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + std::string(c.second));
    Bytes first, second;
    std::size_t buffer = 0;
    bool firstSoundingWhenCut = false;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      first = test::OnDevice(sound, c.first);
      second = test::OnDevice(sound, c.second);
      buffer = BufferBytes(sound);
      {
        const test::DeviceHold hold;
        ASSERT_TRUE(hold.Holds());
        PlayCue(c.first);
        ASSERT_TRUE(test::WaitFor([&] { return sound.Ready(c.first); }));
      }
      WaitForBuffers(sound, 1);  // the first cue has begun
      {
        const test::DeviceHold hold;
        ASSERT_TRUE(hold.Holds());
        firstSoundingWhenCut = sound.Sounding();
        PlayCue(c.second);
      }
      WaitUntilQuiet(sound);
    });
    // Only a test thread stalled for the whole of the first cue (its tenths
    // of a second at the device's pace) finds it over before the cut.
    ASSERT_TRUE(firstSoundingWhenCut) << "the first cue ended before the second was asked for";
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    const std::ptrdiff_t start = Find(out, std::span(first).first(buffer));
    ASSERT_GE(start, 0) << "the first cue never began";
    const std::ptrdiff_t at = Find(out, second, static_cast<std::size_t>(start) + buffer);
    ASSERT_GE(at, 0) << "the second cue never reached the device whole";
    const auto played =
        std::mismatch(out.begin() + start, out.begin() + at, first.begin(), first.end());
    const auto heard = static_cast<std::size_t>(played.second - first.begin());
    EXPECT_LT(heard, first.size()) << "the first cue was not cut";
    EXPECT_TRUE(AllSilence(out, 0, static_cast<std::size_t>(start)));
    EXPECT_TRUE(AllSilence(out, static_cast<std::size_t>(played.first - out.begin()),
                           static_cast<std::size_t>(at)))
        << "something of the first cue sounded after it was cut";
    EXPECT_TRUE(AllSilence(out, static_cast<std::size_t>(at) + second.size(), out.size()));
  }
}

TEST(SoundSystem, NameWithoutRecordingSilencesTheSoundingCue) {
  for (const std::string_view unknown : {"SI", "NO", "", "NADA"}) {
    SCOPED_TRACE(std::string("\"") + std::string(unknown) + "\"");
    Bytes jubilo;
    std::size_t buffer = 0;
    bool silencedAtOnce = false;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      jubilo = test::OnDevice(sound, "JUBILO");
      buffer = BufferBytes(sound);
      PlayCue("JUBILO");
      ASSERT_TRUE(test::WaitFor([&] { return sound.Ready("JUBILO"); }));
      WaitForBuffers(sound, 3);  // the fanfare is sounding
      PlayCue(unknown);
      silencedAtOnce = !sound.Sounding();
      WaitForBuffers(sound, 2);
    });
    EXPECT_TRUE(silencedAtOnce);
    ASSERT_GT(jubilo.size(), 4 * buffer);
    // The fanfare started from its beginning ...
    const std::ptrdiff_t at = Find(out, std::span(jubilo).first(buffer));
    ASSERT_GE(at, 0);
    // ... played for a while, and then nothing but silence.
    const auto played = std::mismatch(out.begin() + at, out.end(), jubilo.begin(), jubilo.end());
    const auto heard = static_cast<std::size_t>(played.second - jubilo.begin());
    EXPECT_GE(heard, buffer);
    EXPECT_LT(heard, jubilo.size());
    EXPECT_TRUE(AllSilence(out, static_cast<std::size_t>(played.first - out.begin()), out.size()));
  }
}

TEST(SoundSystem, NamesIgnoreLetterCase) {
  for (const std::string_view asked : {"fallo", "Fallo", "fAlLo"}) {
    SCOPED_TRACE(asked);
    Bytes fallo;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      fallo = test::OnDevice(sound, "FALLO");
      PlayCue(asked);
      WaitUntilQuiet(sound);
    });
    ASSERT_FALSE(fallo.empty());
    EXPECT_EQ(CountWhole(out, fallo), 1);
  }
}

TEST(SoundSystem, SecondSoundSystemStaysSilentAndLeavesTheFirstPlaying) {
  Bytes fallo;
  const Bytes out = Record({}, [&](SoundSystem& sound) {
    fallo = test::OnDevice(sound, "FALLO");
    {
      SoundSystem second;
      EXPECT_TRUE(second.Started());
      EXPECT_FALSE(second.Audible());
      EXPECT_FALSE(second.HasDevice());
      EXPECT_TRUE(second.Bank().Cues().empty());
    }
    PlayCue("FALLO");
    WaitUntilQuiet(sound);
  });
  EXPECT_EQ(CountWhole(out, fallo), 1);
}

}  // namespace
}  // namespace calculo
