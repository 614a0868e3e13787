// GdipDrawImageRect for a display that is drawn again and again: a picture
// stretched to a rectangle is kept as drawn, and placed again while the same
// picture goes to the same rectangle (the bars between changes of health and
// magic, the status icons).
#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QRectF>

#include "battle_window/display_list.h"

namespace qf {

class StretchedPictures {
 public:
  StretchedPictures();

  // In `slot`, the picture as drawImage(target, picture) draws it with smooth
  // stretching on the battle window's painter: the same pixels. Nothing for a
  // null picture or an empty target.
  void Place(DisplayList& list, int slot, const QImage& picture, const QRectF& target);
  // Forgets every picture kept.
  void Clear();

 private:
  struct Key {
    qint64 picture;
    double x, y, width, height;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) noexcept;
  struct Stretched {
    QPoint at;
    QImage image;
  };
  QCache<Key, Stretched> cache_;
  // Where a picture is stretched, painted on from one picture to the next:
  // painting on a picture of its own each time cost more than the drawing.
  QImage scratch_;
  QPainter painter_;
};

}  // namespace qf
