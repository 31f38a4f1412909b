// SPDX-License-Identifier: GPL-3.0-or-later

// Making the catalogue ready once at start-up: every name is there with its
// stored format, recordings the device takes as stored are read in place from
// the executable, mono stays mono, PCM comes through untouched when the device
// already speaks it, the ADPCM jingle decodes to its last frame, and names
// ignore letter case.

#include "CueBank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "CatalogueRows.h"

namespace calculo {
namespace {

using test::kCatalogueRows;

// Loads SDL once for every test in the file through a function-local static. If loading fails, it
// records a test failure and returns a default-constructed SdlAudio, so later tests still run and
// fail on their own checks.
const SdlAudio& Sdl() {
  static const SdlAudio sdl = [] {
    auto loaded = LoadSdlAudio();
    if (!loaded) ADD_FAILURE() << "SDL could not be loaded";
    return loaded.value_or(SdlAudio{});
  }();
  return sdl;
}

// Every bank in these tests is made ready through this one shared SDL copy, for the device spec
// given.
CueBank Decode(const SDL_AudioSpec& device) { return CueBank::Decode(Sdl(), device); }

// Bytes in one frame of the cue's converted samples: the sample width from SDL_AUDIO_BITSIZE times
// the cue's own channels, not the device's, since mono cues stay mono. For AUDIO_S16SYS a mono cue
// gives 16 / 8 * 1 = 2 and the stereo jingle 4.
std::size_t FrameBytes(const DecodedCue& cue, SDL_AudioFormat format) {
  return SDL_AUDIO_BITSIZE(format) / 8 * cue.channels;
}

// Only format, channels and rate are set. Every other field, buffer size and silence included,
// stays zero from the value-initialisation.
SDL_AudioSpec DeviceOf(SDL_AudioFormat format, Uint8 channels, int rate) {
  SDL_AudioSpec device{};
  device.format = format;
  device.channels = channels;
  device.freq = rate;
  return device;
}

TEST(CueBank, CatalogueNamesAreTheEightRecordings) {
  std::vector<std::string_view> expected;
  for (const auto& row : kCatalogueRows) expected.push_back(row.name);
  const auto names = CueCatalogue();
  EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), expected);
}

// One stereo 16-bit device at 22050 Hz. FALLO, for instance, keeps its 3724 stored bytes, which
// make 1862 two-byte frames and 1862 / 22050 ≈ 0.084 s, within 0.01 s of the length its header
// gives.
TEST(CueBank, EveryNameIsFoundWithItsStoredFormat) {
  const SDL_AudioSpec device = DeviceOf(AUDIO_S16SYS, 2, 22050);
  const CueBank bank = Decode(device);
  EXPECT_EQ(bank.Cues().size(), kCatalogueRows.size());
  for (const auto& row : kCatalogueRows) {
    SCOPED_TRACE(row.name);
    const DecodedCue* cue = bank.Find(row.name);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->name, row.name);
    EXPECT_EQ(cue->stored.encoding, row.encoding);
    EXPECT_EQ(cue->stored.channels, row.channels);
    EXPECT_EQ(cue->stored.rate, row.rate);
    EXPECT_EQ(cue->stored.bits, row.bits);
    EXPECT_EQ(cue->stored.dataBytes, row.dataBytes);
    // Mono stays mono; whole 16-bit frames, as long (in time) as the recording.
    EXPECT_EQ(cue->channels, row.channels);
    const std::size_t frame = FrameBytes(*cue, device.format);
    // The sample bytes must be a whole number of frames before a length in seconds is worked out
    // from them.
    ASSERT_EQ(cue->Samples().size() % frame, 0u);
    const double seconds = static_cast<double>(cue->Samples().size() / frame) / device.freq;
    EXPECT_NEAR(seconds, cue->stored.Seconds(), 0.01);
    // The cue's duration field has to match the converted sample count to a microsecond, a tighter
    // bound than the 0.01 s allowed against the stored header.
    EXPECT_NEAR(std::chrono::duration<double>(cue->duration).count(), seconds, 1e-6);
  }
}

