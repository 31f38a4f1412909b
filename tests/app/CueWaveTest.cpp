// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the RIFF/WAVE structure of a cue: chunk order, padding, metadata
// after the data, ADPCM frame counts, and images that are not WAVE at all.

#include "CueWave.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calculo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low 16 bits least significant byte first, as RIFF stores them; 0x1234 becomes 0x34,
// 0x12.
void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// Four little-endian bytes: the low half through Put16, then the high half.
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutTag(Bytes& b, std::string_view tag) { b.insert(b.end(), tag.begin(), tag.end()); }

// One chunk; `declared` overrides the stated size to make broken images.
Bytes Chunk(std::string_view tag, const Bytes& body, bool pad = true,
            std::optional<std::uint32_t> declared = std::nullopt) {
  Bytes b;
  PutTag(b, tag);
  Put32(b, declared.value_or(static_cast<std::uint32_t>(body.size())));
  b.insert(b.end(), body.begin(), body.end());
  // An odd body gets one zero pad byte that the stated size does not count. With pad false, an
  // image can end on the odd byte.
  if (pad && body.size() % 2 == 1) b.push_back(0);
  return b;
}

// Wraps the chunks in a RIFF header whose size counts the form tag and every chunk, but not the 8
// bytes of the RIFF tag and size themselves. `form` lets a test build a RIFF image that is not
// WAVE.
Bytes Riff(const std::vector<Bytes>& chunks, std::string_view form = "WAVE") {
  Bytes body;
  PutTag(body, form);
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  PutTag(b, "RIFF");
  Put32(b, static_cast<std::uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// The 16-byte PCM fmt body: tag 1, channels, rate, then byte rate and block align derived from
// them, and bits. Mono 16-bit at 22050 Hz gives align 2 and 44100 bytes a second.
Bytes PcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  Bytes b;
  const std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
  Put16(b, 1);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * align);
  Put16(b, align);
  Put16(b, bits);
  return b;
}

// A 50-byte ADPCM fmt body: 20 bytes of fixed fields, then the 2-byte frames per block and 30 zero
// bytes for the coefficients, which together make the stated extra size of 32. Rate, byte rate and
// the 4 bits per sample are fixed.
Bytes AdpcmFormat(std::uint16_t channels, std::uint16_t blockAlign, std::uint16_t framesPerBlock) {
  Bytes b;
  Put16(b, 2);
  Put16(b, channels);
  Put32(b, 22050);
  Put32(b, 22311);
  Put16(b, blockAlign);
  Put16(b, 4);
  Put16(b, 32);  // extra bytes: frames per block, then the seven coefficient pairs
  Put16(b, framesPerBlock);
  b.resize(b.size() + 30, 0);
  return b;
}

Bytes Zeros(std::size_t n) { return Bytes(n, 0); }
// A fact chunk body: only the frame count, as four little-endian bytes.
Bytes Fact(std::uint32_t frames) {
  Bytes b;
  Put32(b, frames);
  return b;
}

// An image the reader must accept, with the encoding, channels, data length and frame count it
// must report.
struct GoodImage {
  std::string what;
  Bytes image;
  std::uint16_t encoding;
  std::uint16_t channels;
  std::uint32_t dataBytes;
  std::uint32_t frames;
};

