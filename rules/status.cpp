#include "rules/status.h"

#include "rules/battle.h"

namespace qf {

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
