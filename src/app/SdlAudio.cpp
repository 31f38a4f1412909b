// SPDX-License-Identifier: GPL-3.0-or-later

#include "SdlAudio.h"

#include <dlfcn.h>

#include <cstring>

namespace calculo {
namespace {

// dlsym hands back an object pointer; copying its bits is the portable way to
// turn it into the function pointer it really is.
template <typename Function>
bool Find(void* library, const char* name, Function& into) noexcept {
  void* symbol = dlsym(library, name);
  if (symbol == nullptr) return false;
  static_assert(sizeof(Function) == sizeof(symbol));
  std::memcpy(&into, &symbol, sizeof(into));
  return true;
}

}  // namespace

std::optional<SdlAudio> LoadSdlAudio(const char* library) noexcept {
  if (library == nullptr || *library == '\0') return std::nullopt;
  // Local: SDL's symbols stay out of the way of anything loaded later.
  void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  SdlAudio sdl;
  const bool complete = Find(handle, "SDL_SetHint", sdl.SetHint) &&
                        Find(handle, "SDL_InitSubSystem", sdl.InitSubSystem) &&
                        Find(handle, "SDL_QuitSubSystem", sdl.QuitSubSystem) &&
                        Find(handle, "SDL_OpenAudioDevice", sdl.OpenAudioDevice) &&
                        Find(handle, "SDL_CloseAudioDevice", sdl.CloseAudioDevice) &&
                        Find(handle, "SDL_PauseAudioDevice", sdl.PauseAudioDevice) &&
                        Find(handle, "SDL_LockAudioDevice", sdl.LockAudioDevice) &&
                        Find(handle, "SDL_UnlockAudioDevice", sdl.UnlockAudioDevice) &&
                        Find(handle, "SDL_RWFromConstMem", sdl.RWFromConstMem) &&
                        Find(handle, "SDL_LoadWAV_RW", sdl.LoadWAV_RW) &&
                        Find(handle, "SDL_FreeWAV", sdl.FreeWAV) &&
                        Find(handle, "SDL_BuildAudioCVT", sdl.BuildAudioCVT) &&
                        Find(handle, "SDL_ConvertAudio", sdl.ConvertAudio) &&
                        Find(handle, "SDL_GetError", sdl.GetError);
  Find(handle, "SDL_TLSCleanup", sdl.TLSCleanup);  // may be missing: see the header
  // An incomplete library is of no use; a complete one is never closed (see
  // the header), so this handle's reference simply stays.
  if (!complete) {
    dlclose(handle);
    return std::nullopt;
  }
  return sdl;
}

}  // namespace calculo
