/*
 * Combines the slot's skill with its cooldown and silence state.
 */
#include "battle_window/form/skill_slots.h"

#include "actions/player_action.h"
#include "rules/battle.h"
#include "rules/cooldowns.h"

namespace qf {

SkillSlotView ViewSkillSlot(Battle& b, int slot) {
  const Combatant& player = b[Side::Player];
  const SkillId skill = player.fighter.Skill(slot);
  // Must run before the return, which reads its answer from b.lookup.
  CheckPlayerSkillCooldown(b, skill);
  return {skill, b.lookup.SkillOnCooldown, b.lookup.SkillCooldownLeft, SlotSilenced(b, slot)};
}

}  // namespace qf
