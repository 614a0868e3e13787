/*
 * These tests set the environment variables and arguments that select a Qt platform, then check
 * the platform PreferX11OnWayland leaves chosen and the message DisplayCheck gives, which is empty
 * when the program can start. The environment belongs to the whole process, so each test saves
 * what it changes and puts it back. An empty optional stands for an unset variable throughout,
 * which is not the same as one set to an empty string.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QGuiApplication>

#include "platform/qt/display_platform.h"

namespace qf {
namespace {

// The value is copied into a string because the pointer from getenv may become invalid once the
// variable is changed.
std::optional<std::string> Get(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

// The counterpart of Get: no value removes the variable, so a saved state is restored exactly,
// including variables that were not set before.
void Put(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

// X11 is chosen only when no platform is set and both WAYLAND_DISPLAY and DISPLAY are. In the
// other cases QT_QPA_PLATFORM must come out as it went in, unset or with the user's value.
TEST(DisplayPlatform, X11IsPreferredInAWaylandSessionWithXWaylandUnlessChosen) {
  struct Case {
    std::optional<std::string> platform, wayland, display, expected;
  };
  const Case cases[] = {
      {std::nullopt, "wayland-0", ":0", "xcb"},
      {std::nullopt, "wayland-0", std::nullopt, std::nullopt},  // no XWayland
      {std::nullopt, std::nullopt, ":0", std::nullopt},         // an X11 session
      {"wayland", "wayland-0", ":0", "wayland"},                // the user's choice
  };
  const auto saved = std::make_tuple(Get("QT_QPA_PLATFORM"), Get("WAYLAND_DISPLAY"), Get("DISPLAY"));
  for (const Case& c : cases) {
    // All three variables are set anew for each case, since the call under test may have changed
    // QT_QPA_PLATFORM in the case before.
    Put("QT_QPA_PLATFORM", c.platform);
    Put("WAYLAND_DISPLAY", c.wayland);
    Put("DISPLAY", c.display);
    PreferX11OnWayland();
    // An EXPECT rather than an ASSERT: a failure must not leave the test before the variables are
    // put back below.
    EXPECT_EQ(Get("QT_QPA_PLATFORM"), c.expected);
  }
  Put("QT_QPA_PLATFORM", std::get<0>(saved));
  Put("WAYLAND_DISPLAY", std::get<1>(saved));
  Put("DISPLAY", std::get<2>(saved));
}

// The variables that choose the platform, kept and put back around a test.
class PlatformEnvironment {
 public:
  static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};
  PlatformEnvironment() {
    // saved_ runs parallel to kNames, one entry per name in the same order, and the destructor
    // relies on that.
    for (const char* name : kNames) saved_.push_back(Get(name));
  }
  // Runs on every way out of the scope, so a failed ASSERT or a skipped test restores the
  // environment too.
  ~PlatformEnvironment() {
    for (std::size_t i = 0; i < saved_.size(); ++i) Put(kNames[i], saved_[i]);
  }
  // A copy would restore the saved values a second time, at the end of its own life.
  PlatformEnvironment(const PlatformEnvironment&) = delete;
  PlatformEnvironment& operator=(const PlatformEnvironment&) = delete;

 private:
  std::vector<std::optional<std::string>> saved_;
};

// A display that no X server serves.
constexpr char kNoServer[] = ":31987";

// The cases also fix how the platform is picked: an argument goes before the variable, a list is
// searched for one that can start, and a name is reported in lower case without its options, so
// "NoSuch:size=800x600" appears as "nosuch".
TEST(DisplayPlatform, APlatformThatCannotStartIsNamedInOneLine) {
  struct Case {
    const char* what;
    // Here the display comes before the Wayland display, the reverse of the order in the test
    // above, which matters when a row is copied.
    std::optional<std::string> platform, display, wayland;
    std::vector<const char*> args;
    const char* problem;  // a part of the line; nullptr: it can start
  };
  const char* const noDisplay =
      "qingfeng: no X display, DISPLAY is not set. Run the game in an X session, or "
      "without one under Xvfb: xvfb-run ./scripts/play.sh";
  // clang-format off
  const Case cases[] = {
      {"offscreen", "offscreen", std::nullopt, std::nullopt, {}, nullptr},
      {"minimal", "minimal", std::nullopt, std::nullopt, {}, nullptr},
      {"the next one of a list", "nosuch;offscreen", std::nullopt, std::nullopt, {}, nullptr},
      {"-platform before the variable", "nosuch", std::nullopt, std::nullopt, {"-platform", "offscreen"}, nullptr},
      {"no platform chosen and no display", std::nullopt, std::nullopt, std::nullopt, {}, noDisplay},
      {"X11 and no display", "xcb", std::nullopt, std::nullopt, {}, noDisplay},
      {"an empty display", std::nullopt, "", std::nullopt, {}, noDisplay},
      {"a display without a server", std::nullopt, kNoServer, std::nullopt, {},
       "qingfeng: cannot open the X display \":31987\". Run the game in an X session"},
      {"-display without a server", std::nullopt, std::nullopt, std::nullopt, {"-display", kNoServer},
       "cannot open the X display \":31987\""},
      {"an unknown platform", "nosuch", ":0", std::nullopt, {},
       "qingfeng: the Qt platform \"nosuch\" is not installed (installed: "},
      {"an unknown platform with options", "NoSuch:size=800x600", ":0", std::nullopt, {},
       "the Qt platform \"nosuch\" is not installed"},
      {"--platform", "offscreen", std::nullopt, std::nullopt, {"--platform", "nosuch"}, "\"nosuch\" is not installed"},
  };
  // clang-format on
  const PlatformEnvironment keep;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put("QT_QPA_PLATFORM", c.platform);
    Put("DISPLAY", c.display);
    Put("WAYLAND_DISPLAY", c.wayland);
    // Cleared so that the session in which the tests happen to run cannot influence the result.
    Put("XDG_SESSION_TYPE", std::nullopt);
    std::vector<char*> argv = {const_cast<char*>("qingfeng")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    // argv ends with a null pointer that argc does not count: the program name and two arguments
    // make four entries and an argc of 3.
    argv.push_back(nullptr);
    const std::string problem = DisplayCheck(static_cast<int>(argv.size()) - 1, argv.data()).Problem();
    if (c.problem) {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
      // The whole problem has to fit on one line, not just the part that was looked for.
      EXPECT_EQ(problem.find('\n'), std::string::npos);
    } else {
      EXPECT_EQ(problem, "");
    }
  }
  // An unknown platform once more, this time for the list of installed ones in the message, which
  // should name offscreen.
  const std::string unknown = [] {
    Put("QT_QPA_PLATFORM", "nosuch");
    char* argv[] = {const_cast<char*>("qingfeng"), nullptr};
    return DisplayCheck(1, argv).Problem();
  }();
  EXPECT_NE(unknown.find("offscreen"), std::string::npos) << unknown;  // among the installed ones
}

// Under an X server (the Xvfb run): the display that Qt is using is enough.
TEST(DisplayPlatform, AnXServerThatAnswersIsEnough) {
  // On another platform DISPLAY may be unset or lead to no server, so the check would prove
  // nothing.
  if (QGuiApplication::platformName() != QStringLiteral("xcb")) GTEST_SKIP() << "not on X11";
  const PlatformEnvironment keep;
  // With no platform chosen the check has to go by DISPLAY, which keeps the value the running
  // application was started with.
  Put("QT_QPA_PLATFORM", std::nullopt);
  char* argv[] = {const_cast<char*>("qingfeng"), nullptr};
  EXPECT_EQ(DisplayCheck(1, argv).Problem(), "");
}

}  // namespace
}  // namespace qf
