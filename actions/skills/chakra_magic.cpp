// 查克拉魔法 (ChakraMagic): magic by Intelligence, and the next cast's cooldown 2 shorter.
#include <algorithm>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void ChakraMagic(Battle& b, Side caster) {
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::ChakraMagic);
  const long long cost = kChakraMagic.cost;
  // It guards against an Intelligence below 0 making the cost folded into the
  // gain a larger one.
  const long long gain =
      std::max(0LL, c.fighter.Intelligence * AtLevel<int>(b, caster, ActiveSkill::ChakraMagic, {5, 10, 15, 20}));
  if (gain >= cost) {
    RestoreMana(b, caster, gain - cost);
  } else {
    // A gain below the cost: the rest of the cost is paid, as the gain of
    // n − cost would; RestoreMana refuses negative amounts.
    SpendMana(b, caster, cost - gain);
  }
  b.Log({b.Name(caster), "的查克拉魔法为自己恢复了", Decimal(gain), "点魔法值并使得下个技能冷却时间减少2回合。"});
  // Intended: its own cooldown is never shortened, and a running chakra is
  // renewed, not used.
  c.cooldowns.Set(ActiveSkill::ChakraMagic, StoredCooldown(5));
  c.status[ChakraTurns] = 4;
}

bool ChakraMagicGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ChakraMagic, .cost = kChakraMagic.cost, .minLevel = 2});
}

}  // namespace

const SkillBlock kChakraMagic{.cost = 50, .handOverDelay = 3000, .Gate = ChakraMagicGate, .Cast = ChakraMagic};

}  // namespace qf::skills
