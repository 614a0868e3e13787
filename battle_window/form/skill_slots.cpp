/*
 * Gathers one slot's skill, cooldown and silence state for drawing; the cooldown check must run
 * first, because its answer is read back from b.lookup.
 */
#include "battle_window/form/skill_slots.h"

#include "rules/battle.h"
#include "rules/cooldowns.h"
#include "rules/skill_ids.h"

namespace qf {

SkillSlotView ViewSkillSlot(Battle& b, int slot) {
  const Combatant& player = b[Side::Player];
  const SkillId skill = player.fighter.Skill(slot);
  CheckPlayerSkillCooldown(b, skill);
  // 激怒: a silenced player can still cast it.
  const bool silenced = player.status[SilenceTurns] > 0 && !(slot == 3 && skill == ActiveSkill::Enrage);
  return {skill, b.lookup.SkillOnCooldown, b.lookup.SkillCooldownLeft, silenced};
}

}  // namespace qf
