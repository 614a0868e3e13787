// 伤害加深 (DeepenDamage): the target takes more damage while its armour is corroded.
#include <string>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Lays a status instead of dealing a hit: nothing here touches b.hit, and the foe carries the
// result in ArmorCorrodeTurns. The level changes only the share named in the log, while the turns
// added, the cooldown and the price are the same at every level.
void DeepenDamage(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DeepenDamage);
  const int text = CastText(b, caster, 2, 1);
  // This string goes only into the log, so editing it leaves the status itself as it was.
  const std::string_view share =
      AtLevel<std::string_view>(b, caster, ActiveSkill::DeepenDamage, {"20%", "25%", "30%", "35%"});
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  if (text == 1) {
    b.Log({c, "向", t, "泼了一些强蚀硫酸，使其受到的伤害提高", share, "，持续2回合。"});
  } else {
    // Intended: the doubled "高" is the game's text.
    b.Log({c, "扒掉了", t, "的铠甲，使其受到的伤害提高高", share, "，持续2回合。"});
  }
  // Added, not set, so a recast extends a running status: 2 left becomes 5.
  b[target].status[ArmorCorrodeTurns] += 3;
  Multicast(b, caster, target, ArmorCorrodeTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::DeepenDamage, StoredCooldown(4));
  SpendMana(b, caster, kDeepenDamage.cost);
}

bool DeepenDamageGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DeepenDamage, .cost = kDeepenDamage.cost, .reserve = 0.3});
}

}  // namespace

const SkillBlock kDeepenDamage{.cost = 200, .handOverDelay = 2000, .Gate = DeepenDamageGate, .Cast = DeepenDamage};

}  // namespace qf::skills
