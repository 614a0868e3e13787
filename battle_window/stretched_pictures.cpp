#include "battle_window/stretched_pictures.h"

#include <algorithm>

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

void StretchedPictures::Clear() {
  cache_.clear();
  if (painter_.isActive()) painter_.end();
  scratch_ = QImage();
}

void StretchedPictures::Place(DisplayList& list, int slot, const QImage& picture, const QRectF& target) {
  if (picture.isNull() || target.isEmpty()) return;
  const Key key{picture.cacheKey(), target.x(), target.y(), target.width(), target.height()};
  if (const Stretched* kept = cache_.object(key)) {
    qf::Place(list, slot, kept->at, kept->image);
    return;
  }
  // Drawn at the same fraction of a pixel onto clear pixels, the target's
  // within the scratch picture and nothing clipped: the same samples and
  // edges, which then blend onto the display as they would have. (A clip
  // across the target would change the samples at the picture's ends.)
  const QRect bounds = target.toAlignedRect(), drawn(QPoint(0, 0), bounds.size());
  if (scratch_.width() < bounds.width() || scratch_.height() < bounds.height()) {
    if (painter_.isActive()) painter_.end();
    scratch_ = QImage(std::max(scratch_.width(), bounds.width()), std::max(scratch_.height(), bounds.height()),
                      QImage::Format_ARGB32_Premultiplied);
  }
  if (!painter_.isActive()) {
    painter_.begin(&scratch_);
    // As on the battle window's painter, stretched with bilinear sampling.
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  }
  painter_.resetTransform();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.fillRect(drawn, Qt::transparent);
  painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter_.translate(-bounds.topLeft());
  painter_.drawImage(target, picture);
  const Stretched fresh{bounds.topLeft(), scratch_.copy(drawn)};
  qf::Place(list, slot, fresh.at, fresh.image);
  cache_.insert(key, new Stretched(fresh), fresh.image.sizeInBytes());
}

}  // namespace qf
