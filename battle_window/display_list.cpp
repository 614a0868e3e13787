/*
 * Finds where two display lists differ and repaints just those rectangles. ChangedRects walks both
 * lists once, slot by slot, so each must be in ascending slot order. Recompose clips the
 * rectangles to the back image, copies the base into them and blends the items over it in list
 * order, so later items lie on top.
 */
#include "battle_window/display_list.h"

#include <algorithm>
#include <cstring>

#include "battle_window/pixel_blend.h"

namespace qf {

namespace {

// QRect's intersection, inline: the recomposition asks for it per item and
// rectangle.
inline QRect Intersection(const QRect& a, const QRect& b) {
  // Without an overlap the result is empty: spans 0 to 9 and 20 to 29 give left 20 and right 9.
  return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
               QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
}

// Adds `r` to rectangles that do not overlap, merging it with every one it
// overlaps into the rectangle around them.
void Add(std::vector<QRect>& rects, QRect r) {
  // The rectangles must stay disjoint because Recompose blends an item once per rectangle; in a
  // shared area, translucent pixels would be blended twice.
  if (r.isEmpty()) return;
  for (auto it = rects.begin(); it != rects.end();) {
    if (Intersection(*it, r).isEmpty()) {
      ++it;
      continue;
    }
    r |= *it;
    rects.erase(it);
    it = rects.begin();  // the larger rectangle may overlap one passed over
  }
  rects.push_back(r);
}

void DrawGlyphs(QImage& back, const Placed& p, const QRect& area) {
  const GlyphRow& row = *p.glyphs;
  for (const GlyphRow::Glyph& g : row.glyphs) {
    const QRect rect = g.rect.translated(p.at);
    const QRect drawn = Intersection(rect, area);
    if (drawn.isEmpty()) continue;
    BlendCoverage(back, row.block->data() + g.offset, rect.width(), rect.topLeft(), drawn, p.colour);
  }
}

}  // namespace

void Place(DisplayList& list, int slot, QPoint at, const QImage& image) {
  if (!image.isNull()) list.push_back({slot, image.rect().translated(at), at, image, {}, 0});
}

std::vector<QRect> ChangedRects(const DisplayList& last, const DisplayList& next) {
  std::vector<QRect> changed;
  auto i = last.begin(), j = next.begin();
  while (i != last.end() || j != next.end()) {
    // The lowest slot not yet handled in either list. With slots 1, 3 before and 1, 2 now, the
    // second round takes 2, where the old range is empty and so counts as different.
    const int slot = i == last.end() ? j->slot : j == next.end() ? i->slot : std::min(i->slot, j->slot);
    auto iEnd = i, jEnd = j;
    while (iEnd != last.end() && iEnd->slot == slot) ++iEnd;
    while (jEnd != next.end() && jEnd->slot == slot) ++jEnd;
    if (!std::equal(i, iEnd, j, jEnd)) {
      // The old bounds are needed to erase what was there, the new ones to draw what comes.
      for (auto p = i; p != iEnd; ++p) Add(changed, p->bounds);
      for (auto p = j; p != jEnd; ++p) Add(changed, p->bounds);
    }
    i = iEnd;
    j = jEnd;
  }
  return changed;
}

void Recompose(QImage& back, const QImage& base, const DisplayList& list, const std::vector<QRect>& rects) {
  std::vector<QRect> inside;
  QRect around;
  for (const QRect& r : rects) {
    const QRect in = Intersection(r, back.rect());
    if (in.isEmpty()) continue;
    inside.push_back(in);
    around |= in;
  }
  if (inside.empty()) return;
  // The base, row by row: both are 32-bit images of the same size.
  const qsizetype backLine = back.bytesPerLine(), baseLine = base.bytesPerLine();
  uchar* const backBits = back.bits();
  const uchar* const baseBits = base.constBits();
  for (const QRect& r : inside) {
    const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
    const qsizetype column = qsizetype{r.left()} * 4;
    for (int y = r.top(); y <= r.bottom(); ++y) {
      std::memcpy(backBits + y * backLine + column, baseBits + y * baseLine + column, bytes);
    }
  }
  for (const Placed& p : list) {
    // One test against the surrounding rectangle spares distant items the test against each.
    if (Intersection(p.bounds, around).isEmpty()) continue;
    for (const QRect& r : inside) {
      const QRect area = Intersection(p.bounds, r);
      if (area.isEmpty()) continue;
      if (p.glyphs) {
        DrawGlyphs(back, p, area);
      } else {
        BlendImage(back, p.image, p.at, area);
      }
    }
  }
}

}  // namespace qf
