// 秘法鹰隼 (ArcaneFalcon): a hit by Intelligence, ready again soon.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Works out a hit from Intelligence, passes it through the shared b.hit and deals it last, once
// the log line, the cooldown and the payment are done. The cast serves both sides, while the gate
// below decides for the computer alone.
void ArcaneFalcon(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::ArcaneFalcon);
  // The flat 300 sits outside the level factor: Intelligence 20 with the second factor gives 20 *
  // 10 + 300 = 500 before BaseDamage.
  b.hit.Damage = BaseDamage(
      b[caster].fighter.Intelligence * AtLevel<int>(b, caster, ActiveSkill::ArcaneFalcon, {5, 10, 15, 20}) + 300);
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "释放出一群鹰隼，", t, "大骂这种CD短的技能却也无济于事，受到", d, "点伤害。"});
  } else {
    b.Log({label, c, "向", t, "放出几只嗷嗷叫要吃人的鹰隼，", t, "吓得腿软，受到", d, "点伤害。"});
  }
  StoreCooldown(b, caster, ActiveSkill::ArcaneFalcon, StoredCooldown(1));
  SpendMana(b, caster, kArcaneFalcon.cost);
  DealSkillHit(b, caster);
}

bool ArcaneFalconGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ArcaneFalcon, .cost = kArcaneFalcon.cost, .minLevel = 3, .reserve = 0.25});
}

}  // namespace

const SkillBlock kArcaneFalcon{.cost = 150, .handOverDelay = 2000, .Gate = ArcaneFalconGate, .Cast = ArcaneFalcon};

}  // namespace qf::skills
