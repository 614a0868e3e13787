// Reading the game's picture files, PNG and JPEG only: Qt reads a PNG with its
// own decoder only after loading every installed image-format plugin to ask
// it, and the game reads no other format.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace qf {

// The most pixels a picture may have: 5120 × 5120, 100 MiB decoded at four
// bytes a pixel, far over the largest box the game draws a picture in (its
// battle window, 1007 × 560). A larger picture is refused unread.
inline constexpr qint64 kMaxPicturePixels = qint64{5120} * 5120;

// The picture of the file at `path` (or of a Qt resource), PNG or JPEG as its
// first bytes say. A picture wider or higher than a valid `box` is decoded
// stretched to the box. A null image for a missing file, for anything but a
// regular file (a FIFO or a device is never waited for), for bytes that begin
// as neither format, for a picture of more than kMaxPicturePixels and for one
// that cannot be decoded. Qt is handed only the opened regular files that begin
// as one of the two formats, so that what cannot be read gives no lines of its
// own. Loads no image-format plugin but JPEG's.
QImage DecodePngOrJpeg(const QString& path, QSize box = QSize());

}  // namespace qf
