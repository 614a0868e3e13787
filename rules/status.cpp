#include "rules/status.h"

#include "rules/battle.h"

namespace qf {

std::string_view StatusIconKey(StatusId id) {
  static constexpr std::array<std::string_view, kStatusCount> kKeys = {
      "YX", "CM",   "5",  "6",  "7",    "8",  "10",    "11",  "12", "14",   "15", "16", "17",   "19",
      "21", "24",   "25", "27", "27",   "28", "29",    "32",  "33", "CFH",  "MA", "CS", "JLZJ", "LWDP",
      "",   "HXHJ", "ZY", "ZD", "QHTT", "ZQ", "KZSZX", "LHZ", "34", "SJSD", "38", "39", "SXKW",
  };
  return kKeys[id];
}

void TickStatuses(Battle& b) {
  for (const StatusId id : kTickedStatuses) {
    for (const Side s : kSides) {
      Int16& counter = b[s].status[id];
      counter -= counter > 0 ? 1 : 0;
    }
  }
}

void CleanseDebuffs(FighterStatus& status) {
  for (const StatusId id : kCleansedStatuses) status[id] = 0;
}

void PurgeBuffs(FighterStatus& status) {
  for (const StatusId id : kPurgedStatuses) status[id] = 0;
}

}  // namespace qf
