// The raster engine's blends done pixel by pixel on the 32-bit back image, with
// its arithmetic, so that they give its pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

namespace qf {

// The image (its top-left pixel at `at`) drawn over `back` within `area`, as
// QPainter::drawImage draws it: opaque images copied, premultiplied ones blended
// source over. `area` lies within both `back` and the image.
void BlendImage(QImage& back, const QImage& image, QPoint at, QRect area);

// Coverage bytes (`stride` a row, the first at `at`) blended over `back` within
// `area` in an opaque colour, as the raster engine blends a glyph for a solid
// pen. `area` lies within both `back` and the coverage.
void BlendCoverage(QImage& back, const uchar* coverage, int stride, QPoint at, QRect area, QRgb colour);

}  // namespace qf
