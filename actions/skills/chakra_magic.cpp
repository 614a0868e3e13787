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
  // It guards against an Intelligence below 0 making the cost of 50 folded
  // into the gain a larger one.
  const long long gain =
      std::max(0LL, c.fighter.Intelligence * AtLevel<int>(b, caster, ActiveSkill::ChakraMagic, {5, 10, 15, 20}));
  if (gain >= 50) {
    RestoreMana(b, caster, gain - 50);
  } else {
    // A gain below the cost: the rest of the cost is paid, as the gain of
    // n − 50 would; RestoreMana refuses negative amounts.
    SpendMana(b, caster, 50 - gain);
  }
  b.Log({b.Name(caster), "的查克拉魔法为自己恢复了", Decimal(gain), "点魔法值并使得下个技能冷却时间减少2回合。"});
  // Intended: its own cooldown is never shortened, and a running chakra is
  // renewed, not used.
  c.cooldowns.Set(ActiveSkill::ChakraMagic, 6);
  c.status[ChakraTurns] = 4;
}

bool ChakraMagicGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ChakraMagic, .cost = 50, .minLevel = 2});
}

}  // namespace

const SkillBlock kChakraMagic{.cost = 50, .handOverDelay = 3000, .Gate = ChakraMagicGate, .Cast = ChakraMagic};

}  // namespace qf::skills
