// PaintPng (module ModPaintPNG): a picture file drawn at its natural size, and
// the reading of the game's picture files behind it.
#pragma once

#include <functional>
#include <string_view>

#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

namespace qf {

// Draws the picture file (PNG or JPEG) unscaled, at its pixel size whatever
// resolution the file records, with its top-left corner at (x, y). A missing or
// unreadable file, or a painter that is not painting, draws nothing. Decoded
// pictures are kept for the next call.
void PaintPng(const QString& path, QPainter& painter, int x, int y);

// The picture file as decoded once and kept for the program's run (a shared
// copy); a null image when it cannot be read. A picture wider or higher than a
// valid `box` is kept stretched to the box, as decoded the first time.
QImage DecodedPicture(const QString& path, QSize box = QSize());
// The picture file read anew and not kept (a battle's background), stretched
// to a valid `box` when it is larger; a null image when it cannot be read.
QImage ReadPicture(const QString& path, QSize box = QSize());

// Both read only what DecodePngOrJpeg reads: a regular file of a PNG or a JPEG
// of at most kMaxPicturePixels. They remember a file that cannot be read,
// missing or not, and do not read it again until its size or modification time
// changes. A file that is there (a FIFO and a folder too) but cannot be read is
// reported once, as one line naming it, to the system event log or where
// SetPictureReport sends it (empty: the event log).
void SetPictureReport(std::function<void(std::string_view line)> report);

}  // namespace qf
