// PaintPng (module ModPaintPNG): a picture file drawn at its natural size.
#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace qf {

// Draws the picture file (PNG, JPEG or any format Qt reads) unscaled, at its
// pixel size whatever resolution the file records, with its top-left corner at
// (x, y). A missing or unreadable file, or a painter that is not painting, draws
// nothing. Decoded pictures are kept for the next call.
void PaintPng(const QString& path, QPainter& painter, int x, int y);

// The picture file as decoded once and kept for the program's run (a shared
// copy); a null image when it cannot be read, which is tried again next time.
QImage DecodedPicture(const QString& path);

}  // namespace qf
