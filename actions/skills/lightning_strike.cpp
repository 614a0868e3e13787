// 雷击 (LightningStrike): a hit by a share of the target's health.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Takes a share of the foe's current health, not of its maximum, so the same cast weakens as the
// target falls. The amount passes through b.hit from the first assignment to the final deal, and
// nothing lasting is laid on the target.
void LightningStrike(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::LightningStrike);
  StoreCooldown(b, caster, ActiveSkill::LightningStrike, StoredCooldown(3));
  // Health 1000 at level 3 gives 1000 × 0.07 = 70, before the adjustment.
  b.hit.Damage = Round(b[target].fighter.Health *
                       AtLevel<double>(b, caster, ActiveSkill::LightningStrike, {0.05, 0.06, 0.07, 0.08}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  // The computer passes 1 and so shares the player's first text; the default is the player's
  // third.
  switch (CastText(b, caster, 3, 1)) {
    case 1: b.Log({label, c, "召唤出了闪瞎眼的雷电，手指一挥，雷电便向", t, "袭去，造成", d, "点伤害。"}); break;
    case 2: b.Log({label, c, "穿上了宙斯至宝，瞬间千万道RMB之雷电向", t, "袭去，造成", d, "点伤害。"}); break;
    default: b.Log({label, c, "戴上了生电手套，手指一指，", t, "一惊，受到", d, "点伤害。"}); break;
  }
  PayInPlace(b, caster, kLightningStrike.cost);
  DealSkillHit(b, caster);
}

// The computer strikes while the player keeps 60 % of its health or more.
bool LightningStrikeGate(const Battle& b) {
  const Fighter& player = b[Side::Player].fighter;
  // At a HealthMax of 1000, 600 passes and 599 does not.
  return player.Health >= player.HealthMax * 0.6 &&
         CommonGate(b, {.id = ActiveSkill::LightningStrike, .cost = kLightningStrike.cost});
}

}  // namespace

const SkillBlock kLightningStrike{
    .cost = 250, .handOverDelay = 2000, .Gate = LightningStrikeGate, .Cast = LightningStrike};

}  // namespace qf::skills