// Each PCM row is asked for on a mono device at its own rate and in its own sample layout,
// AUDIO_U8 for 8-bit and little-endian 16-bit otherwise. No conversion is then needed, so the
// output must equal the data chunk's bytes exactly.
TEST(CueBank, PcmInTheDeviceFormatIsTheStoredDataUnchanged) {
  for (const auto& row : kCatalogueRows) {
    if (row.encoding != kWavePcm) continue;
    SCOPED_TRACE(row.name);
    const auto image = EmbeddedCueImage(row.name);
    const auto info = ReadCueWaveInfo(image);
    ASSERT_TRUE(info.has_value());
    const SDL_AudioFormat format = row.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    const auto samples = DecodeCueImage(Sdl(), image, DeviceOf(format, 1, static_cast<int>(row.rate)));
    ASSERT_TRUE(samples.has_value());
    const auto data = image.subspan(info->dataOffset, info->dataBytes);
    EXPECT_TRUE(std::equal(samples->begin(), samples->end(), data.begin(), data.end()));
  }
}

TEST(CueBank, AdpcmJingleDecodesEveryFrameIncludingTheShortLastBlock) {
  const auto samples = DecodeCueImage(Sdl(), EmbeddedCueImage("ACERCA"), DeviceOf(AUDIO_S16SYS, 2, 22050));
  ASSERT_TRUE(samples.has_value());
  // The 47779 data bytes are 46 full 1024-byte blocks of 1012 frames plus 675 bytes, whose 663
  // frames bring the total to 46552 + 663 = 47215. Each decoded stereo 16-bit frame is 4 bytes, so
  // 188860 bytes are expected.
  EXPECT_EQ(samples->size(), std::size_t{test::kAdpcmFrames} * 4);
}

// Devices that differ from the stored formats in rate, width or channel count. frameBytes is the
// device frame, e.g. 32-bit float stereo is 4 * 2 = 8.
TEST(CueBank, ConvertsToOtherDeviceFormats) {
  struct Case {
    SDL_AudioFormat format;
    Uint8 channels;
    int rate;
    std::size_t frameBytes;
  };
  const std::vector<Case> cases = {
      {AUDIO_S16SYS, 1, 44100, 2}, {AUDIO_F32SYS, 2, 48000, 8}, {AUDIO_U8, 1, 11025, 1}, {AUDIO_S32SYS, 2, 16000, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << ", " << int{c.channels} << " ch, " << c.rate);
    const CueBank bank = Decode(DeviceOf(c.format, c.channels, c.rate));
    ASSERT_EQ(bank.Cues().size(), kCatalogueRows.size());
    for (const DecodedCue& cue : bank.Cues()) {
      SCOPED_TRACE(cue.name);
      // Mono recordings keep one channel, the stereo jingle takes the device's.
      EXPECT_EQ(cue.channels, cue.stored.channels == 1 ? 1 : c.channels);
      // Frame bytes of the converted cue: the device's per-channel width times the cue's channels.
      // On the float stereo device a mono cue has 8 / 2 * 1 = 4-byte frames and the jingle 8.
      const std::size_t frame = c.frameBytes / c.channels * cue.channels;
      ASSERT_EQ(cue.Samples().size() % frame, 0u);
      const double seconds = static_cast<double>(cue.Samples().size() / frame) / c.rate;
      EXPECT_NEAR(seconds, cue.stored.Seconds(), 0.01);
    }
  }
}

