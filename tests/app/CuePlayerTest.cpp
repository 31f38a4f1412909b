// The cue player against SDL's disk driver, which writes everything the audio
// callback hands over to a file: each name reaches the device whole, a new cue
// cuts the sounding one, and a name without a recording silences it.
// The driver runs at its own pace; the tests wait on the player's buffer count,
// never on the clock.

#include "CuePlayer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "CatalogueRows.h"

namespace calculo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Polls `done` until it holds; a hang fails the test instead of blocking ctest.
void WaitFor(const std::function<bool()>& done) {
  for (int i = 0; i < 15000 && !done(); ++i) SDL_Delay(1);
  ASSERT_TRUE(done()) << "the audio device stopped asking for buffers";
}

void WaitForBuffers(const SoundSystem& sound, std::uint64_t count) {
  const std::uint64_t until = sound.BuffersServed() + count;
  WaitFor([&] { return sound.BuffersServed() >= until; });
}

// Waits until the cue has been handed over and the buffer holding its end has
// been written (the driver writes a buffer before asking for the next).
void WaitUntilQuiet(const SoundSystem& sound) {
  WaitFor([&] { return !sound.Sounding(); });
  WaitForBuffers(sound, 1);
}

std::string DiskFile() {
  const char* path = std::getenv("SDL_DISKAUDIOFILE");
  return path != nullptr ? path : "";
}

// Runs `play` against a fresh sound system and returns what reached the device.
Bytes Record(const OutputFormat& format, const std::function<void(SoundSystem&)>& play) {
  {
    SoundSystem sound(format);
    EXPECT_TRUE(sound.HasDevice());
    if (!sound.HasDevice()) return {};
    play(sound);
  }  // closing the device flushes the file
  std::ifstream in(DiskFile(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::ptrdiff_t Find(const Bytes& haystack, std::span<const std::uint8_t> needle, std::size_t from = 0) {
  if (from > haystack.size()) return -1;
  const auto it = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(from), haystack.end(),
                              std::boyer_moore_horspool_searcher(needle.begin(), needle.end()));
  return it == haystack.end() ? -1 : it - haystack.begin();
}

int CountWhole(const Bytes& haystack, std::span<const std::uint8_t> needle) {
  int count = 0;
  for (std::ptrdiff_t at = Find(haystack, needle); at >= 0;
       at = Find(haystack, needle, static_cast<std::size_t>(at) + needle.size())) {
    ++count;
  }
  return count;
}

bool AllSilence(const Bytes& bytes, std::size_t from, std::size_t to, std::uint8_t silence) {
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to),
                     [=](std::uint8_t b) { return b == silence; });
}

std::span<const std::uint8_t> SamplesOf(const SoundSystem& sound, std::string_view name) {
  const DecodedCue* cue = sound.Bank().Find(name);
  return cue != nullptr ? std::span<const std::uint8_t>(cue->samples) : std::span<const std::uint8_t>();
}

std::size_t BufferBytes(const SoundSystem& sound) { return sound.Device().size; }

TEST(CuePlayer, DiskDriverIsConfigured) {
  ASSERT_EQ(std::string(SDL_getenv("SDL_AUDIODRIVER")), "disk");
  ASSERT_FALSE(DiskFile().empty());
}

