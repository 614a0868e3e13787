// 静态风暴 (StaticStorm): the storm hurts the target each round and deepens the
// damage it takes; the target is silenced as well.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void StaticStorm(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::StaticStorm);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(Foe(caster));
  if (caster == Side::Player) {
    b.Log({c, "召唤出杜鲁德大草原的夏日风暴，", t, "被吓得无法释放技能，每回合受到伤害且伤害加深10%。"});
  } else {
    b.Log({c, "默念咒语，一场风暴在", t, "周围形成，每回合造成伤害且伤害加深10%。"});
  }
  StoreCooldown(b, caster, ActiveSkill::StaticStorm, StoredCooldown(8));
  FighterStatus& target = b[Foe(caster)].status;
  target[StaticStormTurns] = 4;  // set, not added to
  target[SilenceTurns] += 3 + OpponentFirstBonus(b, caster);
  // The player pays through SpendMana, the computer in place.
  if (caster == Side::Player) {
    SpendMana(b, caster, kStaticStorm.cost);
  } else {
    PayInPlace(b, caster, kStaticStorm.cost);
  }
}

bool StaticStormGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::StaticStorm, .cost = kStaticStorm.cost, .minLevel = 3});
}

}  // namespace

const SkillBlock kStaticStorm{.cost = 350, .handOverDelay = 3000, .Gate = StaticStormGate, .Cast = StaticStorm};

}  // namespace qf::skills
