// SPDX-License-Identifier: GPL-3.0-or-later

// The game on Linux: POSIX threads and dynamic loading, the C library's
// locales, PulseAudio's environment and the free fonts of the desktop.

#include <dlfcn.h>
#include <langinfo.h>
#include <pthread.h>
#include <strings.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/Platform.h"

namespace platform {

// The name the runtime library has on every Linux distribution that ships SDL 2.
const char kSoundLibrary[] = "libSDL2-2.0.so.0";

void* OpenLibrary(const char* name) noexcept {
  if (name == nullptr || *name == '\0') return nullptr;
  // Local: the library's symbols stay out of the way of anything loaded
  // later. Lazy: of the two dozen libraries SDL brings (sound servers, codecs,
  // window systems) the game calls few, so their functions are bound when
  // first called rather than all at once while the drum roll waits.
  return dlopen(name, RTLD_LAZY | RTLD_LOCAL);
}

void* FindFunction(void* library, const char* name) noexcept {
  return library != nullptr ? dlsym(library, name) : nullptr;
}

void CloseLibrary(void* library) noexcept {
  if (library != nullptr) dlclose(library);
}

void* FindLoadedFunction(const char* name) noexcept { return dlsym(RTLD_DEFAULT, name); }

void NameThisThread(const char* name) noexcept {
  // Linux keeps 15 characters and refuses longer names.
  char shortName[16] = {};
  for (int i = 0; i < 15 && name[i] != '\0'; ++i) shortName[i] = name[i];
  pthread_setname_np(pthread_self(), shortName);
}

void ShowIconInSoundMixer(const char* appId) noexcept {
  // PulseAudio's client library (PipeWire's PulseAudio service too) takes the
  // icon from the environment when SDL connects. A value already there stays.
  setenv("PULSE_PROP_application.icon_name", appId, 0);
}

// Qt hands text to the system as UTF-8. Where the character locale is not a
// UTF-8 one (a bare container or a minimal install has none, so "C"), the X
// libraries would take the window title's UTF-8 for Latin-1 and write it
// garbled into the window's legacy title (WM_NAME).
void UseUtf8CharacterLocale() {
  const char* codeset = nl_langinfo(CODESET);
  if (codeset && (strcasecmp(codeset, "UTF-8") == 0 || strcasecmp(codeset, "utf8") == 0)) return;
  // The language of the locale stays; only its characters change.
  std::string name = std::setlocale(LC_CTYPE, nullptr) ? std::setlocale(LC_CTYPE, nullptr) : "C";
  name = name.substr(0, name.find_first_of(".@"));
  if (name == "POSIX") name = "C";
  for (const std::string& candidate :
       {name + ".UTF-8", std::string("C.UTF-8"), std::string("C.utf8")})
    if (std::setlocale(LC_CTYPE, candidate.c_str())) return;
}

// "Comic Sans MS" needs no entry: fontconfig's own alias leads it to Comic Neue.
std::vector<std::pair<const char*, const char*>> FontSubstitutes() {
  return {{"MS Sans Serif", "Liberation Sans"}, {"MS Serif", "Liberation Serif"}};
}

}  // namespace platform
