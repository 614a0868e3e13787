// 液态火 (LiquidFire): a burn by the caster's Intelligence every round.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void LiquidFire(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::LiquidFire);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  Int16& burning = b[target].status[LiquidFireTurns];
  if (caster == Side::Player) {
    b.Log({c, "对着", t, "喷出了一股热浪使其着火，每回合造成基于智力值的伤害，持续4回合。"});
  } else {
    b.Log({c, "化身双头龙对着", t, "射出一股液态火，每回合造成基于智力值的伤害，持续4回合。"});
  }
  StoreCooldown(b, caster, ActiveSkill::LiquidFire, StoredCooldown(6));
  // Intended: the player's cast adds 5 rounds, the computer's sets them to 5.
  if (caster == Side::Player) {
    burning += 5;
  } else {
    burning = 5;
  }
  SpendMana(b, caster, kLiquidFire.cost);
}

bool LiquidFireGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::LiquidFire, .cost = kLiquidFire.cost, .minLevel = 3});
}

}  // namespace

const SkillBlock kLiquidFire{.cost = 50, .handOverDelay = 2000, .Gate = LiquidFireGate, .Cast = LiquidFire};

}  // namespace qf::skills
