#include "battle_window/form/skill_slots.h"

#include "rules/battle.h"
#include "rules/cooldowns.h"

namespace qf {

namespace {

constexpr SkillId kEnrage = 33;  // 激怒: a silenced player can still cast it

}  // namespace

SkillSlotView ViewSkillSlot(Battle& b, int slot) {
  const Combatant& player = b[Side::Player];
  const SkillId skill = player.fighter.Skill(slot);
  CheckPlayerSkillCooldown(b, skill);
  const bool silenced = player.status[SilenceTurns] > 0 && !(slot == 3 && skill == kEnrage);
  return {skill, b.lookup.SkillOnCooldown, b.lookup.SkillCooldownLeft, silenced};
}

}  // namespace qf
