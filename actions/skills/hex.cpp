// 巫术 (Hex): the target becomes a frog for 2 rounds.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void Hex(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Hex);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log({c, "使用了黑魔法，将", t, "变成一只小青蛙，持续2回合。"});
  } else {
    b.Log({c, "拜师莱恩习得了巫术，将", t, "作为试验品并将其变成一只小青蛙，持续2回合。"});
  }
  b[target].status[HexTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, HexTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::Hex, StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::Hex, {6, 6, 5, 4})));
  SpendMana(b, caster, kHex.cost);
}

// The computer keeps 40 % of its magic and never hexes a frozen or stunned player.
bool HexGate(const Battle& b) {
  const Fighter& f = b[Side::Computer].fighter;
  const FighterStatus& player = b[Side::Player].status;
  return f.Magic >= Int(f.MagicMax * 0.4) && CommonGate(b, {.id = ActiveSkill::Hex, .cost = kHex.cost}) &&
         player[FrozenTurns] == 0 && player[StunTurns] == 0;
}

}  // namespace

const SkillBlock kHex{.cost = 250, .handOverDelay = 2000, .Gate = HexGate, .Cast = Hex};

}  // namespace qf::skills