// PCM frames are data bytes over the block align, 3724 / 2 = 1862. ADPCM with a fact chunk reports
// its count. Without one, each full block gives its frames per block. A short last block gives 2
// frames for its 7-byte-per-channel headers plus two per remaining byte in mono, one in stereo. So
// 675 stereo bytes yield 2 + (675 - 14) = 663, 100 mono bytes 2 + 93 * 2 = 188, and 10 bytes, less
// than a stereo header, none.
TEST(CueWave, ReadsFormatAndLengthWhateverTheChunkLayout) {
  const Bytes pcm16 = PcmFormat(1, 22050, 16);
  const std::vector<GoodImage> cases = {
      {"plain PCM", Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(3724))}), 1, 1, 3724, 1862},
      {"8-bit PCM", Riff({Chunk("fmt ", PcmFormat(1, 11025, 8)), Chunk("data", Zeros(101))}), 1, 1, 101, 101},
      {"metadata after the data",
       Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(40)), Chunk("LIST", Zeros(22)), Chunk("DISP", Zeros(9))}),
       1, 1, 40, 20},
      {"odd data padded before metadata",
       Riff({Chunk("fmt ", PcmFormat(1, 11025, 8)), Chunk("data", Zeros(7)), Chunk("LIST", Zeros(12))}), 1, 1, 7, 7},
      {"odd last chunk without its pad",
       Riff({Chunk("fmt ", PcmFormat(1, 11025, 8)), Chunk("data", Zeros(7), false)}), 1, 1, 7, 7},
      {"data before fmt", Riff({Chunk("data", Zeros(8)), Chunk("fmt ", pcm16)}), 1, 1, 8, 4},
      {"unknown chunk before fmt", Riff({Chunk("junk", Zeros(5)), Chunk("fmt ", pcm16), Chunk("data", Zeros(4))}),
       1, 1, 4, 2},
      {"stereo ADPCM counted by its fact chunk",
       Riff({Chunk("fmt ", AdpcmFormat(2, 1024, 1012)), Chunk("fact", Fact(47215)), Chunk("data", Zeros(47779))}),
       2, 2, 47779, 47215},
      {"stereo ADPCM without fact: full blocks and a short last one",
       Riff({Chunk("fmt ", AdpcmFormat(2, 1024, 1012)), Chunk("data", Zeros(2 * 1024 + 675))}), 2, 2,
       2 * 1024 + 675, 2 * 1012 + 663},
      {"mono ADPCM short last block", Riff({Chunk("fmt ", AdpcmFormat(1, 512, 1012)), Chunk("data", Zeros(100))}), 2,
       1, 100, 2 + 93 * 2},
      {"ADPCM last block shorter than its header",
       Riff({Chunk("fmt ", AdpcmFormat(2, 1024, 1012)), Chunk("data", Zeros(1024 + 10))}), 2, 2, 1034, 1012},
  };
  for (const GoodImage& c : cases) {
    SCOPED_TRACE(c.what);
    const auto info = ReadCueWaveInfo(c.image);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->encoding, c.encoding);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->dataBytes, c.dataBytes);
    EXPECT_EQ(info->Frames(), c.frames);
    // The data offset points at the data chunk's body.
    ASSERT_GE(info->dataOffset, 8u);
    // The tag sits eight bytes before the body, ahead of the four-byte size.
    EXPECT_EQ(std::string(c.image.begin() + static_cast<long>(info->dataOffset) - 8,
                          c.image.begin() + static_cast<long>(info->dataOffset) - 4),
              "data");
  }
}

TEST(CueWave, SecondsAreFramesOverRate) {
  // 16640 bytes of mono 16-bit are 8320 frames, and 8320 / 16000 = 0.52 s exactly.
  const auto info = ReadCueWaveInfo(Riff({Chunk("fmt ", PcmFormat(1, 16000, 16)), Chunk("data", Zeros(16640))}));
  ASSERT_TRUE(info.has_value());
  EXPECT_DOUBLE_EQ(info->Seconds(), 0.52);
}

TEST(CueWave, RejectsWhatIsNotACompleteWaveImage) {
  // Each case below breaks one thing in an otherwise good image.
  const Bytes pcm16 = PcmFormat(1, 22050, 16);
  Bytes notRiff = Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(4))});
  notRiff[0] = 'X';
  Bytes zeroChannels = pcm16;
  // Byte 2 of the fmt body is the low byte of the channel count, so the single channel becomes
  // zero.
  zeroChannels[2] = 0;
  const Bytes adpcm = AdpcmFormat(2, 1024, 1012);
  // Sixteen bytes keep only the fixed fields, from tag to bits, dropping the extra size and the
  // frames per block.
  const Bytes adpcmCut(adpcm.begin(), adpcm.begin() + 16);
  const std::vector<std::pair<std::string, Bytes>> cases = {
      {"empty", {}},
      {"shorter than the RIFF header", Bytes{'R', 'I', 'F', 'F', 0, 0}},
      {"not RIFF", notRiff},
      {"RIFF but not WAVE", Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(4))}, "AVI ")},
      {"no fmt chunk", Riff({Chunk("data", Zeros(4))})},
      {"no data chunk", Riff({Chunk("fmt ", pcm16), Chunk("LIST", Zeros(4))})},
      {"fmt chunk too short", Riff({Chunk("fmt ", Zeros(10)), Chunk("data", Zeros(4))})},
      {"ADPCM fmt without its frames per block", Riff({Chunk("fmt ", adpcmCut), Chunk("data", Zeros(4))})},
      {"no channels", Riff({Chunk("fmt ", zeroChannels), Chunk("data", Zeros(4))})},
      {"data runs past the end", Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(4), true, 4000)})},
      {"chunk size near 4 GiB", Riff({Chunk("fmt ", pcm16), Chunk("data", Zeros(4), true, 0xFFFFFFF0u)})},
  };
  // Every case must give an empty optional. The near-4 GiB size lies far past the image, and added
  // to the data offset of 44 it would wrap a 32-bit sum.
  for (const auto& [what, image] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(ReadCueWaveInfo(image).has_value());
  }
}

}  // namespace
}  // namespace calculo
