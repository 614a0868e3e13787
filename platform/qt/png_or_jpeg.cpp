#include "platform/qt/png_or_jpeg.h"

#include <QImageReader>

namespace qf {

namespace {

// Only the format's own reader: no other plugin is asked.
QImage ReadAs(const QString& path, const char* format) {
  QImageReader reader(path, format);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QImage DecodePngOrJpeg(const QString& path) {
  const bool jpeg = path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
                    path.endsWith(QLatin1String(".jpeg"), Qt::CaseInsensitive);
  QImage picture = ReadAs(path, jpeg ? "jpeg" : "png");
  if (picture.isNull()) picture = ReadAs(path, jpeg ? "png" : "jpeg");
  return picture;
}

}  // namespace qf
