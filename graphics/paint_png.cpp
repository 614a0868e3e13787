#include "graphics/paint_png.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QPainter>

#include "platform/core/event_log.h"
#include "platform/qt/png_or_jpeg.h"

namespace qf {

namespace {

// What a file was when it could not be read.
struct FileStamp {
  bool exists = false;
  qint64 size = -1;
  QDateTime modified;
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return {};
  return {true, info.size(), info.lastModified()};
}

std::function<void(std::string_view)>& Report() {
  static std::function<void(std::string_view)> report;
  return report;
}

// The files that could not be read, as they were then.
QHash<QString, FileStamp>& Failures() {
  static QHash<QString, FileStamp> failures;
  return failures;
}

// Guards against reading a broken file again at every redraw: a failure is
// remembered until the file changes, and reported once.
QImage Read(const QString& path, QSize box) {
  QHash<QString, FileStamp>& failures = Failures();
  const auto failed = failures.constFind(path);
  if (failed != failures.constEnd()) {
    if (StampOf(path) == *failed) return {};
    failures.erase(failed);
  }
  QImage image = DecodePngOrJpeg(path, box);
  if (!image.isNull()) {
    image.setDevicePixelRatio(1.0);
    return image;
  }
  const FileStamp stamp = StampOf(path);
  failures.insert(path, stamp);
  if (stamp.exists) {
    const std::string line = "Cannot read the picture " + path.toStdString();
    if (Report()) {
      Report()(line);
    } else {
      LogSystemEvent(line);
    }
  }
  return image;
}

}  // namespace

QImage DecodedPicture(const QString& path, QSize box) {
  static QHash<QString, QImage> pictures;
  const auto it = pictures.constFind(path);
  if (it != pictures.constEnd()) return *it;
  QImage image = Read(path, box);
  if (image.isNull()) return image;
  // Kept in the form that painting blends fastest; the pixels drawn are the same.
  if (image.hasAlphaChannel()) image.convertTo(QImage::Format_ARGB32_Premultiplied);
  pictures.insert(path, image);
  return image;
}

QImage ReadPicture(const QString& path, QSize box) { return Read(path, box); }

void SetPictureReport(std::function<void(std::string_view line)> report) { Report() = std::move(report); }

void PaintPng(const QString& path, QPainter& painter, int x, int y) {
  if (!painter.isActive()) return;
  const QImage picture = DecodedPicture(path);
  if (!picture.isNull()) painter.drawImage(QPoint(x, y), picture);
}

}  // namespace qf
