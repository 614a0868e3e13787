// The status icon rows under the bars (DrawPlayerStatusIcons and
// DrawComputerStatusIcons): which statuses a fighter shows, in which slots, and
// where the slots lie.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/arith.h"
#include "rules/side.h"
#include "rules/status.h"

namespace qf {

inline constexpr int kStatusSlots = 7;

// StatusIconList: slots are filled from 0 upwards, so the used ones come first.
struct StatusIconList {
  std::array<std::string_view, kStatusSlots> Icons{};  // the icon key of slot k; empty = free
  std::array<Int16, kStatusSlots> Counts{};            // the counter's value shown under slot k
  std::array<StatusId, kStatusSlots> Statuses{};       // the status shown in slot k
};

// The checks of the icon rows: every status with an icon, ordered by
// kStatusRows' iconOrder column.
inline constexpr auto kStatusIconChecks = [] {
  constexpr auto kCount = static_cast<std::size_t>(
      std::count_if(kStatusRows.begin(), kStatusRows.end(), [](const StatusRow& r) { return r.iconOrder > 0; }));
  std::array<StatusId, kCount> checks{};
  for (const StatusRow& r : kStatusRows) {
    if (r.iconOrder > 0) checks.at(r.iconOrder - 1) = r.id;  // an order past the count stops the compile here
  }
  return checks;
}();
static_assert(
    [] {
      for (const StatusRow& r : kStatusRows) {
        if (r.iconKey.empty() != (r.iconOrder == 0)) return false;
        if (r.iconOrder > 0 && kStatusIconChecks[r.iconOrder - 1] != r.id) return false;
      }
      return true;
    }(),
    "every status with an icon key, and no other, must have a place of its own in the icon order");

// Every counter above 0, in check order, into the first free slot; a status
// that finds all seven slots taken is not shown.
StatusIconList ListStatusIcons(const FighterStatus& status);

// Where slot k of a side's row lies: the 32 × 32 icon at (IconX, 80), its number
// centred in the rectangle (NumberX, 112, NumberWidth, 30).
struct StatusSlotPlace {
  int IconX, NumberX, NumberWidth;
};
inline constexpr int kStatusIconY = 80, kStatusIconSize = 32;
inline constexpr int kStatusNumberY = 112, kStatusNumberHeight = 30;

StatusSlotPlace StatusSlotAt(Side side, int slot);

}  // namespace qf
