// The head-up display as a list of pictures placed over the window's framed
// picture, in painting order, and its recomposition over the kept back image:
// only where an item of the display differs from the last redraw's is the back
// image painted again, with every picture that lies there, in order.
#pragma once

#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>

namespace qf {

// The display: the battle window's client area.
inline constexpr int kDisplayWidth = 1007;
inline constexpr int kDisplayHeight = 560;
inline constexpr QRect kDisplayRect(0, 0, kDisplayWidth, kDisplayHeight);

// A picture placed on the display.
struct Placed {
  int slot;      // the item it belongs to: items are painted in the order of their slots
  QPoint at;     // where the image's top-left pixel lies on the display
  QImage image;  // premultiplied, or opaque
  QRect part;    // the part of the image that is drawn, in the image's pixels

  QRect Bounds() const { return part.translated(at); }
  // The same picture data drawn to the same place.
  bool operator==(const Placed& other) const {
    return slot == other.slot && at == other.at && part == other.part && image.cacheKey() == other.image.cacheKey();
  }
};

// Ordered by slot; an item may have several pictures, painted in their order.
using DisplayList = std::vector<Placed>;

// A picture placed whole at `at` in `slot`; nothing for a null image.
void Place(DisplayList& list, int slot, QPoint at, const QImage& image);

// Where `next` differs from `last`: the bounds of both versions of every item
// whose pictures are not the same.
QRegion ChangedRegion(const DisplayList& last, const DisplayList& next);

// Paints the region of `back` anew: `base` (of the same size and format), then
// every picture of `list` that lies in the region, clipped to it. Outside the
// region `back` is not touched.
void Recompose(QImage& back, const QImage& base, const DisplayList& list, const QRegion& region);

}  // namespace qf
