// 月光 (Moonlight): a hit by Attack and a stun, laid whatever became of the hit.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Carries the hit in b.hit through adjustment, logging and dealing, and lays the stun between the
// line and the deal. The stun therefore does not depend on the result of DealSkillHit.
void Moonlight(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Moonlight);
  // The factors are whole, so no rounding is needed: Attack 80 at level 3 gives 400. A negative
  // Attack ends as 0.
  b.hit.Damage = BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, ActiveSkill::Moonlight, {3, 4, 5, 6}));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::Moonlight, StoredCooldown(3));
  // Reads the adjusted damage; it has to stay below AdjustDamage.
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log({label, c, "得到月之女神的眷顾，咒语一念，一束月光便向", t, "袭去，造成", d, "点伤害，并击晕1回合。"});
      break;
    case 2:
      b.Log({label, c, "穿上了露娜不朽盾，瞬间月光化身金光，闪瞎了", t, "的眼睛，造成", d, "点伤害，并击晕1回合。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "拿出手电筒，咒语一念，手电筒的光变成月光向", t, "袭去，造成", d, "点伤害，并击晕1回合。"});
      break;
  }
  b[target].status[StunTurns] += 1 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, StunTurns, 1);
  PayInPlace(b, caster, kMoonlight.cost);
  DealSkillHit(b, caster);
}

bool MoonlightGate(const Battle& b) {
  // The reserve is a share of MagicMax: 0.4 of 1000 holds back 400.
  return CommonGate(b, {.id = ActiveSkill::Moonlight, .cost = kMoonlight.cost, .reserve = 0.4});
}

}  // namespace

const SkillBlock kMoonlight{.cost = 250, .handOverDelay = 2000, .Gate = MoonlightGate, .Cast = Moonlight};

}  // namespace qf::skills
