#include "CueBank.h"

#include <QResource>
#include <QString>

#include <array>
#include <cstring>
#include <memory>

namespace calculo {
namespace {

constexpr std::array<std::string_view, 8> kCatalogue = {
    "REDOBLE", "ACIERTOJUEGO", "FALLO", "JUBILO", "PAUSA", "JEJEJE", "ACERCA", "SONIDOSI",
};

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

struct WavDeleter {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

std::span<const std::string_view> CueCatalogue() noexcept { return kCatalogue; }

bool SameCueName(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

std::span<const std::uint8_t> EmbeddedCueImage(std::string_view name) {
  const QResource resource(QStringLiteral(":/sounds/%1.wav")
                               .arg(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))));
  // The sounds are embedded uncompressed, so their bytes can be read in place.
  if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
  return {resource.data(), static_cast<std::size_t>(resource.size())};
}

std::optional<std::vector<std::uint8_t>> DecodeCueImage(std::span<const std::uint8_t> image,
                                                        const SDL_AudioSpec& device) {
  if (image.empty() || image.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  // The about jingle ends in a short ADPCM block, as an encoder leaves it when
  // the sound does not fill the block. SDL drops such a block unless told to
  // decode every whole frame in it.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "dropframe");
  SDL_RWops* stream = SDL_RWFromConstMem(image.data(), static_cast<int>(image.size()));
  if (stream == nullptr) return std::nullopt;
  SDL_AudioSpec stored{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(stream, 1, &stored, &raw, &length) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, WavDeleter> decoded(raw);

  SDL_AudioCVT cvt{};
  const int needed = SDL_BuildAudioCVT(&cvt, stored.format, stored.channels, stored.freq, device.format,
                                       device.channels, device.freq);
  if (needed < 0) return std::nullopt;
  std::vector<std::uint8_t> samples(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
  std::memcpy(samples.data(), decoded.get(), length);
  if (needed == 0) {
    samples.resize(length);
    return samples;
  }
  cvt.buf = samples.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  samples.shrink_to_fit();  // the conversion needed head-room the cue does not
  return samples;
}

CueBank CueBank::Decode(const SDL_AudioSpec& device) {
  CueBank bank;
  bank.cues_.reserve(kCatalogue.size());
  for (const std::string_view name : kCatalogue) {
    const auto image = EmbeddedCueImage(name);
    const auto stored = ReadCueWaveInfo(image);
    if (!stored) continue;
    auto samples = DecodeCueImage(image, device);
    if (!samples) continue;
    bank.cues_.push_back(DecodedCue{name, *stored, std::move(*samples)});
  }
  return bank;
}

const DecodedCue* CueBank::Find(std::string_view name) const noexcept {
  for (const DecodedCue& cue : cues_) {
    if (SameCueName(cue.name, name)) return &cue;
  }
  return nullptr;
}

}  // namespace calculo
