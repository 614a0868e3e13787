// PaintPng (module ModPaintPNG): a picture file drawn at its natural size.
#pragma once

#include <QString>

class QPainter;

namespace qf {

// Draws the picture file (PNG, JPEG or any format Qt reads) unscaled, at its
// pixel size whatever resolution the file records, with its top-left corner at
// (x, y). A missing or unreadable file, or a painter that is not painting, draws
// nothing. Decoded pictures are kept for the next call.
void PaintPng(const QString& path, QPainter& painter, int x, int y);

}  // namespace qf
