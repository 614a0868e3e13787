// The head-up display as a list of pictures placed over the window's framed
// picture, in painting order, and its recomposition over the kept back image:
// only where an item of the display differs from the last redraw's is the back
// image painted again, with every picture that lies there, in order.
#pragma once

#include <memory>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

#include "battle_window/glyph_masks.h"

namespace qf {

// The display: the battle window's client area.
inline constexpr int kDisplayWidth = 1007;
inline constexpr int kDisplayHeight = 560;
inline constexpr QRect kDisplayRect(0, 0, kDisplayWidth, kDisplayHeight);

// A picture placed on the display: an image, or a row of glyphs in a colour.
struct Placed {
  int slot;      // the item it belongs to: items are painted in the order of their slots
  QRect bounds;  // the pixels it paints at most, on the display
  QPoint at;     // where the image's top-left pixel, or the glyphs' origin, lies
  QImage image;  // premultiplied, or opaque; null for glyphs
  std::shared_ptr<const GlyphRow> glyphs;
  QRgb colour = 0;  // of the glyphs, opaque

  // The same pixels drawn to the same place.
  bool operator==(const Placed& other) const {
    return slot == other.slot && bounds == other.bounds && at == other.at &&
           image.cacheKey() == other.image.cacheKey() && glyphs == other.glyphs && colour == other.colour;
  }
};

// Ordered by slot; an item may have several pictures, painted in their order.
using DisplayList = std::vector<Placed>;

// A picture placed whole at `at` in `slot`; nothing for a null image.
void Place(DisplayList& list, int slot, QPoint at, const QImage& image);

// Where `next` differs from `last`, as rectangles that do not overlap: they
// cover the bounds of both versions of every item whose pictures are not the
// same, and overlapping bounds are merged into the rectangle around them.
std::vector<QRect> ChangedRects(const DisplayList& last, const DisplayList& next);

// Paints the rectangles of `back` anew (they must not overlap): `base` (of the
// same size, 32-bit), then every picture of `list` that lies in them, clipped to
// them. Outside them `back` is not touched. The pixels are those of QPainter
// drawing each image, and of the text painter drawing each glyph, over the base.
void Recompose(QImage& back, const QImage& base, const DisplayList& list, const std::vector<QRect>& rects);

}  // namespace qf
