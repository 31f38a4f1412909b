// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the game asks for, by the desktop session it starts in.
#include "Session.h"
#include "platform/Platform.h"

#include <clocale>

#include <langinfo.h>

#include <gtest/gtest.h>

namespace {

using calculo::CommandLineWithPlatform;
using calculo::DefaultPlatform;
using calculo::SessionEnvironment;

// DefaultPlatform returns "xcb;wayland" only when the session counts as Wayland and the fourth
// field also names an X display. The session counts as Wayland when the second field is "wayland"
// or the third field is set. A non-empty first field or a "-platform" argument leaves the choice
// to the player, and the result is empty.
TEST(PlatformChoice, XWaylandWhereOfferedNativeWaylandOtherwiseThePlayersChoiceAlways) {
  struct Case {
    const char* name;
    SessionEnvironment session;
    std::vector<std::string> args;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"plain X server", {"", "x11", "", ":0"}, {"calculo"}, ""},
      {"no session at all", {"", "", "", ""}, {"calculo"}, ""},
      {"Wayland session with XWayland", {"", "wayland", "wayland-0", ":0"}, {"calculo"}, "xcb;wayland"},
      {"compositor socket alone marks Wayland", {"", "", "wayland-0", ":1"}, {"calculo"}, "xcb;wayland"},
      {"Wayland without an X server", {"", "wayland", "wayland-0", ""}, {"calculo"}, ""},
      {"player set QT_QPA_PLATFORM", {"wayland", "wayland", "wayland-0", ":0"}, {"calculo"}, ""},
      {"player passed -platform", {"", "wayland", "wayland-0", ":0"}, {"calculo", "-platform", "wayland"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The argument list includes the program name, as in main's argv.
    EXPECT_EQ(DefaultPlatform(c.session, c.args), c.expected);
  }
}

// When the choice is empty, the arguments pass through untouched.
TEST(PlatformChoice, CommandLineKeepsTheArgumentsAndEndsWithTheChoice) {
  char name[] = "calculo", extra[] = "--verbose";
  char* argv[] = {name, extra, nullptr};
  // argc is 2, but argv has a third, null entry so the copy can be checked for the same
  // terminator.
  CommandLineWithPlatform line(2, argv, {"", "wayland", "wayland-0", ":0"});
  ASSERT_EQ(line.argc(), 4);
  EXPECT_STREQ(line.argv()[0], "calculo");
  EXPECT_STREQ(line.argv()[1], "--verbose");
  EXPECT_STREQ(line.argv()[2], "-platform");
  EXPECT_STREQ(line.argv()[3], "xcb;wayland");
  // The rebuilt argv stays null-terminated at argc+2, so code that walks to the null still works.
  EXPECT_EQ(line.argv()[4], nullptr);

  // An X11 session gives an empty choice, so nothing is appended and the terminator stays at index
  // 2.
  CommandLineWithPlatform plain(2, argv, {"", "x11", "", ":0"});
  EXPECT_EQ(plain.argc(), 2);
  EXPECT_EQ(plain.argv()[2], nullptr);
}

}  // namespace

namespace {

// "C" and "POSIX" both map to "C.UTF-8", and a locale already in UTF-8 is left as it is.
TEST(Session, CharacterLocaleBecomesUtf8AndKeepsItsLanguage) {
  struct Case {
    const char* set;
    const char* expected;  // the character locale afterwards
  };
  const std::vector<Case> cases{
      {"C", "C.UTF-8"},
      {"POSIX", "C.UTF-8"},
      {"C.UTF-8", "C.UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Asserting the setlocale call first means any later mismatch comes from
    // UseUtf8CharacterLocale and not from a locale missing on the machine.
    ASSERT_NE(std::setlocale(LC_CTYPE, c.set), nullptr);
    platform::UseUtf8CharacterLocale();
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), c.expected);
    // The check reads the codeset actually in effect, not just the locale's name.
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
  }
  // LC_CTYPE is global to the process, so it goes back to "C" to keep later tests from inheriting
  // it.
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