// Each case lists the cues whose stored format the device accepts as is. The bank must leave their
// decoded buffer empty, and PlayableAsStored must agree. The device's channel count alone does not
// stop a mono cue being read in place, while big-endian and float devices take none.
TEST(CueBank, RecordingsTheDeviceTakesAsStoredAreReadInPlace) {
  struct Case {
    std::string what;
    SDL_AudioSpec device;
    std::set<std::string_view> inPlace;
  };
  const std::vector<Case> cases = {
      {"the game's device", DeviceOf(AUDIO_S16SYS, 2, 22050), {"ACIERTOJUEGO", "FALLO", "PAUSA"}},
      {"mono at 22050 Hz", DeviceOf(AUDIO_S16LSB, 1, 22050), {"ACIERTOJUEGO", "FALLO", "PAUSA"}},
      {"mono at 16000 Hz", DeviceOf(AUDIO_S16LSB, 1, 16000), {"JUBILO", "JEJEJE", "SONIDOSI"}},
      {"8-bit at 11025 Hz", DeviceOf(AUDIO_U8, 2, 11025), {"REDOBLE"}},
      {"big-endian samples", DeviceOf(AUDIO_S16MSB, 2, 22050), {}},
      {"float samples", DeviceOf(AUDIO_F32SYS, 2, 22050), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const CueBank bank = Decode(c.device);
    ASSERT_EQ(bank.Cues().size(), kCatalogueRows.size());
    std::size_t embedded = 0;
    for (const DecodedCue& cue : bank.Cues()) {
      SCOPED_TRACE(cue.name);
      const bool inPlace = c.inPlace.count(cue.name) != 0;
      EXPECT_EQ(cue.decoded.empty(), inPlace);
      EXPECT_EQ(PlayableAsStored(cue.stored, c.device), inPlace);
      if (!inPlace) continue;
      // The very bytes of the executable, not a copy of them.
      const auto image = EmbeddedCueImage(cue.name);
      EXPECT_EQ(cue.Samples().data(), image.data() + cue.stored.dataOffset);
      EXPECT_EQ(cue.Samples().size(), cue.stored.dataBytes);
      embedded += cue.stored.dataBytes;
    }
    // EmbeddedBytes must be the sum of the data lengths of exactly the in-place cues, and zero for
    // the big-endian and float devices.
    EXPECT_EQ(bank.EmbeddedBytes(), embedded);
  }
}

TEST(CueBank, OnlyRecordingsInAnotherFormatTakeMemory) {
  // For the game's device: the three recordings at 16000 Hz and the one at
  // 11025 Hz, mono at 22050 Hz, and the stereo jingle decoded. Everything
  // widened to stereo and copied took 1.2 MiB.
  const CueBank bank = Decode(DeviceOf(AUDIO_S16SYS, 2, 22050));
  std::size_t expected = 0;
  for (const DecodedCue& cue : bank.Cues()) {
    if (cue.decoded.empty()) continue;
    // Estimate for each decoded cue: its stored seconds times 22050 frames, truncated, times 2
    // bytes per 16-bit sample and the cue's channels. JUBILO's 4.49 s, for one, come to about
    // 99000 frames and 198000 bytes. The bank may differ from the sum by 1%.
    const double frames = cue.stored.Seconds() * 22050;
    expected += static_cast<std::size_t>(frames) * 2 * cue.channels;
  }
  EXPECT_NEAR(static_cast<double>(bank.DecodedBytes()), static_cast<double>(expected), 0.01 * expected);
  // All converted cues together must also stay under 800 KiB.
  EXPECT_LT(bank.DecodedBytes(), std::size_t{800} * 1024);
}

TEST(CueBank, NamesIgnoreLetterCaseAndOthersAreNotFound) {
  const CueBank bank = Decode(DeviceOf(AUDIO_S16SYS, 2, 22050));
  // Any mix of letter case finds the recording, which is reported under its catalogue spelling.
  const std::vector<std::pair<std::string, std::string_view>> found = {
      {"FALLO", "FALLO"}, {"fallo", "FALLO"}, {"Fallo", "FALLO"}, {"aCeRcA", "ACERCA"}, {"sonidosi", "SONIDOSI"}};
  for (const auto& [asked, name] : found) {
    SCOPED_TRACE(asked);
    const DecodedCue* cue = bank.Find(asked);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->name, name);
  }
  // Only letter case is ignored: a prefix, an extra letter, a surrounding space, a file extension
  // or a non-ASCII name finds nothing.
  for (const std::string asked : {"SI", "NO", "si", "", "FALL", "FALLOS", "FALLO ", " FALLO", "FALLO.wav", "ÑO"}) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(bank.Find(asked), nullptr);
  }
}

// Images are looked up by catalogue name alone, so a path-like name or an empty one yields an
// empty span.
TEST(CueBank, NothingIsEmbeddedUnderOtherNames) {
  for (const std::string_view name : {"SI", "NO", "", "../FALLO"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(EmbeddedCueImage(name).empty());
  }
}

// Each broken image must give an empty optional rather than samples.
TEST(CueBank, DecodeRejectsImagesSdlCannotPlay) {
  const auto fallo = EmbeddedCueImage("FALLO");
  ASSERT_FALSE(fallo.empty());
  // Offset 20 holds the format tag when, as this test takes FALLO to be laid out, the fmt chunk
  // follows the 12-byte RIFF header directly, after its own 8-byte chunk header.
  std::vector<std::uint8_t> mp3(fallo.begin(), fallo.end());
  mp3[20] = 0x55;  // format tag: MPEG layer 3
  // Thirty bytes stop partway through the fmt chunk, whose body starts at byte 20.
  std::vector<std::uint8_t> truncated(fallo.begin(), fallo.begin() + 30);
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}}, {"noise", std::vector<std::uint8_t>(64, 0xA5)}, {"unknown encoding", mp3},
      {"cut inside the header", truncated}};
  for (const auto& [what, image] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(DecodeCueImage(Sdl(), image, DeviceOf(AUDIO_S16SYS, 2, 22050)).has_value());
  }
}

}  // namespace
}  // namespace calculo
