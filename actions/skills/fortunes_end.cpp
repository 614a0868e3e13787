// 气运之末 (FortunesEnd): the target's buffs purged, then a hit by Strength that
// they no longer soften.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Purges first and hits second, in one cast: the foe's status loses its buffs before any damage is
// worked out, and b.hit then carries the hit from its base through AdjustDamage to DealSkillHit.
void FortunesEnd(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::FortunesEnd);
  // Only the target's status is passed, so the caster keeps its own buffs.
  PurgeBuffs(b[target].status);
  // Strength 30 with the third factor gives 30 * 30 = 900 before BaseDamage.
  b.hit.Damage =
      BaseDamage(b[caster].fighter.Strength * AtLevel<int>(b, caster, ActiveSkill::FortunesEnd, {10, 20, 30, 40}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "搓热掌心形成了一股激流，", t, "被冲的头昏脑胀，增益状态全部被清除且受到", d, "点伤害。"});
  } else {
    b.Log({label, c, "向", t, "射出一股蕴含荡涤之力的能量，清除敌方全部增益状态且造成", d, "点伤害。"});
  }
  StoreCooldown(b, caster, ActiveSkill::FortunesEnd, StoredCooldown(2));
  SpendMana(b, caster, kFortunesEnd.cost);
  DealSkillHit(b, caster);
}

bool FortunesEndGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::FortunesEnd, .cost = kFortunesEnd.cost, .minLevel = 3, .reserve = 0.3});
}

}  // namespace

const SkillBlock kFortunesEnd{.cost = 200, .handOverDelay = 3000, .Gate = FortunesEndGate, .Cast = FortunesEnd};

}  // namespace qf::skills
