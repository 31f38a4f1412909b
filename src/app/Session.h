// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the game settles with the desktop session as Qt starts.
//
// Which window system the game asks Qt for.
//
// On a Wayland desktop the game runs through XWayland whenever the desktop
// offers an X server: there the desktop frames the window as it frames every
// other one, without a maximise button since the window has a fixed size;
// the window is centred; and its balloons are placed by the screen's edges,
// which a Wayland client cannot see. Without an X server it runs natively on
// Wayland. A platform that the player chose (-platform, QT_QPA_PLATFORM)
// always wins.

#include <string>
#include <vector>

namespace calculo {

struct SessionEnvironment {
  std::string qtPlatform;   // QT_QPA_PLATFORM
  std::string sessionType;  // XDG_SESSION_TYPE
  std::string waylandDisplay;
  std::string x11Display;  // DISPLAY
};

SessionEnvironment CurrentSessionEnvironment();

// The platform to ask for, or "" to leave the choice to Qt.
std::string DefaultPlatform(const SessionEnvironment& session,
                            const std::vector<std::string>& args);

// The command line with "-platform" and DefaultPlatform appended when it is
// not empty; the strings live as long as the returned object.
class CommandLineWithPlatform {
 public:
  CommandLineWithPlatform(int argc, char** argv, const SessionEnvironment& session);
  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

}  // namespace calculo
