#include "battle_window/form/status_icons.h"

namespace qf {

StatusIconList ListStatusIcons(const FighterStatus& status) {
  StatusIconList list;
  int used = 0;
  for (const StatusId id : kStatusIconChecks) {
    if (status[id] <= 0 || used == kStatusSlots) continue;
    list.Icons[used] = StatusIconKey(id);
    list.Counts[used] = status[id];
    list.Statuses[used] = id;
    ++used;
  }
  return list;
}

StatusSlotPlace StatusSlotAt(Side side, int slot) {
  // The player's row runs to the right from x 90, the computer's to the left from x 886.
  struct Row {
    int iconX, iconStep, numberX, numberStep;
  };
  static constexpr Row kRows[] = {{90, 37, 66, 25}, {886, -37, 597, -25}};
  const Row& row = kRows[Index(side)];
  const int numberX = row.numberX + row.numberStep * slot;
  // A width of x + 10 centres the number (on x + width / 2) under its icon.
  return {row.iconX + row.iconStep * slot, numberX, numberX + 10};
}

}  // namespace qf
