// SPDX-License-Identifier: GPL-3.0-or-later

#include "Session.h"

#include <cstdlib>

namespace calculo {

namespace {

// An unset variable reads as "", so callers cannot tell it apart from one set to an empty value.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

SessionEnvironment CurrentSessionEnvironment() {
  return {Env("QT_QPA_PLATFORM"), Env("XDG_SESSION_TYPE"), Env("WAYLAND_DISPLAY"), Env("DISPLAY")};
}

std::string DefaultPlatform(const SessionEnvironment& session,
                            const std::vector<std::string>& args) {
  // A platform the player named on the command line wins: returning "" adds nothing and leaves it
  // to Qt.
  for (const std::string& arg : args)
    if (arg == "-platform" || arg == "--platform") return "";
  if (!session.qtPlatform.empty()) return "";
  const bool wayland = session.sessionType == "wayland" || !session.waylandDisplay.empty();
  // For example, XDG_SESSION_TYPE=wayland with DISPLAY=:0 gives "xcb;wayland", while the same
  // session without DISPLAY gives "" and Qt picks Wayland itself.
  if (!wayland || session.x11Display.empty()) return "";
  // Should the X server not answer after all, Wayland is the next choice.
  return "xcb;wayland";
}

CommandLineWithPlatform::CommandLineWithPlatform(int argc, char** argv,
                                                 const SessionEnvironment& session)
    : args_(argv, argv + argc) {
  const std::string platform = DefaultPlatform(session, args_);
  if (!platform.empty()) {
    args_.push_back("-platform");
    args_.push_back(platform);
  }
  // Pointers are taken only after the last push_back, because growing args_ may move the strings'
  // characters.
  for (std::string& arg : args_) pointers_.push_back(arg.data());
  // argc counts the strings but not the null that then ends argv, so argv()[argc] is null.
  argc_ = static_cast<int>(args_.size());
  pointers_.push_back(nullptr);
}

}  // namespace calculo
