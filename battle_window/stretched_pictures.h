// GdipDrawImageRect for a display that is drawn again and again: a picture
// stretched to a rectangle is kept as drawn, and copied while the same picture
// goes to the same rectangle again (the bars between changes of health and
// magic, the status icons).
#pragma once

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QRectF>

class QPainter;

namespace qf {

class StretchedPictures {
 public:
  StretchedPictures();

  // painter.drawImage(target, picture) with smooth stretching, drawing the same pixels.
  void Draw(QPainter& painter, const QImage& picture, const QRectF& target);

 private:
  struct Stretched {
    QPoint at;
    QImage image;
  };
  QCache<QByteArray, Stretched> cache_;
};

}  // namespace qf
