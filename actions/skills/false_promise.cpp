// 虚妄之诺 (FalsePromise): no hit can kill the caster and its heals count twice.
#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void FalsePromise(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::FalsePromise);
  b.Log({b.Name(caster), "念起了古老的咒语，任何伤害都不能置之死地，且恢复技能翻倍，持续3回合。"});
  // Intended: the bonus is taken although the status is the caster's own.
  b[caster].status[FalsePromiseTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, FalsePromiseTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::FalsePromise,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::FalsePromise, {7, 6, 5, 4})));
  SpendMana(b, caster, kFalsePromise.cost);
}

// With 洗礼 in slot 1 the computer promises early, to heal twice, and keeps
// the magic for that 洗礼; without it, only at the brink, enraged or not.
bool FalsePromiseGate(const Battle& b) {
  const bool withBaptism = b[Side::Computer].fighter.Skill(1) == ActiveSkill::Baptism &&
                           HealthAtMost(b, Side::Computer, 0.6) &&
                           CommonGate(b, {.id = ActiveSkill::FalsePromise, .cost = kFalsePromise.cost + kBaptism.cost});
  return withBaptism ||
         (HealthAtMost(b, Side::Computer, 0.1) &&
          CommonGate(b, {.id = ActiveSkill::FalsePromise, .cost = kFalsePromise.cost, .testsEnrage = false}));
}

}  // namespace

const SkillBlock kFalsePromise{.cost = 300, .handOverDelay = 2000, .Gate = FalsePromiseGate, .Cast = FalsePromise};

}  // namespace qf::skills
