// SPDX-License-Identifier: GPL-3.0-or-later

#include "SdlAudio.h"

#include <cstring>

#include "platform/Platform.h"

namespace calculo {
namespace {

// The system hands back an object pointer; copying its bits is the portable
// way to turn it into the function pointer it really is.
template <typename Function>
bool Find(void* library, const char* name, Function& into) noexcept {
  void* symbol = platform::FindFunction(library, name);
  if (symbol == nullptr) return false;
  static_assert(sizeof(Function) == sizeof(symbol));
  std::memcpy(&into, &symbol, sizeof(into));
  return true;
}

}  // namespace

std::optional<SdlAudio> LoadSdlAudio(const char* library) noexcept {
  if (library == nullptr || *library == '\0') return std::nullopt;
  // Where the system loads it at run time, its functions are bound when first
  // called rather than all at once while the drum roll waits (2 M fewer
  // instructions on Linux; SDL itself binds everything on loading anyway).
  void* handle = platform::OpenLibrary(library);
  if (handle == nullptr) return std::nullopt;
  SdlAudio sdl;
  // Each function is found under its own name with SDL's prefix.
#define CALCULO_FIND_SDL(function) Find(handle, "SDL_" #function, sdl.function)
  const bool complete = CALCULO_FIND_SDL(SetHint) && CALCULO_FIND_SDL(InitSubSystem) &&
                        CALCULO_FIND_SDL(QuitSubSystem) && CALCULO_FIND_SDL(OpenAudioDevice) &&
                        CALCULO_FIND_SDL(CloseAudioDevice) && CALCULO_FIND_SDL(PauseAudioDevice) &&
                        CALCULO_FIND_SDL(LockAudioDevice) && CALCULO_FIND_SDL(UnlockAudioDevice) &&
                        CALCULO_FIND_SDL(RWFromConstMem) && CALCULO_FIND_SDL(LoadWAV_RW) &&
                        CALCULO_FIND_SDL(FreeWAV) && CALCULO_FIND_SDL(BuildAudioCVT) &&
                        CALCULO_FIND_SDL(ConvertAudio) && CALCULO_FIND_SDL(GetError);
  CALCULO_FIND_SDL(TLSCleanup);  // may be missing: see the header
#undef CALCULO_FIND_SDL
  // An incomplete library is of no use; a complete one is never closed (see
  // the header), so this handle's reference simply stays.
  if (!complete) {
    platform::CloseLibrary(handle);
    return std::nullopt;
  }
  return sdl;
}

}  // namespace calculo
