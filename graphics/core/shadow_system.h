// What the drop shadow needs of the window system: the screen's abilities, the
// shadowed window and a hook on its messages, the four strip windows, and a
// box for its error reports. The Qt windows implement it; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>

#include "graphics/core/shadow_geometry.h"
#include "platform/core/message.h"

namespace qf {

// The messages of the shadowed window that the shadow follows.
inline constexpr std::int32_t kWmSize = 0x05;              // WM_SIZE: the size changed
inline constexpr std::int32_t kWmWindowPosChanged = 0x47;  // WM_WINDOWPOSCHANGED: moved, sized, shown or hidden
inline constexpr std::int32_t kWmDisplayChange = 0x7E;     // WM_DISPLAYCHANGE: the display mode changed
inline constexpr std::int32_t kWmThemeChanged = 0x31A;     // WM_THEMECHANGED: the visual theme changed
// wParam of WM_SIZE.
inline constexpr std::uintptr_t kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2;

struct WindowMessage {
  std::int32_t message = 0;
  std::uintptr_t wParam = 0;
  const WindowPos* pos = nullptr;  // lParam of WM_WINDOWPOSCHANGED
};

class ShadowSystem {
 public:
  virtual ~ShadowSystem() = default;

  // The system shows layered (per-pixel translucent) windows at all.
  virtual bool LayeredWindows() const = 0;
  // The system has visual themes and reports their change.
  virtual bool HasThemes() const = 0;
  // The screen's colour depth in bits per pixel.
  virtual int ScreenDepth() const = 0;
  // The current RGB value (red in the low byte) of a system colour.
  virtual std::uint32_t SystemColor(std::uint32_t index) const = 0;

  virtual bool IsWindow(WindowHandle window) const = 0;
  virtual bool IsWindowVisible(WindowHandle window) const = 0;
  // From now on every message of the window reaches `hook` before the window's
  // own handling, until Unhook.
  virtual void Hook(WindowHandle window, std::function<void(const WindowMessage&)> hook) = 0;
  virtual void Unhook(WindowHandle window) = 0;

  // A hidden strip window owned by `owner`: click-through, never activated. 0
  // when none can be made.
  virtual WindowHandle CreateStrip(WindowHandle owner) = 0;
  virtual void DestroyStrip(WindowHandle strip) = 0;
  // Shows the picture on the strip at `place`, with the constant alpha
  // `transparency` over its per-pixel alpha; the strip moves and sizes to `place`.
  virtual void UpdateStrip(WindowHandle strip, const ShadowRect& place, const StripPicture& picture,
                           std::uint8_t transparency) = 0;
  virtual void MoveStrip(WindowHandle strip, const ShadowRect& place) = 0;
  // Shown without being activated, or hidden.
  virtual void ShowStrip(WindowHandle strip, bool show) = 0;

  // A modal message box.
  virtual void ShowMessage(const Message& message) = 0;
};

}  // namespace qf
