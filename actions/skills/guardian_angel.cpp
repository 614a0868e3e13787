// 守护天使 (GuardianAngel): the caster is immune to normal attacks and takes
// less skill damage.
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Puts the angel on the caster itself: the line is logged first, then the rounds, cooldown and
// mana change. The gate uses the same cost as the payment, so the two cannot drift apart.
void GuardianAngel(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::GuardianAngel);
  b.Log({b.Name(caster), "化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害",
         AtLevel<std::string_view>(b, caster, ActiveSkill::GuardianAngel, {"20%", "30%", "40%", "50%"}),
         "，持续3回合。"});
  // Adding keeps the rounds still running: with 1 left and no bonus, a recast makes 4.
  b[caster].status[GuardianAngelTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, GuardianAngelTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::GuardianAngel, StoredCooldown(7));
  SpendMana(b, caster, kGuardianAngel.cost);
}

bool GuardianAngelGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GuardianAngel, .cost = kGuardianAngel.cost});
}

}  // namespace

// External linkage comes from the extern declaration in skill_rows.h; without it this const would
// be local to the file.
const SkillBlock kGuardianAngel{.cost = 300, .handOverDelay = 2000, .Gate = GuardianAngelGate, .Cast = GuardianAngel};

}  // namespace qf::skills
