#include "graphics/paint_png.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace qf {

// A file that cannot be read is not remembered, so that it is drawn once it is there.
QImage DecodedPicture(const QString& path) {
  static QHash<QString, QImage> pictures;
  const auto it = pictures.constFind(path);
  if (it != pictures.constEnd()) return *it;
  QImage image = QImageReader(path).read();
  if (image.isNull()) return image;
  image.setDevicePixelRatio(1.0);
  // Kept in the form that painting blends fastest; the pixels drawn are the same.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  pictures.insert(path, image);
  return image;
}

void PaintPng(const QString& path, QPainter& painter, int x, int y) {
  if (!painter.isActive()) return;
  const QImage picture = DecodedPicture(path);
  if (!picture.isNull()) painter.drawImage(QPoint(x, y), picture);
}

}  // namespace qf
