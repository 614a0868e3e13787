// 引燃 (Ignite): the target's Agility cut for a while, and a burn every round.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void Ignite(Battle& b, Side caster) {
  const Side target = Foe(caster);
  Combatant& t = b[target];
  CastSound(b, caster, ActiveSkill::Ignite);
  // The bonus goes by the agilities before the cut.
  t.status[IgniteTurns] += 3 + OpponentFirstBonus(b, caster);
  const int cut = AtLevel<int>(b, caster, ActiveSkill::Ignite, {15, 20, 25, 30});
  // A recast while the ignite runs cuts again, and its expiry gives back all.
  ApplyTimedChange(t.fighter.Agility, t.effects.Applied.IgniteAgility, -cut);
  const Decimal amount(cut);
  const std::string& c = b.Name(caster);
  const std::string& n = b.Name(target);
  if (caster == Side::Player) {
    b.Log({c, "向", n, "丢出一瓶挥发性化学物质，暂时降低其敏捷值", amount, "点，且每回合造成伤害，持续3回合。"});
  } else {
    b.Log({c, "拿着火把点燃了", n, "的衣服，暂时降低其敏捷值", amount, "点，且每回合造成伤害，持续3回合。"});
  }
  Multicast(b, caster, target, IgniteTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::Ignite, StoredCooldown(6));
  t.effects.IgniteActive = true;
  SpendMana(b, caster, kIgnite.cost);
}

bool IgniteGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::Ignite, .cost = kIgnite.cost, .reserve = 0.3});
}

}  // namespace

const SkillBlock kIgnite{.cost = 250, .handOverDelay = 2000, .Gate = IgniteGate, .Cast = Ignite};

}  // namespace qf::skills
