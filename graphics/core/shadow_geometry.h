// The drop shadow's geometry and pictures: where its four strips stand around
// the window, and the fading alpha of each strip's pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace qf {

using WindowHandle = std::uintptr_t;  // 0: no window

// An RGB colour with red in the low byte, as the shadow's Color holds it.
constexpr std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return red | (green << 8) | (static_cast<std::uint32_t>(blue) << 16);
}

// The window-position record a window reports after it moved, changed size or
// was shown or hidden.
struct WindowPos {
  WindowHandle hwnd = 0;
  WindowHandle hwndInsertAfter = 0;
  std::int32_t x = 0, y = 0, cx = 0, cy = 0;
  std::uint32_t flags = 0;
};
inline constexpr std::uint32_t kSwpShowWindow = 0x40;  // SWP_SHOWWINDOW
inline constexpr std::uint32_t kSwpHideWindow = 0x80;  // SWP_HIDEWINDOW

// A rectangle in screen pixels.
struct ShadowRect {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const ShadowRect&, const ShadowRect&) = default;
};

enum class ShadowStrip { Right, Bottom, Left, Top };

// The strip's place around the window at `pos`, `depth` pixels thick. Together
// the four cover the frame without overlap: the right strip holds both right
// corners, the bottom and top strips the left ones.
ShadowRect StripRect(ShadowStrip strip, const WindowPos& pos, std::int32_t depth);

// The alpha (0..255) of column c (0 = left) and row r (0 = bottom) of a strip
// of w × h pixels: strongest next to the window, fading outwards and, along the
// right, bottom and top strips, towards their ends.
int StripAlpha(ShadowStrip strip, int w, int h, int c, int r);

// The premultiplied pixel of `color` at alpha a, as 0xAARRGGBB (in memory the
// bytes blue, green, red, alpha).
std::uint32_t ShadowPixel(std::uint32_t color, int a);

// A strip's picture, rows from the top; empty when w or h is not positive.
struct StripPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;  // premultiplied 0xAARRGGBB
  std::uint32_t At(int column, int rowFromTop) const {
    return pixels[static_cast<std::size_t>(rowFromTop) * width + column];
  }
};
StripPicture ShadowStripPicture(ShadowStrip strip, int w, int h, std::uint32_t color);

}  // namespace qf
