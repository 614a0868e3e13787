#include "rules/cooldowns.h"

#include "rules/battle.h"

namespace qf {

void TickCooldowns(Battle& b) {
  // The locks as they stand before anything changes: a lock that the status
  // tick will end still holds this round start.
  const bool locked[2] = {b[Side::Player].status[TimeLockTurns] != 0,
                          b[Side::Computer].status[TimeLockTurns] != 0};
  for (std::size_t cell = 0; cell < 38; ++cell) {
    for (const Side s : kSides) {
      Int16& counter = b[s].cooldowns.Cooldown[cell];
      if (counter > 0 && !locked[Index(s)]) --counter;
    }
  }
}

void CheckPlayerSkillCooldown(Battle& b, SkillId id) {
  b.lookup.SkillOnCooldown = false;
  if (!CooldownTable::CellOf(id)) return;
  const Int16 left = b[Side::Player].cooldowns.Of(id);
  if (left <= 0) return;
  b.lookup.SkillOnCooldown = true;
  b.lookup.SkillCooldownLeft = left;
}

}  // namespace qf
