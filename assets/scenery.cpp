/*
 * Each function paints one element of a landscape directly onto the given painter, in coordinates
 * where y grows downward. They replace the brush and switch the pen off without restoring either,
 * so a caller sets its own again before drawing on. Later strokes cover earlier ones, so scenes
 * call them from far to near.
 */
#include "assets/scenery.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <vector>

namespace qf::gen {

void Sky(QPainter& p, QRectF area, std::initializer_list<std::pair<double, QColor>> stops) {
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  for (const auto& [at, colour] : stops) g.setColorAt(at, colour);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(area);
}

void Ridge(QPainter& p, Rng& rng, double width, double baseY, double roughness, double bottom, const QColor& top,
           const QColor& foot) {
  // A power of two, so the halving step reaches every point: the first pass sets point 128 from
  // the two ends, the next sets 64 and 192, and the last the odd ones.
  constexpr int kSegments = 256;
  std::vector<double> h(kSegments + 1, 0.0);
  h[0] = rng.Signed() * roughness * 0.5;
  h[kSegments] = rng.Signed() * roughness * 0.5;
  double spread = roughness;
  for (int step = kSegments; step > 1; step /= 2) {
    for (int i = step / 2; i < kSegments; i += step) {
      h[i] = (h[i - step / 2] + h[i + step / 2]) / 2 + rng.Signed() * spread;
    }
    // Finer passes move points less: a roughness of 70 shrinks to 38.5, then 21.2, giving broad
    // peaks with small jags.
    spread *= 0.55;
  }
  QPainterPath path;
  path.moveTo(-2, bottom);
  for (int i = 0; i <= kSegments; ++i) path.lineTo(-2 + (width + 4) * i / kSegments, baseY + h[i]);
  path.lineTo(width + 2, bottom);
  path.closeSubpath();
  QLinearGradient g(0, baseY - roughness, 0, bottom);
  g.setColorAt(0, top);
  g.setColorAt(1, foot);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(path);
}

void Mist(QPainter& p, double width, double y, double height, const QColor& colour) {
  QLinearGradient g(0, y - height / 2, 0, y + height / 2);
  // The ends keep the hue and lose just the alpha; the given colour's own alpha is the strength at
  // y.
  g.setColorAt(0, WithAlpha(colour, 0));
  g.setColorAt(0.5, colour);
  g.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(0, y - height / 2, width, height));
}

void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour) {
  QRadialGradient g(centre, radius);
  g.setColorAt(0, colour);
  g.setColorAt(1, WithAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawEllipse(centre, radius, radius);
}

void Vignette(QPainter& p, QSizeF size, int strength) {
  // At 1007 by 560 the radius is 624, so the middle 343 pixels stay clear. A corner, 576 away,
  // gets about 83 % of the strength.
  QRadialGradient g(QPointF(size.width() / 2, size.height() / 2), size.width() * 0.62);
  g.setColorAt(0.55, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(0, 0, 0, strength));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(QRectF(QPointF(0, 0), size));
}

void Stars(QPainter& p, Rng& rng, QRectF area, int count) {
  p.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF c(rng.Range(area.left(), area.right()), rng.Range(area.top(), area.bottom()));
    // The product of two draws favours small stars over large ones.
    const double r = 0.4 + rng.Next() * rng.Next() * 1.4;
    p.setBrush(QColor(255, 250, 235, 90 + rng.Below(150)));
    p.drawEllipse(c, r, r);
  }
}

void Pine(QPainter& p, QPointF foot, double height, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(QRectF(foot.x() - height * 0.025, foot.y() - height * 0.3, height * 0.05, height * 0.3));
  for (int k = 0; k < 4; ++k) {
    // Four overlapping tiers, narrowing upward. A quadratic curve goes halfway to its control
    // point, so the tip of a tree of height 200 is 176 above the foot.
    const double y = foot.y() - height * (0.22 + 0.2 * k);
    const double w = height * (0.34 - 0.07 * k);
    QPainterPath tier;
    tier.moveTo(foot.x() - w, y + height * 0.08);
    tier.quadTo(foot.x(), y - height * 0.2, foot.x() + w, y + height * 0.08);
    tier.quadTo(foot.x(), y, foot.x() - w, y + height * 0.08);
    p.drawPath(tier);
  }
}

void Pagoda(QPainter& p, QPointF foot, double height, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  const int tiers = 5;
  // The spare sixth is for the spire: height 120 gives storeys of 20, a last roof ending at 100
  // and a spire from there to 120.
  const double tierH = height / (tiers + 1);
  for (int k = 0; k < tiers; ++k) {
    const double bodyW = height * (0.2 - 0.025 * k);
    const double y = foot.y() - tierH * k;
    p.drawRect(QRectF(foot.x() - bodyW / 2, y - tierH * 0.75, bodyW, tierH * 0.75));
    const double roofW = bodyW * 1.9;
    QPainterPath roof;
    roof.moveTo(foot.x() - roofW / 2, y - tierH * 0.62);
    roof.quadTo(foot.x() - roofW * 0.25, y - tierH * 0.78, foot.x() - bodyW * 0.45, y - tierH);
    roof.lineTo(foot.x() + bodyW * 0.45, y - tierH);
    roof.quadTo(foot.x() + roofW * 0.25, y - tierH * 0.78, foot.x() + roofW / 2, y - tierH * 0.62);
    roof.closeSubpath();
    p.drawPath(roof);
  }
  p.drawRect(QRectF(foot.x() - 1.2, foot.y() - height, 2.4, tierH));
}

}  // namespace qf::gen
