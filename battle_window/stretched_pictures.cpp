#include "battle_window/stretched_pictures.h"

#include <QPainter>

namespace qf {

namespace {

// Stretched pictures kept, in bytes: a redraw's four bars and fourteen status
// icons take about a hundred kilobytes.
constexpr qsizetype kCacheBytes = qsizetype{512} * 1024;

}  // namespace

StretchedPictures::StretchedPictures() : cache_(kCacheBytes) {}

void StretchedPictures::Place(DisplayList& list, int slot, const QImage& picture, const QRectF& target) {
  if (picture.isNull() || target.isEmpty()) return;
  const qint64 pictureKey = picture.cacheKey();
  const qreal place[] = {target.x(), target.y(), target.width(), target.height()};
  QByteArray key(reinterpret_cast<const char*>(&pictureKey), sizeof pictureKey);
  key.append(reinterpret_cast<const char*>(place), sizeof place);

  if (const Stretched* kept = cache_.object(key)) {
    qf::Place(list, slot, kept->at, kept->image);
    return;
  }
  // Drawn at the same fraction of a pixel onto a clear picture of its own: the
  // same samples and edges, which then blend onto the display as they would have.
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
