#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <tuple>

#include "platform/qt/display_platform.h"

namespace qf {
namespace {

std::optional<std::string> Get(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

void Put(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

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
    Put("QT_QPA_PLATFORM", c.platform);
    Put("WAYLAND_DISPLAY", c.wayland);
    Put("DISPLAY", c.display);
    PreferX11OnWayland();
    EXPECT_EQ(Get("QT_QPA_PLATFORM"), c.expected);
  }
  Put("QT_QPA_PLATFORM", std::get<0>(saved));
  Put("WAYLAND_DISPLAY", std::get<1>(saved));
  Put("DISPLAY", std::get<2>(saved));
}

}  // namespace
}  // namespace qf
