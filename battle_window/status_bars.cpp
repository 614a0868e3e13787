#include "battle_window/status_bars.h"

#include <string>

#include <QPainter>

#include "battle_window/cached_text.h"
#include "battle_window/stretched_pictures.h"
#include "graphics/paint_png.h"

namespace qf {

void DrawStatusIcons(QPainter& graphics, Side side, const StatusIconList& list, const QString& iconFolder,
                     StretchedPictures& pictures, CachedTextPainter& text) {
  for (int slot = 0; slot < kStatusSlots; ++slot) {
    const std::string_view key = list.Icons[slot];
    if (key.empty()) continue;
    const StatusSlotPlace place = StatusSlotAt(side, slot);
    const QImage icon = DecodedPicture(
        iconFolder + '/' + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())) + QStringLiteral(".png"));
    pictures.Draw(graphics, icon, QRectF(place.IconX, kStatusIconY, kStatusIconSize, kStatusIconSize));
    // Intended: always in "宋体", also where the rest of the display is in "楷体".
    text.DrawText(graphics, std::to_string(list.Counts[slot]), "宋体", "黑色", 12, false, true, place.NumberX,
                  kStatusNumberY, place.NumberWidth, kStatusNumberHeight);
  }
}

}  // namespace qf
