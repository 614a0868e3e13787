#include "battle_window/stretched_pictures.h"

#include <QPainter>

namespace qf {

namespace {

// Stretched pictures kept, in bytes: a redraw's four bars and fourteen status
// icons take about a hundred kilobytes.
constexpr qsizetype kCacheBytes = qsizetype{256} * 1024;

}  // namespace

size_t qHash(const StretchedPictures::Key& key, size_t seed) noexcept {
  return qHashMulti(seed, key.picture, key.x, key.y, key.width, key.height);
}

StretchedPictures::StretchedPictures() : cache_(kCacheBytes) {}

void StretchedPictures::Clear() { cache_.clear(); }

void StretchedPictures::Place(DisplayList& list, int slot, const QImage& picture, const QRectF& target) {
  if (picture.isNull() || target.isEmpty()) return;
  const Key key{picture.cacheKey(), target.x(), target.y(), target.width(), target.height()};
  if (const Stretched* kept = cache_.object(key)) {
    qf::Place(list, slot, kept->at, kept->image);
    return;
  }
  // Drawn at the same fraction of a pixel onto a clear picture of its own, of
  // just the target's pixels and with nothing clipped: the same samples and
  // edges, which then blend onto the display as they would have. (A clip or a
  // narrower picture would change the samples at the picture's ends.)
  const QRect bounds = target.toAlignedRect();
  Stretched fresh{bounds.topLeft(), QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied)};
  fresh.image.fill(Qt::transparent);
  {
    QPainter p(&fresh.image);
    // As on the battle window's painter, stretched with bilinear sampling.
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.translate(-bounds.topLeft());
    p.drawImage(target, picture);
  }
  qf::Place(list, slot, fresh.at, fresh.image);
  cache_.insert(key, new Stretched(fresh), fresh.image.sizeInBytes());
}

}  // namespace qf
