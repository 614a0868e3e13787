#include "platform/qt/png_or_jpeg.h"

#include <unistd.h>

#include <memory>

#include <QFile>
#include <QImageReader>

#include "platform/core/regular_file.h"

namespace qf {

namespace {

// Room for the widest pixels Qt decodes into (eight bytes, 16 bits a channel)
// at the most pixels a picture may have.
constexpr int kAllocationLimitMiB = static_cast<int>(kMaxPicturePixels * 8 / (qint64{1024} * 1024));

// The file opened for reading when it is a regular file (RegularFile: a FIFO
// in a picture's place is never waited on).
std::unique_ptr<QFile> OpenRegularFile(const QString& path) {
  auto file = std::make_unique<QFile>(path);
  if (path.startsWith(QLatin1Char(':'))) {  // a Qt resource, built into the program
    return file->open(QIODevice::ReadOnly) ? std::move(file) : nullptr;
  }
  RegularFile regular(QFile::encodeName(path).toStdString());
  if (!regular.Problem().empty()) return nullptr;
  const int fd = regular.Release();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return nullptr;
  }
  return file;
}

// The reader's format for the file's first bytes; null for neither format.
const char* FormatOf(QIODevice& file) {
  const QByteArray head = file.peek(8);
  if (head.startsWith("\x89PNG\r\n\x1a\n")) return "png";
  if (head.startsWith("\xff\xd8\xff")) return "jpeg";
  return nullptr;
}

}  // namespace

QImage DecodePngOrJpeg(const QString& path, QSize box) {
  const std::unique_ptr<QFile> file = OpenRegularFile(path);
  if (!file) return {};
  const char* format = FormatOf(*file);
  if (!format) return {};
  // Only the format's own reader: no other plugin is asked.
  QImageReader reader(file.get(), format);
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(kAllocationLimitMiB);
  const QSize size = reader.size();
  if (!size.isValid() || qint64{size.width()} * size.height() > kMaxPicturePixels) return {};
  if (box.isValid() && (size.width() > box.width() || size.height() > box.height())) reader.setScaledSize(box);
  return reader.read();
}

}  // namespace qf
