// SPDX-License-Identifier: GPL-3.0-or-later

// The recordings as committed in resources/sounds: each has the format and
// length of its catalogue row, sounds deliberate (no clipping, no click at
// either end), and travels unchanged inside the executable.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "CatalogueRows.h"
#include "CueBank.h"
#include "CueWave.h"

namespace calculo {
namespace {

using test::kCatalogueRows;

// The folder comes from the CALCULO_SOUNDS_DIR macro, so these tests read the source tree, not an
// installed copy.
std::filesystem::path SoundsDir() { return CALCULO_SOUNDS_DIR; }

// A file that cannot be opened yields an empty vector, not an error, so the callers' ASSERTs on
// parsing catch it.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> ReadCue(std::string_view name) {
  return ReadFile(SoundsDir() / (std::string(name) + ".wav"));
}

// Samples as -1 … 1, whatever the stored width (8-bit WAVE is unsigned).
std::vector<double> Levels(const std::vector<std::uint8_t>& image, const CueWaveInfo& info) {
  std::vector<double> out;
  const auto* data = image.data() + info.dataOffset;
  // 8-bit samples are offset by 128, so byte 0 maps to -1.0 and 255 to about 0.992. Any other
  // width is read as 16-bit little-endian, so bytes 0x00,0x80 give -32768, which is -1.0. A
  // trailing odd byte is dropped, and channels stay interleaved.
  if (info.bits == 8) {
    for (std::uint32_t i = 0; i < info.dataBytes; ++i) out.push_back((data[i] - 128) / 128.0);
  } else {
    for (std::uint32_t i = 0; i + 1 < info.dataBytes; i += 2) {
      out.push_back(static_cast<std::int16_t>(data[i] | (data[i + 1] << 8)) / 32768.0);
    }
  }
  return out;
}

// Comparing sets makes both a missing recording and an extra .wav fail. Other files are ignored,
// and the stem keeps its case, so names must match the rows exactly.
TEST(SoundFiles, FolderHoldsExactlyTheCatalogue) {
  std::set<std::string> found;
  for (const auto& entry : std::filesystem::directory_iterator(SoundsDir())) {
    if (entry.path().extension() == ".wav") found.insert(entry.path().stem().string());
  }
  std::set<std::string> expected;
  for (const auto& row : kCatalogueRows) expected.insert(std::string(row.name));
  EXPECT_EQ(found, expected);
}

TEST(SoundFiles, EveryRecordingHasTheFormatAndLengthOfItsRow) {
  for (const auto& row : kCatalogueRows) {
    SCOPED_TRACE(row.name);
    const auto image = ReadCue(row.name);
    const auto info = ReadCueWaveInfo(image);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->encoding, row.encoding);
    EXPECT_EQ(info->channels, row.channels);
    EXPECT_EQ(info->rate, row.rate);
    EXPECT_EQ(info->bits, row.bits);
    EXPECT_EQ(info->dataBytes, row.dataBytes);
    // A 10% margin lets a 0.5 s row accept 0.45 to 0.55 s.
    EXPECT_NEAR(info->Seconds(), row.seconds, row.seconds * 0.10);
    if (row.encoding == kWavePcm) {
      // For stereo 16-bit at 22050 Hz, blockAlign is 2*16/8 = 4, and byteRate must be 22050*4 =
      // 88200.
      EXPECT_EQ(info->blockAlign, row.channels * row.bits / 8);
      EXPECT_EQ(info->byteRate, row.rate * info->blockAlign);
      EXPECT_FALSE(info->factFrames.has_value());
    }
  }
}

TEST(SoundFiles, JingleIsStereoAdpcmInBlocksOf1024WithAFactChunk) {
  const auto info = ReadCueWaveInfo(ReadCue("ACERCA"));
  ASSERT_TRUE(info.has_value());
  EXPECT_EQ(info->encoding, kWaveMsAdpcm);
  EXPECT_EQ(info->blockAlign, test::kAdpcmBlockBytes);
  EXPECT_EQ(info->framesPerBlock, test::kAdpcmFramesPerBlock);
  ASSERT_TRUE(info->factFrames.has_value());
  EXPECT_EQ(*info->factFrames, test::kAdpcmFrames);
  // The fact chunk agrees with the frames the blocks really hold.
  CueWaveInfo withoutFact = *info;
  // Without the fact count, Frames() has to work the count out from the blocks themselves.
  withoutFact.factFrames.reset();
  EXPECT_EQ(withoutFact.Frames(), test::kAdpcmFrames);
}

TEST(SoundFiles, PcmRecordingsNeitherClipNorClickAtTheEnds) {
  for (const auto& row : kCatalogueRows) {
    if (row.encoding != kWavePcm) continue;
    SCOPED_TRACE(row.name);
    const auto image = ReadCue(row.name);
    const auto info = ReadCueWaveInfo(image);
    ASSERT_TRUE(info.has_value());
    const auto levels = Levels(image, *info);
    // This guards front() and back() below.
    ASSERT_FALSE(levels.empty());
    double peak = 0;
    for (double v : levels) peak = std::max(peak, std::abs(v));
    EXPECT_LT(peak, 0.99);  // headroom: never at full scale
    EXPECT_GT(peak, 0.30);  // and not so faint it is lost
    // 0.05 is about 1638 in 16-bit terms, close to the 1600 limit used for the decoded jingle.
    EXPECT_LT(std::abs(levels.front()), 0.05);
    EXPECT_LT(std::abs(levels.back()), 0.05);
  }
}

TEST(SoundFiles, JingleDecodesToDifferentLeftAndRightWithoutClipping) {
  SDL_AudioSpec device{};
  device.format = AUDIO_S16SYS;
  device.channels = 2;
  device.freq = 22050;
  const auto sdl = LoadSdlAudio();
  ASSERT_TRUE(sdl.has_value());
  const auto samples = DecodeCueImage(*sdl, ReadCue("ACERCA"), device);
  ASSERT_TRUE(samples.has_value());
  // Each stereo S16 frame takes 2 channels × 2 bytes, so the byte count must be a multiple of 4.
  ASSERT_EQ(samples->size() % 4, 0u);
  std::vector<std::int16_t> pcm(samples->size() / 2);
  std::memcpy(pcm.data(), samples->data(), samples->size());
  long differing = 0;
  int peak = 0;
  for (std::size_t i = 0; i + 1 < pcm.size(); i += 2) {
    differing += pcm[i] != pcm[i + 1];
    peak = std::max({peak, std::abs(int{pcm[i]}), std::abs(int{pcm[i + 1]})});
  }
  // pcm.size()/4 is half the frames: with 100000 samples (50000 frames), more than 25000 frames
  // must differ between left and right.
  EXPECT_GT(differing, static_cast<long>(pcm.size() / 4));  // the notes move between the speakers
  // 32000 leaves about 2% headroom below 32767.
  EXPECT_LT(peak, 32000);
  EXPECT_LT(std::abs(int{pcm.front()}), 1600);
  EXPECT_LT(std::abs(int{pcm.back()}), 1600);
}

TEST(SoundFiles, ExecutableCarriesTheSameBytes) {
  for (const auto& row : kCatalogueRows) {
    SCOPED_TRACE(row.name);
    const auto embedded = EmbeddedCueImage(row.name);
    const auto file = ReadCue(row.name);
    ASSERT_FALSE(embedded.empty());
    // The four-iterator std::equal also compares lengths, so a truncated or padded copy fails.
    EXPECT_TRUE(std::equal(embedded.begin(), embedded.end(), file.begin(), file.end()));
  }
}

}  // namespace
}  // namespace calculo
