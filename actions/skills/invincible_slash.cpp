// 无敌斩（物理伤害） (InvincibleSlash): starts the caster's nine-hit combo
// (actions/nine_hit_combo.h), whose hits log themselves.
#include "actions/cast_frame.h"
#include "actions/nine_hit_combo.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void InvincibleSlash(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::InvincibleSlash);
  StartCombo(b, caster);
  StoreCooldown(b, caster, ActiveSkill::InvincibleSlash, StoredCooldown(7));
  SpendMana(b, caster, kInvincibleSlash.cost);
}

// A guardian angel or the frost would make every hit 0.
bool InvincibleSlashGate(const Battle& b) {
  const FighterStatus& p = b[Side::Player].status;
  return CommonGate(b, {.id = ActiveSkill::InvincibleSlash, .cost = kInvincibleSlash.cost, .minLevel = 3}) &&
         p[GuardianAngelTurns] == 0 && p[FrozenTurns] == 0 && PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kInvincibleSlash{
    .cost = 300, .handOverDelay = 5000, .Gate = InvincibleSlashGate, .Cast = InvincibleSlash};

}  // namespace qf::skills
