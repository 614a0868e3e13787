// 死神镰刀 (DeathScythe): a hit by a share of the target's lost health, and 20
// Defence off for good, before the pipeline, so that this hit already meets it.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void DeathScythe(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::DeathScythe);
  Fighter& victim = b[Foe(caster)].fighter;
  b.hit.Damage = BaseDamage(Round((victim.HealthMax - victim.Health) *
                                  AtLevel<double>(b, caster, ActiveSkill::DeathScythe, {0.15, 0.20, 0.25, 0.30})));
  // Intended: 9 is stored, though the text shows 【5回合冷却】; the skill bar
  // shows 8 rounds after the cast.
  StoreCooldown(b, caster, ActiveSkill::DeathScythe, 9);
  victim.Defence -= 20;
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "向", t, "挥出一把阴森的死神镰刀，造成", d, "点伤害，并永久降低其防御力20点。"});
  } else {
    b.Log({label, c, "化身瘟疫法师，一把巨大的镰刀向", t, "斩去，造成", d, "点伤害，并永久降低其防御力20点。"});
  }
  PayInPlace(b, caster, kDeathScythe.cost);
  DealSkillHit(b, caster);
}

bool DeathScytheGate(const Battle& b) {
  return HealthAtMost(b, Side::Player, 0.5) &&
         CommonGate(b, {.id = ActiveSkill::DeathScythe, .cost = kDeathScythe.cost});
}

}  // namespace

const SkillBlock kDeathScythe{.cost = 400, .handOverDelay = 4000, .Gate = DeathScytheGate, .Cast = DeathScythe};

}  // namespace qf::skills
