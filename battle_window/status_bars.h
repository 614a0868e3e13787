// DrawPlayerStatusIcons and DrawComputerStatusIcons (module 状态模块): a
// fighter's row of up to seven status icons, each with its counter below it.
#pragma once

#include <QString>

#include "battle_window/form/status_icons.h"

class QPainter;

namespace qf {

class CachedTextPainter;
class StretchedPictures;

// The side's row: each listed icon "<iconFolder>/<key>.png" stretched to 32 × 32,
// its count below it in "宋体". A missing icon leaves its number alone.
void DrawStatusIcons(QPainter& graphics, Side side, const StatusIconList& list, const QString& iconFolder,
                     StretchedPictures& pictures, CachedTextPainter& text);

}  // namespace qf
