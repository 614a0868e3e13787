// 阳炎冲击 (SunflameImpact): a hit by Intelligence and Attack that takes 1
// Agility from the target for good, whatever becomes of the hit.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void SunflameImpact(Battle& b, Side caster) {
  const Side target = Foe(caster);
  const Fighter& f = b[caster].fighter;
  CastSound(b, caster, ActiveSkill::SunflameImpact);
  b.hit.Damage = BaseDamage(f.Intelligence * AtLevel<int>(b, caster, ActiveSkill::SunflameImpact, {20, 30, 40, 50}) +
                            f.Attack * 2);
  b[target].fighter.Agility -= 1;
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log(
          {label, c, "化身祈求者并按下EEER，瞬间一道阳炎之光向", t, "射去，造成", d, "点伤害并永久降低其暴击率1点。"});
      break;
    case 2:
      b.Log({label, c, "拿着一个超级放大镜对着熟睡的", t, "照，造成", d, "点巨额伤害并永久降低其暴击率1点。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "使用了一招不知道从哪里学来的奇怪招式，一道阳炎之光击向", t, "，瞬间造成", d,
             "点巨额伤害且永久降低其暴击率1点。"});
      break;
  }
  StoreCooldown(b, caster, ActiveSkill::SunflameImpact, StoredCooldown(5));
  PayInPlace(b, caster, kSunflameImpact.cost);
  DealSkillHit(b, caster);
}

// The computer needs level 2 and casts it enraged too.
bool SunflameImpactGate(const Battle& b) {
  return CommonGate(
      b, {.id = ActiveSkill::SunflameImpact, .cost = kSunflameImpact.cost, .minLevel = 2, .testsEnrage = false});
}

}  // namespace

const SkillBlock kSunflameImpact{
    .cost = 250, .handOverDelay = 2000, .Gate = SunflameImpactGate, .Cast = SunflameImpact};

}  // namespace qf::skills
