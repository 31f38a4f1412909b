// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The few SDL functions the sound needs, found at run time. On Linux the game
// does not link SDL: loading it and the two dozen libraries it brings (sound
// servers, codecs, display back-ends) would cost every start-up several
// milliseconds on the user-interface thread. The sound's own thread loads it
// instead, and a game without it simply runs silent. On Windows SDL is part of
// the executable, and its functions are found just the same (see platform/).
//
// SDL's headers give the types and the exact signatures only; every call goes
// through this table.

#include <SDL.h>

#include <optional>

#include "platform/Platform.h"

namespace calculo {

// SDL's library, by the name the system knows it under.
inline constexpr const char* kSdlLibrary = platform::kSoundLibrary;

struct SdlAudio {
  decltype(&SDL_SetHint) SetHint = nullptr;
  decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
  decltype(&SDL_LockAudioDevice) LockAudioDevice = nullptr;
  decltype(&SDL_UnlockAudioDevice) UnlockAudioDevice = nullptr;
  decltype(&SDL_RWFromConstMem) RWFromConstMem = nullptr;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW = nullptr;
  decltype(&SDL_FreeWAV) FreeWAV = nullptr;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT = nullptr;
  decltype(&SDL_ConvertAudio) ConvertAudio = nullptr;
  decltype(&SDL_GetError) GetError = nullptr;
  // Frees what SDL keeps per thread (its error message). SDL does that for
  // its own threads only; the sound's thread calls it before it ends. Null
  // for an SDL older than 2.0.16, which then keeps those few bytes.
  decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;
};

// Loads the library (or finds it already loaded) and every function above.
// Nothing when the library or any one function is missing. A library once
// loaded stays for the life of the process: SDL's threads and exit handlers
// may still point into it.
std::optional<SdlAudio> LoadSdlAudio(const char* library = kSdlLibrary) noexcept;

}  // namespace calculo
