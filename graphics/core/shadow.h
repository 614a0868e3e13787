// aShadow: a soft drop shadow on the four sides of a borderless window, made
// of four thin strip windows kept around the window's outer rectangle. One
// object serves one window; it follows the window through a hook on its
// messages.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/core/shadow_geometry.h"
#include "graphics/core/shadow_hooks.h"
#include "graphics/core/shadow_system.h"

namespace qf {

class aShadow {
 public:
  // Class_Initialize: the system's support checked, Depth 7, Transparency 140.
  explicit aShadow(ShadowSystem& system);
  // Class_Terminate: the hook released, the strips destroyed.
  ~aShadow();
  aShadow(const aShadow&) = delete;
  aShadow& operator=(const aShadow&) = delete;

  // The shadow's colour, red in the low byte. A value with the high bit set
  // names a system colour by the rest of its bits.
  std::uint32_t Color() const { return f_.Color; }
  void Color(std::uint32_t value);
  // The strips' thickness in pixels.
  std::int32_t Depth() const { return f_.Depth; }
  void Depth(std::int32_t value);
  // The strips' constant alpha: 255 only the fading alpha, 0 invisible.
  std::uint8_t Transparency() const { return f_.Transparency; }
  void Transparency(std::uint8_t value);

  // Attaches the shadow to the form's window. False when the system cannot
  // show it (nothing is made), or after an error report when this object
  // serves a window already or the hook fails.
  bool Shadow(WindowHandle form);

 private:
  struct Fields {
    std::uint32_t Color = 0;
    std::int32_t Depth = 0;
    std::uint8_t Transparency = 0;
    bool Supported = false;                      // the system can show the shadow
    bool ThemeAware = false;                     // the system has visual themes; their change is hooked
    bool StripsShown = false;                    // the strips were last shown, not hidden
    std::int32_t LastWidth = 0, LastHeight = 0;  // the size the strips were last drawn for
    WindowHandle BottomStrip = 0, RightStrip = 0, LeftStrip = 0, TopStrip = 0;
    WindowHandle FormWindow = 0;  // the shadowed window
    WindowPos LastWindowPos;      // its last reported position
  };

  WindowHandle& StripWindow(ShadowStrip strip);
  void CheckShadowSupport();
  void CreateShadowWindows();
  void DestroyShadowWindows(const std::array<ShadowStrip, 4>& order);
  void DrawShadowStrip(ShadowStrip strip);
  void RefreshShadow();
  void ShowShadowWindows(bool show, bool force);
  void PlaceShadowWindows();
  // The hook's handler.
  void ShadowWndProc(WindowHandle window, const WindowMessage& message);

  ShadowSystem& system_;
  Fields f_;
  ShadowHooks hooks_;
};

}  // namespace qf
