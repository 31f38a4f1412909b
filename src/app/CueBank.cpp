// SPDX-License-Identifier: GPL-3.0-or-later

#include "CueBank.h"

#include <QResource>
#include <QString>

#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include "game/Cues.h"

namespace calculo {
namespace {

// Positions in this list are the catalogue indices that every cue carries and that At, Slot and
// Keep look up.
constexpr auto& kCatalogue = game::cue::kRecorded;

// Folds ASCII letters only. Every other byte is left as it is.
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// For example, AUDIO_S16LSB has 16 bits, which gives 2 bytes per sample.
std::size_t SampleBytes(SDL_AudioFormat format) { return SDL_AUDIO_BITSIZE(format) / 8; }

std::chrono::nanoseconds DurationOf(std::size_t bytes, std::size_t frameBytes, int rate) {
  if (frameBytes == 0 || rate <= 0) return {};
  const auto frames = static_cast<long long>(bytes / frameBytes);
  // Partial frames are dropped. For 88200 bytes in 4-byte frames at 44100 Hz: 22050 frames, which
  // is 500,000,000 ns.
  return std::chrono::nanoseconds(frames * 1'000'000'000LL / rate);
}

// The channels a recording is kept in on the device: mono stays mono.
std::uint8_t ChannelsOnDevice(const CueWaveInfo& stored, const SDL_AudioSpec& device) {
  return stored.channels == 1 ? 1 : device.channels;
}

}  // namespace

std::span<const std::string_view> CueCatalogue() noexcept { return kCatalogue; }

// Lengths are compared first, then each byte with ASCII case folded, so "abc" and "ABC" match.
bool SameCueName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

std::optional<std::size_t> CatalogueIndex(std::string_view name) noexcept {
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    // A linear scan that returns the first matching position.
    if (SameCueName(kCatalogue[i], name)) return i;
  }
  return std::nullopt;
}

std::span<const std::uint8_t> EmbeddedCueImage(std::string_view name) {
  const QResource resource(
      QStringLiteral(":/sounds/%1.wav")
          .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
  // The sounds are embedded uncompressed, so their bytes can be read in place.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  // QResource::data points into the executable's resource data, so the span stays valid after
  // `resource` is gone.
  return {resource.data(), static_cast<std::size_t>(resource.size())};
}

bool PlayableAsStored(const CueWaveInfo& stored, const SDL_AudioSpec& device) noexcept {
  if (stored.encoding != kWavePcm || stored.rate != static_cast<std::uint32_t>(device.freq))
    return false;
  if (stored.channels != 1 && stored.channels != device.channels) return false;
  // The frame size must equal channels times sample bytes (16-bit stereo: 4). Otherwise trimming
  // to whole blocks would not give whole frames.
  if (stored.blockAlign != stored.channels * stored.bits / 8) return false;
  // WAVE keeps 16-bit samples signed little-endian and 8-bit ones unsigned.
  if (stored.bits == 16) return device.format == AUDIO_S16LSB;
  if (stored.bits == 8) return device.format == AUDIO_U8;
  // Any other depth, such as 24-bit, is never played as stored and goes through DecodeCueImage
  // instead.
  return false;
}

std::optional<std::vector<std::uint8_t>> DecodeCueImage(const SdlAudio& sdl,
                                                        std::span<const std::uint8_t> image,
                                                        const SDL_AudioSpec& target) {
  // RWFromConstMem takes an int size, so larger images are refused before the cast.
  if (image.empty() || image.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
  // The about jingle ends in a short ADPCM block, as an encoder leaves it when
  // the sound does not fill the block. SDL drops such a block unless told to
  // decode every whole frame in it.
  sdl.SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
  SDL_RWops* stream = sdl.RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_AudioSpec stored{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  // Passing 1 hands the stream to SDL to close, so it is not freed here.
  if (sdl.LoadWAV_RW(stream, 1, &stored, &raw, &length) == nullptr) return std::nullopt;
  auto freeWav = [&sdl](Uint8* buffer) { sdl.FreeWAV(buffer); };
  // From here on, SDL's buffer is released by FreeWAV on every return path.
  std::unique_ptr<Uint8, decltype(freeWav)> decoded(raw, freeWav);

  SDL_AudioCVT cvt{};
  const int needed = sdl.BuildAudioCVT(&cvt, stored.format, stored.channels, stored.freq,
                                       target.format, target.channels, target.freq);
  // A negative result means SDL cannot convert between these formats; zero means none is needed.
  if (needed < 0) return std::nullopt;
  if (needed == 0) return std::vector<std::uint8_t>(decoded.get(), decoded.get() + length);
  // The conversion works in place and needs head-room; SDL's own copy goes
  // first so that only one recording's buffers are alive at a time.
  std::vector<std::uint8_t> work(static_cast<std::size_t>(length) *
                                 static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(work.data(), decoded.get(), length);
  decoded.reset();
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (sdl.ConvertAudio(&cvt) != 0) return std::nullopt;
  // len_cvt is the converted length, which may be shorter or longer than the input.
  work.resize(static_cast<std::size_t>(cvt.len_cvt));
  work.shrink_to_fit();  // keep what the cue needs, not the head-room
  return work;
}

CueBank CueBank::Read(const SDL_AudioSpec& device) {
  CueBank bank;
  bank.device_ = device;
  bank.cues_.reserve(kCatalogue.size());
  const std::size_t deviceSample = SampleBytes(device.format);
  // Entries whose header cannot be read are skipped, so cues_ can be shorter than the catalogue.
  // Each cue keeps its catalogue index for that reason.
  for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
    const auto image = EmbeddedCueImage(kCatalogue[i]);
    const auto stored = ReadCueWaveInfo(image);
    if (!stored) continue;
    DecodedCue cue;
    cue.name = kCatalogue[i];
    cue.catalogueIndex = i;
    cue.stored = *stored;
    cue.channels = ChannelsOnDevice(*stored, device);
    if (PlayableAsStored(*stored, device)) {
      // The data is trimmed to whole blocks: 1001 bytes with a block align of 4 keep 1000. Cues
      // not playable as stored stay empty, so they are not Ready.
      const std::uint32_t whole = stored->dataBytes - stored->dataBytes % stored->blockAlign;
      cue.embedded = image.subspan(stored->dataOffset, whole);
      cue.duration = DurationOf(whole, deviceSample * cue.channels, device.freq);
    }
    bank.cues_.push_back(std::move(cue));
  }
  return bank;
}

CueBank CueBank::Decode(const SdlAudio& sdl, const SDL_AudioSpec& device) {
  CueBank bank = Read(device);
  for (DecodedCue& cue : bank.cues_) {
    // Convert only reads the bank. Keep then stores its result, or marks the cue unplayable.
    if (!cue.Ready()) bank.Keep(cue.catalogueIndex, bank.Convert(sdl, cue.catalogueIndex));
  }
  return bank;
}

std::optional<std::vector<std::uint8_t>> CueBank::Convert(const SdlAudio& sdl,
                                                          std::size_t catalogueIndex) const {
  const DecodedCue* cue = At(catalogueIndex);
  if (cue == nullptr) return std::nullopt;
  SDL_AudioSpec target = device_;
  // The device's format and rate are kept, but the cue's channels are used instead, so a mono
  // recording is decoded to mono.
  target.channels = cue->channels;
  return DecodeCueImage(sdl, EmbeddedCueImage(cue->name), target);
}

void CueBank::Keep(std::size_t catalogueIndex, std::optional<std::vector<std::uint8_t>> samples) {
  DecodedCue* cue = Slot(catalogueIndex);
  if (cue == nullptr) return;
  // A failed or empty decode marks the cue unplayable. From then on At and Find return null for
  // it.
  if (!samples || samples->empty()) {
    cue->playable = false;
    return;
  }
  cue->decoded = std::move(*samples);
  cue->duration =
      DurationOf(cue->decoded.size(), SampleBytes(device_.format) * cue->channels, device_.freq);
}

const DecodedCue* CueBank::Find(std::string_view name) const noexcept {
  const auto index = CatalogueIndex(name);
  return index ? At(*index) : nullptr;
}

const DecodedCue* CueBank::At(std::size_t catalogueIndex) const noexcept {
  // Slot changes nothing, so the const_cast only lets At share the lookup.
  return const_cast<CueBank*>(this)->Slot(catalogueIndex);
}

DecodedCue* CueBank::Slot(std::size_t catalogueIndex) noexcept {
  // A search by catalogue index rather than by position, because skipped entries shift positions
  // in cues_.
  for (DecodedCue& cue : cues_) {
    if (cue.catalogueIndex == catalogueIndex) return cue.playable ? &cue : nullptr;
  }
  return nullptr;
}

std::size_t CueBank::DecodedBytes() const noexcept {
  std::size_t bytes = 0;
  // Counts capacity, which is what each cue's buffer holds allocated.
  for (const DecodedCue& cue : cues_) bytes += cue.decoded.capacity();
  return bytes;
}

std::size_t CueBank::EmbeddedBytes() const noexcept {
  std::size_t bytes = 0;
  for (const DecodedCue& cue : cues_) bytes += cue.embedded.size();
  return bytes;
}

}  // namespace calculo
