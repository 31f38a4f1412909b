// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game asks of the operating system, in one place. Everything else
// is the same on every system; what differs is here, one file per system:
// Linux.cpp (POSIX and the Linux desktop) and Windows.cpp (Win32). The build
// compiles the one for its target.

#include <utility>
#include <vector>

namespace platform {

// --- Libraries -------------------------------------------------------------

// The library the sound plays through (SDL 2), by the name this system knows
// it under. On Linux it is the shared library every distribution ships,
// opened at run time so that a game without it runs silent; on Windows it is
// linked into the executable, which carries everything it needs.
extern const char kSoundLibrary[];

// Opens a library by name, or finds it already open: an opaque handle, or
// null when it is not there. Its functions are bound when first called.
void* OpenLibrary(const char* name) noexcept;
// One function of an opened library, by its name; null when it has none.
void* FindFunction(void* library, const char* name) noexcept;
void CloseLibrary(void* library) noexcept;
// A function of whatever the process has loaded already (the game's own
// libraries' libraries), by name; null when none has it.
void* FindLoadedFunction(const char* name) noexcept;

// --- Threads ---------------------------------------------------------------

// Names the calling thread for debuggers and system monitors; best effort.
void NameThisThread(const char* name) noexcept;

// --- Start-up --------------------------------------------------------------

// Lets the system's sound mixer show the game with its icon, named by the
// game's desktop id. Call before any thread starts.
void ShowIconInSoundMixer(const char* appId) noexcept;

// Makes the C library's character locale one that reads and writes UTF-8,
// keeping the language, where the system's text interfaces need it. Call once
// the QApplication exists (it applies the environment's locale first).
void UseUtf8CharacterLocale();

// The desktop families the game's layouts name that this system does not
// have, each with the installed family drawn in its place.
std::vector<std::pair<const char*, const char*>> FontSubstitutes();

}  // namespace platform
