// Decoding the catalogue once at start-up: every name is there with its stored
// format, PCM comes through untouched when the device already speaks it, the
// ADPCM jingle decodes to its last frame, and names ignore letter case.

#include "CueBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CatalogueRows.h"

namespace calculo {
namespace {

using test::kCatalogueRows;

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

TEST(CueBank, EveryNameIsFoundWithItsStoredFormat) {
  const SDL_AudioSpec device = DeviceOf(AUDIO_S16SYS, 2, 22050);
  const CueBank bank = CueBank::Decode(device);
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
    // Whole stereo 16-bit frames, as long (in time) as the recording.
    ASSERT_EQ(cue->samples.size() % 4, 0u);
    const double seconds = static_cast<double>(cue->samples.size() / 4) / device.freq;
    EXPECT_NEAR(seconds, cue->stored.Seconds(), 0.01);
  }
}

TEST(CueBank, PcmInTheDeviceFormatIsTheStoredDataUnchanged) {
  for (const auto& row : kCatalogueRows) {
    if (row.encoding != kWavePcm) continue;
    SCOPED_TRACE(row.name);
    const auto image = EmbeddedCueImage(row.name);
    const auto info = ReadCueWaveInfo(image);
    ASSERT_TRUE(info.has_value());
    const SDL_AudioFormat format = row.bits == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    const auto samples = DecodeCueImage(image, DeviceOf(format, 1, static_cast<int>(row.rate)));
    ASSERT_TRUE(samples.has_value());
    const auto data = image.subspan(info->dataOffset, info->dataBytes);
    EXPECT_TRUE(std::equal(samples->begin(), samples->end(), data.begin(), data.end()));
  }
}

TEST(CueBank, AdpcmJingleDecodesEveryFrameIncludingTheShortLastBlock) {
  const auto samples = DecodeCueImage(EmbeddedCueImage("ACERCA"), DeviceOf(AUDIO_S16SYS, 2, 22050));
  ASSERT_TRUE(samples.has_value());
  EXPECT_EQ(samples->size(), std::size_t{test::kAdpcmFrames} * 4);
}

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
    const CueBank bank = CueBank::Decode(DeviceOf(c.format, c.channels, c.rate));
    ASSERT_EQ(bank.Cues().size(), kCatalogueRows.size());
    for (const DecodedCue& cue : bank.Cues()) {
      SCOPED_TRACE(cue.name);
      ASSERT_EQ(cue.samples.size() % c.frameBytes, 0u);
      const double seconds = static_cast<double>(cue.samples.size() / c.frameBytes) / c.rate;
      EXPECT_NEAR(seconds, cue.stored.Seconds(), 0.01);
    }
  }
}

TEST(CueBank, NamesIgnoreLetterCaseAndOthersAreNotFound) {
  const CueBank bank = CueBank::Decode(DeviceOf(AUDIO_S16SYS, 2, 22050));
  const std::vector<std::pair<std::string, std::string_view>> found = {
      {"FALLO", "FALLO"}, {"fallo", "FALLO"}, {"Fallo", "FALLO"}, {"aCeRcA", "ACERCA"}, {"sonidosi", "SONIDOSI"}};
  for (const auto& [asked, name] : found) {
    SCOPED_TRACE(asked);
    const DecodedCue* cue = bank.Find(asked);
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(cue->name, name);
  }
  for (const std::string asked : {"SI", "NO", "si", "", "FALL", "FALLOS", "FALLO ", " FALLO", "FALLO.wav", "ÑO"}) {
    SCOPED_TRACE(asked);
    EXPECT_EQ(bank.Find(asked), nullptr);
  }
}

TEST(CueBank, NothingIsEmbeddedUnderOtherNames) {
  for (const std::string_view name : {"SI", "NO", "", "../FALLO"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(EmbeddedCueImage(name).empty());
  }
}

TEST(CueBank, DecodeRejectsImagesSdlCannotPlay) {
  const auto fallo = EmbeddedCueImage("FALLO");
  ASSERT_FALSE(fallo.empty());
  std::vector<std::uint8_t> mp3(fallo.begin(), fallo.end());
  mp3[20] = 0x55;  // format tag: MPEG layer 3
  std::vector<std::uint8_t> truncated(fallo.begin(), fallo.begin() + 30);
  const std::vector<std::pair<std::string, std::vector<std::uint8_t>>> cases = {
      {"empty", {}}, {"noise", std::vector<std::uint8_t>(64, 0xA5)}, {"unknown encoding", mp3},
      {"cut inside the header", truncated}};
  for (const auto& [what, image] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(DecodeCueImage(image, DeviceOf(AUDIO_S16SYS, 2, 22050)).has_value());
  }
}

}  // namespace
}  // namespace calculo
