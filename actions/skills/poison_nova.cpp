// 剧毒新星 (PoisonNova): a hit by a share of the target's health now, and poison.
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void PoisonNova(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::PoisonNova);
  const Side target = Foe(caster);
  b.hit.Damage = BaseDamage(
      Round(b[target].fighter.Health * AtLevel<double>(b, caster, ActiveSkill::PoisonNova, {0.03, 0.04, 0.05, 0.06})));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::PoisonNova, StoredCooldown(7));
  const std::string_view rate = AtLevel<std::string_view>(b, caster, ActiveSkill::PoisonNova, {"3%", "4%", "5%", "6%"});
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "释放出剧毒之环，", t, "不幸中招，受到", d, "点伤害，且每回合损失当前生命的", rate,
           "，持续3回合。"});
  } else {
    // Intended: the computer's line speaks of the health maximum, though the
    // poison takes its share of the current health on both sides.
    b.Log({label, c, "释放出剧毒之环，", t, "不幸中招，受到", d, "点伤害，且每回合损失", rate,
           "生命值上限的生命，持续3回合。"});
  }
  PayInPlace(b, caster, kPoisonNova.cost);
  b[target].status[PoisonTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, PoisonTurns, 3);
  DealSkillHit(b, caster);
}

bool PoisonNovaGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::PoisonNova, .cost = kPoisonNova.cost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kPoisonNova{.cost = 300, .handOverDelay = 2000, .Gate = PoisonNovaGate, .Cast = PoisonNova};

}  // namespace qf::skills
