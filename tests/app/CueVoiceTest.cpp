// SPDX-License-Identifier: GPL-3.0-or-later

// Handing a cue's samples to the device buffer by buffer: mono widened to every
// channel (also from unaligned bytes), cues in the device's channels copied as
// they are, the end of a cue padded with the device's silence, and buffers
// after the end all silence.

#include "CueVoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace calculo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bytes 1, 2, 3 ... so that every sample is told apart from its neighbours.
Bytes Counting(std::size_t count, std::size_t offset = 0) {
  Bytes bytes(offset + count);
  for (std::size_t i = 0; i < count; ++i) bytes[offset + i] = static_cast<std::uint8_t>(1 + i % 250);
  return bytes;
}

// What the device should receive: every sample of `in` repeated `times`.
Bytes Repeated(const Bytes& in, std::size_t sampleBytes, std::size_t times) {
  Bytes out;
  for (std::size_t at = 0; at + sampleBytes <= in.size(); at += sampleBytes) {
    for (std::size_t c = 0; c < times; ++c) out.insert(out.end(), in.begin() + at, in.begin() + at + sampleBytes);
  }
  return out;
}

// Renders buffers of `bufferBytes` until the voice is done, plus one more.
Bytes Drain(CueVoice& voice, const VoiceLayout& layout, std::size_t bufferBytes, int& buffers) {
  Bytes out;
  buffers = 0;
  while (voice.Sounding() && buffers < 10000) {
    Bytes buffer(bufferBytes, 0xEE);
    voice.Render(buffer, layout);
    out.insert(out.end(), buffer.begin(), buffer.end());
    ++buffers;
  }
  Bytes after(bufferBytes, 0xEE);
  voice.Render(after, layout);
  out.insert(out.end(), after.begin(), after.end());
  return out;
}

TEST(CueVoice, HandsOverEverySampleInTheDeviceLayoutThenSilence) {
  struct Case {
    std::string what;
    VoiceLayout layout;
    std::uint8_t cueChannels;
    std::size_t cueBytes;
    std::size_t offset;       // where the samples start in memory, to break alignment
    std::size_t bufferFrames;
  };
  const std::vector<Case> cases = {
      {"mono 16-bit to stereo", {2, 2, 0}, 1, 3724, 0, 512},
      {"mono 16-bit to stereo, unaligned", {2, 2, 0}, 1, 3724, 1, 512},
      {"mono 16-bit to stereo, one sample", {2, 2, 0}, 1, 2, 3, 512},
      {"mono 8-bit to stereo, silence 0x80", {1, 2, 0x80}, 1, 1001, 0, 256},
      {"mono 32-bit float to six channels", {4, 6, 0}, 1, 4000, 2, 100},
      {"mono 24-bit to stereo", {3, 2, 0}, 1, 300, 1, 64},
      {"stereo cue to stereo, copied", {2, 2, 0}, 2, 4096 + 12, 1, 512},
      {"mono cue to a mono device, copied", {2, 1, 0}, 1, 999 * 2, 0, 512},
      {"a cue exactly one buffer long", {2, 2, 0}, 1, 1024, 0, 512},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Bytes memory = Counting(c.cueBytes, c.offset);
    const Bytes cue(memory.begin() + static_cast<std::ptrdiff_t>(c.offset), memory.end());
    CueVoice voice{memory.data() + c.offset, c.cueBytes, 0, c.cueChannels};
    const std::size_t frameBytes = c.layout.sampleBytes * c.layout.channels;
    const std::size_t perFrame = c.cueChannels == 1 ? c.layout.sampleBytes : frameBytes;
    EXPECT_EQ(voice.FramesLeft(c.layout), c.cueBytes / perFrame);
    int buffers = 0;
    const Bytes out = Drain(voice, c.layout, c.bufferFrames * frameBytes, buffers);

    const Bytes expected = c.cueChannels == 1 && c.layout.channels > 1
                               ? Repeated(cue, c.layout.sampleBytes, c.layout.channels)
                               : cue;
    ASSERT_GE(out.size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), out.begin()));
    // Everything after the cue is the device's silence, to the end of the
    // buffer holding the cue's end and in the buffer after it.
    EXPECT_TRUE(std::all_of(out.begin() + static_cast<std::ptrdiff_t>(expected.size()), out.end(),
                            [&](std::uint8_t b) { return b == c.layout.silence; }));
    const std::size_t bufferBytes = c.bufferFrames * frameBytes;
    EXPECT_EQ(static_cast<std::size_t>(buffers), (expected.size() + bufferBytes - 1) / bufferBytes);
    EXPECT_FALSE(voice.Sounding());
    EXPECT_EQ(voice.FramesLeft(c.layout), 0u);
  }
}

TEST(CueVoice, AnEmptyVoiceFillsSilence) {
  for (const std::uint8_t silence : {std::uint8_t{0}, std::uint8_t{0x80}}) {
    CueVoice voice;
    Bytes buffer(64, 0x11);
    voice.Render(buffer, {2, 2, silence});
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [&](std::uint8_t b) { return b == silence; }));
  }
}

TEST(CueVoice, FramesLeftCountsWhatIsStillToComeInDeviceFrames) {
  const Bytes cue = Counting(2000);
  CueVoice voice{cue.data(), cue.size(), 0, 1};
  const VoiceLayout stereo{2, 2, 0};
  Bytes buffer(400);  // 100 stereo frames
  voice.Render(buffer, stereo);
  EXPECT_EQ(voice.FramesLeft(stereo), 1000u - 100u);
  EXPECT_EQ(voice.position, 200u);
}

}  // namespace
}  // namespace calculo
