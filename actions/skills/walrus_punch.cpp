// 海象神拳！ (WalrusPunch): charges the caster's next normal attack, which
// becomes the charged punch.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void WalrusPunch(Battle& b, Side caster) {
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(Foe(caster));
  if (caster == Side::Player) {
    b.Log({c, "的拳头已经充能完毕！", t, "要小心了！"});
  } else {
    b.Log({c, "的拳头已经巨大化完成！", t, "吓得瘫坐在地。"});
  }
  StoreCooldown(b, caster, ActiveSkill::WalrusPunch, StoredCooldown(7));
  b[caster].status[WalrusPunchReady] += 1;
  // Intended: the cast is silent on both sides; the computer has no cast sound
  // and the player's action plays none.
  if (caster == Side::Player) b.hit.PlayerActionSoundOn = false;
  SpendMana(b, caster, kWalrusPunch.cost);
}

bool WalrusPunchGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::WalrusPunch, .cost = kWalrusPunch.cost}) && PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kWalrusPunch{.cost = 300, .handOverDelay = 2000, .Gate = WalrusPunchGate, .Cast = WalrusPunch};

}  // namespace qf::skills
