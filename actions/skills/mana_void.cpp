// 法力虚空 (ManaVoid): a hit by the magic that the target is missing.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Turns the target's spent magic into damage, so a target at full magic gives a base of 0. The
// amount is fixed and adjusted before the line is written, and the caster pays just before the hit
// is dealt.
void ManaVoid(Battle& b, Side caster) {
  const Side target = Foe(caster);
  const Fighter& victim = b[target].fighter;
  CastSound(b, caster, ActiveSkill::ManaVoid);
  // With MagicMax 500, Magic 200 and level 2 the base is 300 × 1.2 = 360.
  b.hit.Damage =
      Round((victim.MagicMax - victim.Magic) * AtLevel<double>(b, caster, ActiveSkill::ManaVoid, {1.1, 1.2, 1.3, 1.4}));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::ManaVoid, StoredCooldown(5));
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log(
        {label, c, "觉得既然", t, "如此喜欢使用魔法，那就让他付出代价！", c, "轻吟咒语，瞬间对敌造成", d, "点伤害。"});
  } else {
    b.Log({label, c, "是如此痛恨敌人使用魔法，", t, "使用过的魔法，就是他要扣掉的生命值！", c, "轻吟咒语，瞬间对敌造成",
           d, "点伤害。"});
  }
  PayInPlace(b, caster, kManaVoid.cost);
  DealSkillHit(b, caster);
}

// The computer waits until the player has spent 60 % of its magic.
bool ManaVoidGate(const Battle& b) {
  const Fighter& player = b[Side::Player].fighter;
  // Int drops the fraction, so the bar can lie just under 60 %: of 333 magic, 199 missing is
  // enough.
  return player.MagicMax - player.Magic >= Int(player.MagicMax * 0.6) &&
         CommonGate(b, {.id = ActiveSkill::ManaVoid, .cost = kManaVoid.cost});
}

}  // namespace

const SkillBlock kManaVoid{.cost = 350, .handOverDelay = 2000, .Gate = ManaVoidGate, .Cast = ManaVoid};

}  // namespace qf::skills