TEST(CuePlayer, EveryCueReachesTheDeviceWholeFollowedBySilence) {
  // A mono device at 22050 Hz: the cues stored that way must arrive byte for
  // byte as stored, the others as decoded.
  const OutputFormat mono{22050, AUDIO_S16LSB, 1, 512};
  std::vector<Bytes> expected;
  const Bytes out = Record(mono, [&](SoundSystem& sound) {
    for (const auto& row : test::kCatalogueRows) {
      const auto samples = SamplesOf(sound, row.name);
      expected.emplace_back(samples.begin(), samples.end());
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
      const auto image = EmbeddedCueImage(row.name);
      const auto info = ReadCueWaveInfo(image);
      ASSERT_TRUE(info.has_value());
      const auto stored = image.subspan(info->dataOffset, info->dataBytes);
      EXPECT_TRUE(std::equal(stored.begin(), stored.end(), expected[i].begin(), expected[i].end()));
    }
    const std::ptrdiff_t at = Find(out, expected[i], from);
    ASSERT_GE(at, 0) << "the cue never reached the device whole";
    EXPECT_TRUE(AllSilence(out, from, static_cast<std::size_t>(at), 0)) << "something sounded between cues";
    from = static_cast<std::size_t>(at) + expected[i].size();
  }
  EXPECT_TRUE(AllSilence(out, from, out.size(), 0)) << "the last cue did not end in silence";
}

TEST(CuePlayer, SecondCueCutsTheFirst) {
  struct Case {
    std::string_view first;
    std::string_view second;
  };
  const std::vector<Case> cases = {
      {"JUBILO", "FALLO"}, {"PAUSA", "SONIDOSI"}, {"REDOBLE", "ACERCA"}, {"ACERCA", "ACERCA"}, {"ACIERTOJUEGO", "ACIERTOJUEGO"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + std::string(c.second));
    Bytes first, second;
    std::size_t buffer = 0;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      first.assign(SamplesOf(sound, c.first).begin(), SamplesOf(sound, c.first).end());
      second.assign(SamplesOf(sound, c.second).begin(), SamplesOf(sound, c.second).end());
      buffer = BufferBytes(sound);
      PlayCue(c.first);
      PlayCue(c.second);
      WaitUntilQuiet(sound);
    });
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(CountWhole(out, second), 1);
    const std::ptrdiff_t at = Find(out, second);
    ASSERT_GE(at, 0);
    // Of the first cue, at most the buffer or two the device took before the
    // second request can have slipped out, never the cue itself.
    const auto sound_start = std::find_if(out.begin(), out.end(), [](std::uint8_t b) { return b != 0; });
    EXPECT_LE(out.begin() + at - sound_start, static_cast<std::ptrdiff_t>(2 * buffer));
    if (c.first != c.second) {
      EXPECT_EQ(CountWhole(out, first), 0);
    }
    EXPECT_TRUE(AllSilence(out, static_cast<std::size_t>(at) + second.size(), out.size(), 0));
  }
}

TEST(CuePlayer, NameWithoutRecordingSilencesTheSoundingCue) {
  for (const std::string_view unknown : {"SI", "NO", "", "NADA"}) {
    SCOPED_TRACE(std::string("\"") + std::string(unknown) + "\"");
    Bytes jubilo;
    std::size_t buffer = 0;
    bool silencedAtOnce = false;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      jubilo.assign(SamplesOf(sound, "JUBILO").begin(), SamplesOf(sound, "JUBILO").end());
      buffer = BufferBytes(sound);
      PlayCue("JUBILO");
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
    EXPECT_TRUE(AllSilence(out, static_cast<std::size_t>(played.first - out.begin()), out.size(), 0));
  }
}

TEST(CuePlayer, NamesIgnoreLetterCase) {
  for (const std::string_view asked : {"fallo", "Fallo", "fAlLo"}) {
    SCOPED_TRACE(asked);
    Bytes fallo;
    const Bytes out = Record({}, [&](SoundSystem& sound) {
      fallo.assign(SamplesOf(sound, "FALLO").begin(), SamplesOf(sound, "FALLO").end());
      PlayCue(asked);
      WaitUntilQuiet(sound);
    });
    ASSERT_FALSE(fallo.empty());
    EXPECT_EQ(CountWhole(out, fallo), 1);
  }
}

TEST(CuePlayer, SecondSoundSystemStaysSilentAndLeavesTheFirstPlaying) {
  Bytes fallo;
  const Bytes out = Record({}, [&](SoundSystem& sound) {
    fallo.assign(SamplesOf(sound, "FALLO").begin(), SamplesOf(sound, "FALLO").end());
    {
      SoundSystem second;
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
