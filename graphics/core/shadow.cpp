/*
 * Keeps four strip windows around a form in step with it. Shadow hooks the form's messages and
 * creates the strips; from then on ShadowWndProc stores the reported position in the shared
 * fields, and PlaceShadowWindows redraws the strips whose length changed, moves them all and shows
 * or hides them. The property setters store their value and repaint through RefreshShadow, which
 * draws only while the form is visible. Support is checked at construction and again when the
 * display or theme changes.
 */
#include "graphics/core/shadow.h"

#include <array>

namespace qf {

namespace {

using Order = std::array<ShadowStrip, 4>;
constexpr ShadowStrip R = ShadowStrip::Right, B = ShadowStrip::Bottom, L = ShadowStrip::Left, T = ShadowStrip::Top;
constexpr Order kMakeOrder{R, B, L, T};         // made, moved and shown
constexpr Order kHideOrder{R, B, T, L};         // hidden, and destroyed with the object
constexpr Order kRefreshOrder{R, L, B, T};      // drawn by a refresh
constexpr Order kDisplayLossOrder{B, R, L, T};  // destroyed when the display loses the support

constexpr std::uint32_t kSystemColorBit = 0x80000000;

}  // namespace

aShadow::aShadow(ShadowSystem& system) : system_(system), hooks_(system) {
  CheckShadowSupport();
  f_.Depth = 7;
  f_.Transparency = 140;
}

// The hook goes first, so that no message reaches ShadowWndProc while the strips are being
// destroyed.
aShadow::~aShadow() {
  hooks_.sc_ReleaseAll();
  DestroyShadowWindows(kHideOrder);
}

// A system colour is resolved at once: 0x80000005 asks for system colour 5, and the result is what
// is stored, compared and returned by the getter.
void aShadow::Color(std::uint32_t value) {
  if (value & kSystemColorBit) value = system_.SystemColor(value & ~kSystemColorBit);
  if (value == f_.Color) return;
  f_.Color = value;
  RefreshShadow();
}

void aShadow::Depth(std::int32_t value) {
  if (value == f_.Depth) return;
  f_.Depth = value;
  RefreshShadow();
}

void aShadow::Transparency(std::uint8_t value) {
  if (value == f_.Transparency) return;
  f_.Transparency = value;
  RefreshShadow();
}

bool aShadow::Shadow(WindowHandle form) {
  if (f_.FormWindow != 0) {
    zReportError(system_, "Shadow", "Only a single form per cShadow instance is allowed");
    return false;
  }
  if (!f_.Supported) return false;
  f_.FormWindow = form;
  if (!hooks_.sc_Subclass(form, [this](WindowHandle w, const WindowMessage& m) { ShadowWndProc(w, m); })) {
    return false;
  }
  hooks_.sc_HookMsg(form, kWmWindowPosChanged);
  hooks_.sc_HookMsg(form, kWmSize);
  hooks_.sc_HookMsg(form, kWmDisplayChange);
  if (f_.ThemeAware) hooks_.sc_HookMsg(form, kWmThemeChanged);
  // The strips have no pictures yet. LastWidth and LastHeight are still 0, so the first placement
  // with a real size draws them.
  CreateShadowWindows();
  return true;
}

WindowHandle& aShadow::StripWindow(ShadowStrip strip) {
  switch (strip) {
    case ShadowStrip::Right: return f_.RightStrip;
    case ShadowStrip::Bottom: return f_.BottomStrip;
    case ShadowStrip::Left: return f_.LeftStrip;
    case ShadowStrip::Top: break;
  }
  return f_.TopStrip;
}

// Needs layered windows and at least 16 bits per pixel. ThemeAware is set before the depth is
// known and is not cleared here, so it can be true while Supported is false.
void aShadow::CheckShadowSupport() {
  f_.Supported = false;
  if (!system_.LayeredWindows()) return;
  f_.Supported = true;
  if (system_.HasThemes()) f_.ThemeAware = true;
  f_.Supported = system_.ScreenDepth() >= 16;
}

void aShadow::CreateShadowWindows() {
  for (const ShadowStrip s : kMakeOrder) StripWindow(s) = system_.CreateStrip(f_.FormWindow);
}

// Handles are zeroed as the strips go; the other methods skip a zero handle, and a second call
// destroys nothing twice.
void aShadow::DestroyShadowWindows(const std::array<ShadowStrip, 4>& order) {
  for (const ShadowStrip s : order) {
    if (StripWindow(s) != 0) system_.DestroyStrip(StripWindow(s));
    StripWindow(s) = 0;
  }
}

void aShadow::DrawShadowStrip(ShadowStrip strip) {
  const WindowHandle window = StripWindow(strip);
  if (window == 0) return;
  const ShadowRect place = StripRect(strip, f_.LastWindowPos, f_.Depth);
  system_.UpdateStrip(window, place, ShadowStripPicture(strip, place.width, place.height, f_.Color), f_.Transparency);
}

void aShadow::RefreshShadow() {
  if (!f_.Supported || !system_.IsWindowVisible(f_.FormWindow)) return;
  for (const ShadowStrip s : kRefreshOrder) DrawShadowStrip(s);
}

void aShadow::ShowShadowWindows(bool show, bool force) {
  if (!force && show == f_.StripsShown) return;
  f_.StripsShown = show;
  for (const ShadowStrip s : show ? kMakeOrder : kHideOrder) {
    if (StripWindow(s) != 0) system_.ShowStrip(StripWindow(s), show);
  }
}

void aShadow::PlaceShadowWindows() {
  const WindowPos& pos = f_.LastWindowPos;
  // Returns before the sizes are recorded, so a size that changed along with the hiding still
  // counts as new at the next placement.
  if (pos.flags & kSwpHideWindow) {
    ShowShadowWindows(false, false);
    return;
  }
  // The width sets the length of the bottom and top strips, the height that of the side ones.
  // Growing from 800 × 600 to 800 × 650 redraws only right and left; a plain move redraws none.
  if (pos.cx != f_.LastWidth) {
    f_.LastWidth = pos.cx;
    DrawShadowStrip(ShadowStrip::Bottom);
    DrawShadowStrip(ShadowStrip::Top);
  }
  if (pos.cy != f_.LastHeight) {
    f_.LastHeight = pos.cy;
    DrawShadowStrip(ShadowStrip::Right);
    DrawShadowStrip(ShadowStrip::Left);
  }
  for (const ShadowStrip s : kMakeOrder) {
    if (StripWindow(s) != 0) system_.MoveStrip(StripWindow(s), StripRect(s, pos, f_.Depth));
  }
  // Shown last, once the strips are drawn and in place, so they don't appear with an old picture
  // or position.
  if (pos.flags & kSwpShowWindow) ShowShadowWindows(true, false);
}

void aShadow::ShadowWndProc(WindowHandle window, const WindowMessage& message) {
  switch (message.message) {
    case kWmWindowPosChanged:
      // Without a position in the message, the last one stored is used again.
      if (message.pos) f_.LastWindowPos = *message.pos;
      PlaceShadowWindows();
      break;
    case kWmSize:
      if (message.wParam == kSizeRestored && system_.IsWindowVisible(window)) ShowShadowWindows(true, false);
      break;
    case kWmDisplayChange: {
      const bool wasSupported = f_.Supported;
      CheckShadowSupport();
      // Only a change of support matters: with layered windows available, going from 32 to 16 bits
      // does nothing, 32 to 8 destroys the strips and 8 to 32 makes new ones.
      if (wasSupported && !f_.Supported) {
        DestroyShadowWindows(kDisplayLossOrder);
      } else if (!wasSupported && f_.Supported) {
        CreateShadowWindows();
        // New strips have no pictures: the next placement draws them, even
        // when the window is hidden now and its size does not change.
        f_.LastWidth = 0;
        f_.LastHeight = 0;
        RefreshShadow();
        // Forced because StripsShown may still be true from the destroyed strips; without it the
        // call would return early and leave the new ones hidden.
        if (system_.IsWindowVisible(f_.FormWindow)) ShowShadowWindows(true, true);
      }
      break;
    }
    case kWmThemeChanged:
      CheckShadowSupport();
      RefreshShadow();
      break;
    default: break;
  }
}

}  // namespace qf
