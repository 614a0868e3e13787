#include "platform/qt/display_platform.h"

#include <cstdlib>

namespace qf {

void PreferX11OnWayland() {
  const auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  if (set("QT_QPA_PLATFORM") || !set("WAYLAND_DISPLAY") || !set("DISPLAY")) return;
  setenv("QT_QPA_PLATFORM", "xcb", 1);
}

}  // namespace qf
