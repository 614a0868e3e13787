#include "battle_window/display_list.h"

#include <cstring>

#include <QPainter>

namespace qf {

void Place(DisplayList& list, int slot, QPoint at, const QImage& image) {
  if (!image.isNull()) list.push_back({slot, at, image, image.rect()});
}

QRegion ChangedRegion(const DisplayList& last, const DisplayList& next) {
  QRegion changed;
  auto i = last.begin(), j = next.begin();
  while (i != last.end() || j != next.end()) {
    const int slot = i == last.end() ? j->slot : j == next.end() ? i->slot : std::min(i->slot, j->slot);
    auto iEnd = i, jEnd = j;
    while (iEnd != last.end() && iEnd->slot == slot) ++iEnd;
    while (jEnd != next.end() && jEnd->slot == slot) ++jEnd;
    if (!std::equal(i, iEnd, j, jEnd)) {
      for (auto p = i; p != iEnd; ++p) changed += p->Bounds();
      for (auto p = j; p != jEnd; ++p) changed += p->Bounds();
    }
    i = iEnd;
    j = jEnd;
  }
  return changed;
}

void Recompose(QImage& back, const QImage& base, const DisplayList& list, const QRegion& region) {
  const QRegion inside = region & back.rect();
  if (inside.isEmpty()) return;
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
  QPainter painter(&back);
  for (const QRect& r : inside) {
    for (const Placed& p : list) {
      const QRect drawn = p.Bounds() & r;
      if (!drawn.isEmpty()) painter.drawImage(drawn.topLeft(), p.image, drawn.translated(-p.at));
    }
  }
}

}  // namespace qf
