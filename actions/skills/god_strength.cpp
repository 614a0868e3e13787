// 神之力量 (GodStrength): more Attack for 3 rounds.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void GodStrength(Battle& b, Side caster) {
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::GodStrength);
  const int text = CastText(b, caster, 2, 0);
  const int bonus = AtLevel<int>(b, caster, ActiveSkill::GodStrength, {50, 60, 70, 80});
  // A recast while the status runs adds the bonus again, and its expiry gives
  // back all that was added.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.GodStrengthAttack, bonus);
  const std::string& name = b.Name(caster);
  const Decimal shown(bonus);
  switch (text) {
    case 1: b.Log({name, "和神灵签订了契约，使其攻击力提高", shown, "点，持续3回合。"}); break;
    case 2: b.Log({name, "化身斯温并开启了大招，使其攻击力提高", shown, "点，持续3回合。"}); break;
    default: b.Log({name, "得到了神之力量，全身变得通红，攻击力提高", shown, "点，持续3回合。"}); break;
  }
  c.status[GodStrengthTurns] += 4;
  Multicast(b, caster, caster, GodStrengthTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::GodStrength, StoredCooldown(6));
  c.effects.GodStrengthActive = true;
  SpendMana(b, caster, kGodStrength.cost);
}

bool GodStrengthGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GodStrength, .cost = kGodStrength.cost});
}

}  // namespace

const SkillBlock kGodStrength{.cost = 300, .handOverDelay = 3000, .Gate = GodStrengthGate, .Cast = GodStrength};

}  // namespace qf::skills
