/*
 * Computes where a window's four shadow strips stand and what their pixels look like.
 * ShadowStripPicture takes each pixel's strength from StripAlpha and its colour from ShadowPixel.
 */
#include "graphics/core/shadow_geometry.h"

#include "platform/core/arith.h"

namespace qf {

ShadowRect StripRect(ShadowStrip strip, const WindowPos& p, std::int32_t d) {
  switch (strip) {
    // With a window at (100, 50) of 200 × 80 and d = 5, Right is {300, 45, 5, 90} and Bottom {95,
    // 130, 205, 5}: they meet at x = 300.
    case ShadowStrip::Right: return {p.x + p.cx, p.y - d, d, p.cy + 2 * d};
    case ShadowStrip::Bottom: return {p.x - d, p.y + p.cy, p.cx + d, d};
    case ShadowStrip::Left: return {p.x - d, p.y, d, p.cy};
    case ShadowStrip::Top: return {p.x - d, p.y - d, p.cx + d, d};
  }
  return {};
}

int StripAlpha(ShadowStrip strip, int w, int h, int c, int r) {
  switch (strip) {
    case ShadowStrip::Right: {
      int rowFactor = 255;
      // Fades the outer w rows at both ends: with w = 5, row 2 gets 2 * 255 / 5 = 102.
      if (r < w) {
        rowFactor = r * 255 / w;
      } else if (r >= h - w) {
        rowFactor = (h - r) * 255 / w;
      }
      return (w - c) * rowFactor / w;
    }
    case ShadowStrip::Left: return c * 255 / w;
    case ShadowStrip::Bottom:
    case ShadowStrip::Top: {
      const int columnFactor = c < h ? c * 255 / h : 255;
      // Row 0 is the lowest, so Bottom grows with r and Top shrinks.
      return (strip == ShadowStrip::Bottom ? r : h - r) * columnFactor / h;
    }
  }
  return 0;
}

std::uint32_t ShadowPixel(std::uint32_t color, int a) {
  const double f = a / 255.0;
  const auto scaled = [&](int shift) { return static_cast<std::uint32_t>(Round(((color >> shift) & 0xFF) * f)); };
  const std::uint32_t red = scaled(0), green = scaled(8), blue = scaled(16);
  return static_cast<std::uint32_t>(a) << 24 | red << 16 | green << 8 | blue;
}

StripPicture ShadowStripPicture(ShadowStrip strip, int w, int h, std::uint32_t color) {
  if (w <= 0 || h <= 0) return {};
  StripPicture picture{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  for (int r = 0; r < h; ++r) {
    // Row r = 0 lands in the last stored row.
    std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(h - 1 - r) * w;
    for (int c = 0; c < w; ++c) row[c] = ShadowPixel(color, StripAlpha(strip, w, h, c, r));
  }
  return picture;
}

}  // namespace qf
