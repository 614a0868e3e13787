// 超声冲击波 (UltrasonicShockwave): a big hit by the caster's Attack.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// The hit is built up in the shared b.hit.Damage and goes through AdjustDamage; logging, payment
// and cooldown all come before DealSkillHit.
void UltrasonicShockwave(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::UltrasonicShockwave);
  // An Attack of 100 gives 800 with the first factor and 1100 with the last, before BaseDamage.
  b.hit.Damage =
      BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, ActiveSkill::UltrasonicShockwave, {8, 9, 10, 11}));
  AdjustDamage(b, caster);
  // Fetched after AdjustDamage because d is printed as the damage dealt.
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "向", t, "吼叫出一道超声波，让人叹为观止，且造成", d, "点巨额伤害。"});
  } else {
    b.Log({label, c, "用现代设备向", t, "释放出一道超强声波，造成", d, "点巨额伤害。"});
  }
  PayInPlace(b, caster, kUltrasonicShockwave.cost);
  StoreCooldown(b, caster, ActiveSkill::UltrasonicShockwave, StoredCooldown(6));
  DealSkillHit(b, caster);
}

// The ghost ship test is reached only once CommonGate has passed.
bool UltrasonicShockwaveGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::UltrasonicShockwave, .cost = kUltrasonicShockwave.cost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

}  // namespace

// The gate and the payment both read .cost from this row, so a change here moves both together.
const SkillBlock kUltrasonicShockwave{
    .cost = 250, .handOverDelay = 3000, .Gate = UltrasonicShockwaveGate, .Cast = UltrasonicShockwave};

}  // namespace qf::skills
