#include "rules/cooldowns.h"

#include "rules/battle.h"

namespace qf {

void TickCooldowns(Battle& b) {
  // The locks as they stand before anything changes: a lock that the status
  // tick will end still holds this round start.
  const bool locked[2] = {b[Side::Player].status[TimeLockTurns] != 0, b[Side::Computer].status[TimeLockTurns] != 0};
  // Cell by cell, the player's before the computer's; the two tables are
  // apart, so each is counted down in one pass.
  for (const Side s : kSides) {
    if (locked[Index(s)]) continue;
    for (Int16& counter : b[s].cooldowns.Cooldown) counter.CountDown();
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
