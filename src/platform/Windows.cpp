// SPDX-License-Identifier: GPL-3.0-or-later

// The game on Windows: Win32 threads, SDL linked into the executable, and the
// desktop fonts that Windows has.

#include <windows.h>

#include <SDL.h>

#include <cstring>

#include "platform/Platform.h"

namespace platform {

namespace {

// SDL is part of calculo.exe: "opening" it hands out this table, and its
// functions are found here by the names they have in SDL's own library. Only
// what the sound uses is listed (SdlAudio.h).
struct Function {
  const char* name;
  void (*address)();
};
template <typename Signature>
Function Entry(const char* name, Signature* address) {
  return {name, reinterpret_cast<void (*)()>(address)};
}
const Function kSdlFunctions[] = {
    Entry("SDL_SetHint", &SDL_SetHint),
    Entry("SDL_InitSubSystem", &SDL_InitSubSystem),
    Entry("SDL_QuitSubSystem", &SDL_QuitSubSystem),
    Entry("SDL_OpenAudioDevice", &SDL_OpenAudioDevice),
    Entry("SDL_CloseAudioDevice", &SDL_CloseAudioDevice),
    Entry("SDL_PauseAudioDevice", &SDL_PauseAudioDevice),
    Entry("SDL_LockAudioDevice", &SDL_LockAudioDevice),
    Entry("SDL_UnlockAudioDevice", &SDL_UnlockAudioDevice),
    Entry("SDL_RWFromConstMem", &SDL_RWFromConstMem),
    Entry("SDL_LoadWAV_RW", &SDL_LoadWAV_RW),
    Entry("SDL_FreeWAV", &SDL_FreeWAV),
    Entry("SDL_BuildAudioCVT", &SDL_BuildAudioCVT),
    Entry("SDL_ConvertAudio", &SDL_ConvertAudio),
    Entry("SDL_GetError", &SDL_GetError),
    Entry("SDL_TLSCleanup", &SDL_TLSCleanup),
};
const void* const kLinkedSdl = kSdlFunctions;

}  // namespace

const char kSoundLibrary[] = "SDL2";

void* OpenLibrary(const char* name) noexcept {
  if (name == nullptr || std::strcmp(name, kSoundLibrary) != 0) return nullptr;
  return const_cast<void*>(kLinkedSdl);
}

void* FindFunction(void* library, const char* name) noexcept {
  if (library != kLinkedSdl || name == nullptr) return nullptr;
  for (const Function& function : kSdlFunctions) {
    if (std::strcmp(function.name, name) != 0) continue;
    void* address = nullptr;
    static_assert(sizeof(address) == sizeof(function.address));
    std::memcpy(&address, &function.address, sizeof(address));
    return address;
  }
  return nullptr;
}

void CloseLibrary(void*) noexcept {}

// Qt reads the fonts from Windows itself; there is no font configuration to
// warm up beside it.
void* FindLoadedFunction(const char*) noexcept { return nullptr; }

void NameThisThread(const char* name) noexcept {
  // Windows 10 1607 and later; looked up so that an older system just skips it.
  using SetDescription = HRESULT(WINAPI*)(HANDLE, PCWSTR);
  const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
  if (kernel == nullptr) return;
  const FARPROC found = GetProcAddress(kernel, "SetThreadDescription");
  if (found == nullptr) return;
  SetDescription describe = nullptr;
  std::memcpy(&describe, &found, sizeof(describe));
  wchar_t wide[64] = {};
  for (int i = 0; i < 63 && name[i] != '\0'; ++i) wide[i] = static_cast<unsigned char>(name[i]);
  describe(GetCurrentThread(), wide);
}

// The volume mixer shows the executable's own icon.
void ShowIconInSoundMixer(const char*) noexcept {}

// Qt speaks to Windows in UTF-16; the C library's locale plays no part.
void UseUtf8CharacterLocale() {}

// Windows has "Comic Sans MS", "MS Sans Serif" and "MS Serif", the families
// the layouts name.
std::vector<std::pair<const char*, const char*>> FontSubstitutes() { return {}; }

}  // namespace platform
