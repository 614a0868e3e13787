// DrawPlayerStatusIcons and DrawComputerStatusIcons (module 状态模块): a
// fighter's row of up to seven status icons, each with its counter below it.
#pragma once

#include <array>

#include <QImage>

#include "battle_window/display_list.h"
#include "battle_window/form/status_icons.h"

namespace qf {

class CachedTexts;
class StretchedPictures;

// The side's row from `firstSlot` on, two slots per status slot: each listed
// icon, `pictures` in the order of the list, stretched to 32 × 32, then its
// count below it in "宋体". A missing picture leaves its number alone.
void PlaceStatusIcons(DisplayList& list, int firstSlot, Side side, const StatusIconList& icons,
                      const std::array<QImage, kStatusSlots>& pictures, StretchedPictures& stretched,
                      CachedTexts& texts);

}  // namespace qf
