// Reading a screen's pixels as a player sees them: the contrast of a text's
// colour against what lies under it (relative luminance, as the web's
// accessibility guidelines define it), and where a text put its ink.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include <QImage>
#include <QPoint>
#include <QRect>

namespace qf::test {

inline double RelativeLuminance(QRgb c) {
  const auto linear = [](int channel) {
    const double v = channel / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// 1 (none) to 21 (black on white).
inline double Contrast(QRgb a, QRgb b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lowest contrast of a text colour against any pixel of `under` in `area`.
inline double LowestContrast(QRgb text, const QImage& under, QRect area) {
  double lowest = 21;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) lowest = std::min(lowest, Contrast(text, under.pixel(x, y)));
  }
  return lowest;
}

// The pixels where a shot with a text differs from the same shot without it.
inline std::vector<QPoint> Ink(const QImage& with, const QImage& without) {
  std::vector<QPoint> ink;
  for (int y = 0; y < with.height(); ++y) {
    for (int x = 0; x < with.width(); ++x) {
      if (with.pixel(x, y) != without.pixel(x, y)) ink.emplace_back(x, y);
    }
  }
  return ink;
}

inline QRect BoundingBox(const std::vector<QPoint>& points) {
  QRect box;
  for (const QPoint p : points) box |= QRect(p, QSize(1, 1));
  return box;
}

}  // namespace qf::test
