#include "battle_window/stretched_pictures.h"

#include <QPainter>

namespace qf {

namespace {

constexpr qsizetype kCacheBytes = qsizetype{4} * 1024 * 1024;

}  // namespace

StretchedPictures::StretchedPictures() : cache_(kCacheBytes) {}

void StretchedPictures::Draw(QPainter& painter, const QImage& picture, const QRectF& target) {
  if (picture.isNull() || target.isEmpty()) return;
  // What is kept lies in the device's pixels: a turned or scaled painter draws anew.
  if (!painter.transform().isIdentity()) {
    painter.drawImage(target, picture);
    return;
  }
  const qint64 pictureKey = picture.cacheKey();
  const qreal place[] = {target.x(), target.y(), target.width(), target.height()};
  const int hints = painter.renderHints();
  QByteArray key(reinterpret_cast<const char*>(&pictureKey), sizeof pictureKey);
  key.append(reinterpret_cast<const char*>(place), sizeof place);
  key.append(reinterpret_cast<const char*>(&hints), sizeof hints);

  if (const Stretched* kept = cache_.object(key)) {
    painter.drawImage(kept->at, kept->image);
    return;
  }
  // Drawn at the same fraction of a pixel onto a clear picture of its own: the
  // same samples and edges, which then blend onto the display as they would have.
  const QRect bounds = target.toAlignedRect();
  Stretched fresh{bounds.topLeft(), QImage(bounds.size(), QImage::Format_ARGB32_Premultiplied)};
  fresh.image.fill(Qt::transparent);
  {
    QPainter p(&fresh.image);
    // Stretched with bilinear sampling.
    p.setRenderHints(painter.renderHints() | QPainter::SmoothPixmapTransform);
    p.translate(-bounds.topLeft());
    p.drawImage(target, picture);
  }
  painter.drawImage(fresh.at, fresh.image);
  cache_.insert(key, new Stretched(fresh), fresh.image.sizeInBytes());
}

}  // namespace qf
