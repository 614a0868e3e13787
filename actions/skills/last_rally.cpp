// 回光返照 (LastRally): damage dealt to the caster heals it instead.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Works on the caster alone: it only sets up the rounds in which damage turns into healing, and no
// hit is made here. The computer holds it back until its own health is low.
void LastRally(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::LastRally);
  const std::string& c = b.Name(caster);
  // The player draws 1 or 2, so the computer's 0 is what reaches the default.
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({c, "得到了长寿的秘诀，开启了回光返照模式，免疫所有伤害并恢复等值血量，持续2回合。"}); break;
    case 2: b.Log({c, "化身为亚巴顿并且开启了大招，免疫所有伤害并恢复等值血量，持续2回合。"}); break;
    default:  // the computer's own
      b.Log({c, "开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。"});
      break;
  }
  b[caster].status[LastRallyTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, LastRallyTurns, 2);
  // Levels 2 and 3 share a cooldown of 6.
  StoreCooldown(b, caster, ActiveSkill::LastRally,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::LastRally, {7, 6, 6, 5})));
  SpendMana(b, caster, kLastRally.cost);
}

bool LastRallyGate(const Battle& b) {
  // Exactly 60 % still passes: 300 of 500 does, 301 does not.
  return HealthAtMost(b, Side::Computer, 0.6) && CommonGate(b, {.id = ActiveSkill::LastRally, .cost = kLastRally.cost});
}

}  // namespace

const SkillBlock kLastRally{.cost = 300, .handOverDelay = 4000, .Gate = LastRallyGate, .Cast = LastRally};

}  // namespace qf::skills
