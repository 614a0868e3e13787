// 神灭斩 (GodSlayingSlash): a big hit by the caster's Attack, and a stun.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Deals a hit by Attack through b.hit and stuns the foe. The stun is laid after AdjustDamage and
// before DealSkillHit, so the damage is adjusted without this cast's stun, but the foe already
// carries it when the hit is dealt.
void GodSlayingSlash(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::GodSlayingSlash);
  // Each level adds the caster's Attack once more: Attack 50 gives 450 with the first factor and
  // 600 with the last, before BaseDamage.
  b.hit.Damage =
      BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, ActiveSkill::GodSlayingSlash, {9, 10, 11, 12}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log({label, c, "不断搓手掌使得周围空气炙热无比，刹那间便向", t, "射出一道闪电，造成", d,
             "点巨额伤害，且击晕1回合。"});
      break;
    case 2:
      b.Log({label, c, "吃了几条朝天椒，火力四射，对着", t, "就是一道闪电，造成", d, "点巨额伤害，且击晕1回合。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "不断抠脚使得周围空气炙热无比，刹那间便向", t, "射出一道闪电，造成", d,
             "点巨额伤害，且击晕1回合。"});
      break;
  }
  PayInPlace(b, caster, kGodSlayingSlash.cost);
  StoreCooldown(b, caster, ActiveSkill::GodSlayingSlash, StoredCooldown(7));
  const Side target = Foe(caster);
  // Added, so a stun left from earlier is extended, not replaced.
  b[target].status[StunTurns] += 1 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, StunTurns, 1);
  DealSkillHit(b, caster);
}

bool GodSlayingSlashGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GodSlayingSlash, .cost = kGodSlayingSlash.cost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kGodSlayingSlash{
    .cost = 300, .handOverDelay = 2000, .Gate = GodSlayingSlashGate, .Cast = GodSlayingSlash};

}  // namespace qf::skills
