// Brushwork shared by the backgrounds, the help picture and the start picture.
#pragma once

#include <QColor>
#include <QPainter>

#include "assets/gen_kit.h"

namespace qf::gen {

void Sky(QPainter& p, QRectF area, std::initializer_list<std::pair<double, QColor>> stops);
// A mountain ridge from midpoint displacement, filled down to `bottom`.
void Ridge(QPainter& p, Rng& rng, double width, double baseY, double roughness, double bottom, const QColor& top,
           const QColor& foot);
// A horizontal band of mist centred on y.
void Mist(QPainter& p, double width, double y, double height, const QColor& colour);
void Glow(QPainter& p, QPointF centre, double radius, const QColor& colour);
void Vignette(QPainter& p, QSizeF size, int strength);
void Stars(QPainter& p, Rng& rng, QRectF area, int count);
void Pine(QPainter& p, QPointF foot, double height, const QColor& colour);
void Pagoda(QPainter& p, QPointF foot, double height, const QColor& colour);

}  // namespace qf::gen
