#include "graphics/paint_png.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace qf {

namespace {

// A file that cannot be read is not remembered, so that it is drawn once it is there.
const QImage* Picture(const QString& path) {
  static QHash<QString, QImage> pictures;
  const auto it = pictures.constFind(path);
  if (it != pictures.constEnd()) return &*it;
  QImage image = QImageReader(path).read();
  if (image.isNull()) return nullptr;
  image.setDevicePixelRatio(1.0);
  return &*pictures.insert(path, std::move(image));
}

}  // namespace

void PaintPng(const QString& path, QPainter& painter, int x, int y) {
  if (!painter.isActive()) return;
  if (const QImage* picture = Picture(path)) painter.drawImage(QPoint(x, y), *picture);
}

}  // namespace qf
