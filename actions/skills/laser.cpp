// 激光 (Laser): a hit by Attack and a blindness.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Builds a hit in b.hit, lets the pipeline adjust it, logs it, and deals it last. The blindness is
// added without asking what became of the hit.
void Laser(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Laser);
  // Rounded to a whole amount before the floor at 0: Attack 100 at level 2 gives 100 × 4.5 = 450.
  b.hit.Damage =
      BaseDamage(Round(b[caster].fighter.Attack * AtLevel<double>(b, caster, ActiveSkill::Laser, {4, 4.5, 5, 5.5})));
  AdjustDamage(b, caster);
  // Must follow AdjustDamage, since HitWords copies the damage as it stands; taken earlier, the
  // line would show the unadjusted amount.
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({label, c, "对", t, "射出一道动感光波，造成", d, "点伤害，并使其命中率降低25%，持续3回合。"}); break;
    case 2: b.Log({label, c, "对", t, "射出致盲激光，造成", d, "点伤害，并使其命中率降低25%，持续3回合。"}); break;
    default:  // the computer's own, naming only the caster
      b.Log({label, c, "化身奥特曼，在红灯闪动时终于射出具有毁灭性的光波，造成", d,
             "点伤害，并使其命中率降低25%，持续3回合。"});
      break;
  }
  b[target].status[BlindTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, BlindTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::Laser, StoredCooldown(5));
  // The cost is read from the row, which the gate reads too.
  PayInPlace(b, caster, kLaser.cost);
  DealSkillHit(b, caster);
}

bool LaserGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::Laser, .cost = kLaser.cost}); }

}  // namespace

const SkillBlock kLaser{.cost = 250, .handOverDelay = 2000, .Gate = LaserGate, .Cast = Laser};

}  // namespace qf::skills
