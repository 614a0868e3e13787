// 冰晶爆轰 (IceCrystalBlast): the frost curse hurts the target each round and
// blocks its heals; flat rounds by the level, and the multicast's line first.
#include <string>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Lays the curse on the foe for a time set by the caster's slot level, with no bonus for who moves
// first. The counter, the multicast and the logged text each derive their rounds from that level,
// so a change to one must be carried to the others.
void IceCrystalBlast(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::IceCrystalBlast);
  const Side target = Foe(caster);
  const int level = SlotLevel(b, caster, ActiveSkill::IceCrystalBlast);
  // One more than the line names: level 1 adds 4 and logs 3回合, level 4 adds 7 and logs 6回合.
  b[target].status[FrostCurseTurns] += level + 3;
  Multicast(b, caster, target, FrostCurseTurns, level + 2);
  const std::string_view rounds =
      AtLevel<std::string_view>(b, caster, ActiveSkill::IceCrystalBlast, {"3回合", "4回合", "5回合", "6回合"});
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  if (caster == Side::Player) {
    b.Log({c, "向", t, "丢出一颗爆炸性的冰球，每回合造成随机伤害并阻止其恢复气血，持续", rounds, "。"});
  } else {
    b.Log({c, "向", t, "奋力丢出一颗爆炸球，每回合造成随机伤害并阻止敌方恢复气血，持续", rounds, "。"});
  }
  StoreCooldown(b, caster, ActiveSkill::IceCrystalBlast, StoredCooldown(8));
  SpendMana(b, caster, kIceCrystalBlast.cost);
}

bool IceCrystalBlastGate(const Battle& b) {
  // The computer waits for the player to be at 80 % health or less: of 1000, 800 passes and 801
  // does not.
  return HealthAtMost(b, Side::Player, 0.8) &&
         CommonGate(b, {.id = ActiveSkill::IceCrystalBlast, .cost = kIceCrystalBlast.cost, .minLevel = 3});
}

}  // namespace

const SkillBlock kIceCrystalBlast{
    .cost = 350, .handOverDelay = 4000, .Gate = IceCrystalBlastGate, .Cast = IceCrystalBlast};

}  // namespace qf::skills
