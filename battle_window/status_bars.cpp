/*
 * Fills the display list with one fighter's status icons and counts: each used status slot gets
 * its place for the side, then the picture goes through the stretched-picture cache and the count
 * through the text cache.
 */
#include "battle_window/status_bars.h"

#include <string>

#include "battle_window/cached_text.h"
#include "battle_window/stretched_pictures.h"

namespace qf {

void PlaceStatusIcons(DisplayList& list, int firstSlot, Side side, const StatusIconList& icons,
                      const std::array<QImage, kStatusSlots>& pictures, StretchedPictures& stretched,
                      CachedTexts& texts) {
  // Intended: always in "宋体", also where the rest of the display is in "楷体".
  const TextStyle number{"宋体", "黑色", 12, false, true};
  for (int slot = 0; slot < kStatusSlots; ++slot) {
    if (icons.Icons[slot].empty()) continue;
    const StatusSlotPlace place = StatusSlotAt(side, slot);
    // Fixed pairs, icon then number: from firstSlot 10, status slot 3 takes 16 and 17, whether or
    // not earlier ones are empty.
    const int iconSlot = firstSlot + 2 * slot;
    stretched.Place(list, iconSlot, pictures[slot],
                    QRectF(place.IconX, kStatusIconY, kStatusIconSize, kStatusIconSize));
    texts.Place(list, iconSlot + 1, std::to_string(icons.Counts[slot]), number,
                QRect(place.NumberX, kStatusNumberY, place.NumberWidth, kStatusNumberHeight));
  }
}

}  // namespace qf
