// 死亡一指 (FingerOfDeath): a hit by the caster's Attack, and 10 Defence off for
// good, before the pipeline.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Deals a hit by Attack in a fixed order: the base goes into b.hit, the Defence cut follows,
// AdjustDamage works on the hit, and DealSkillHit comes last, after the log line and the payment.
void FingerOfDeath(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::FingerOfDeath);
  b.hit.Damage =
      BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, ActiveSkill::FingerOfDeath, {6, 7, 8, 9}));
  // The loss is not recorded in a status or in Applied, as a timed change would be, so no expiry
  // gives it back and casts add up: three take 30.
  b[Foe(caster)].fighter.Defence -= 10;
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log({label, c, "拜师恶魔巫师习得了死亡一指后，把", t, "当作试验品，瞬间造成", d,
             "点伤害并永久降低其防御力10点。"});
      break;
    case 2:
      b.Log({label, c, "决心洗刷落川之屈辱，对着", t, "一指，瞬间造成", d, "点巨额伤害并永久降低其防御力10点。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "去了一趟地狱并习得了死亡一指，回来时看见", t, "便对其一指，瞬间造成", d,
             "点巨额伤害且永久降低其防御力10点。"});
      break;
  }
  PayInPlace(b, caster, kFingerOfDeath.cost);
  StoreCooldown(b, caster, ActiveSkill::FingerOfDeath, StoredCooldown(7));
  DealSkillHit(b, caster);
}

bool FingerOfDeathGate(const Battle& b) {
  // PlayerGhostShipDown is asked only once the common conditions hold.
  return CommonGate(b, {.id = ActiveSkill::FingerOfDeath, .cost = kFingerOfDeath.cost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kFingerOfDeath{.cost = 250, .handOverDelay = 2000, .Gate = FingerOfDeathGate, .Cast = FingerOfDeath};

}  // namespace qf::skills
