// 洗礼 (Baptism): a heal by a share of HealthMax and 3 Defence for good.
#include <string>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// The payment, the cooldown and the lasting 3 Defence.
void BaptismCost(Battle& b, Side caster) {
  StoreCooldown(b, caster, ActiveSkill::Baptism, StoredCooldown(3));
  b[caster].fighter.Defence += 3;
  PayInPlace(b, caster, kBaptism.cost);
}

void Baptism(Battle& b, Side caster) {
  Combatant& c = b[caster];
  // The player pays before the heal; the computer after the heal, its line and
  // its cast sound.
  const bool paysFirst = caster == Side::Player;
  if (paysFirst) BaptismCost(b, caster);
  const long long nominal =
      Int(c.fighter.HealthMax * AtLevel<double>(b, caster, ActiveSkill::Baptism, {0.05, 0.06, 0.07, 0.08}));
  Int32 amount = nominal;
  RestoreHealth(b, caster, amount);
  const bool promised = c.status[FalsePromiseTurns] >= 1;
  // Intended: the line shows the heal worked out again from HealthMax, so a
  // blocked or capped heal still shows it in full.
  const Decimal shown(promised ? 2 * nominal : nominal);
  const std::string_view deed = caster == Side::Computer && promised ? "打开了聚光灯伪装成圣光，为自己恢复了"
                                                                     : "召唤出了闪瞎眼的圣光，为自己恢复了";
  b.Log({b.Name(caster), deed, shown, "点气血，并永久提升防御力3点。"});
  if (!paysFirst) {
    CastSound(b, caster, ActiveSkill::Baptism);
    BaptismCost(b, caster);
  }
}

// The computer keeps 洗礼 for the rounds of its own 虚妄之诺 when it holds that
// skill, and then not while enraged; without it, enraged or not.
bool BaptismGate(const Battle& b) {
  const Combatant& c = b[Side::Computer];
  const Fighter& f = c.fighter;
  const bool holdsFalsePromise = f.Skill(2) == ActiveSkill::FalsePromise;
  return HealthAtMost(b, Side::Computer, 0.8) && (!holdsFalsePromise || c.status[EnrageTurns] == 0) &&
         f.Magic >= kBaptism.cost && c.cooldowns.Of(ActiveSkill::Baptism) == 0 && c.status[FrostCurseTurns] == 0 &&
         c.status[SilenceTurns] == 0 && !b.turn.ComputerActed &&
         SlotLevel(b, Side::Computer, ActiveSkill::Baptism) >= 1 &&
         (!holdsFalsePromise || c.status[FalsePromiseTurns] >= 1);
}

}  // namespace

const SkillBlock kBaptism{.cost = 300, .handOverDelay = 2000, .Gate = BaptismGate, .Cast = Baptism};

}  // namespace qf::skills
