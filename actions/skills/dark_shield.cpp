// 无光之盾 (DarkShield): a shield that absorbs hits and bursts when it breaks or ends.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void DarkShield(Battle& b, Side caster) {
  // What the caster calls up: [player, computer].
  static constexpr std::array<std::string_view, 2> kDeed = {"召唤黑暗能量给自己套上一个可以吸收",
                                                            "使用黑暗力量给自己套上一个可以吸收"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::DarkShield);
  c.status[DarkShieldTurns] += 3 + OpponentFirstBonus(b, caster);
  const int absorb = AtLevel<int>(b, caster, ActiveSkill::DarkShield, {1000, 1150, 1300, 1450});
  // Set, not added: what is left of an earlier shield is gone.
  c.effects.DarkShieldAbsorb = absorb;
  c.effects.DarkShieldActive = true;
  b.Log({b.Name(caster), kDeed[Index(caster)], Decimal(absorb), "点伤害的盾，持续3回合。"});
  Multicast(b, caster, caster, DarkShieldTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::DarkShield, StoredCooldown(5));
  SpendMana(b, caster, kDarkShield.cost);
}

bool DarkShieldGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DarkShield, .cost = kDarkShield.cost, .reserve = 0.3});
}

}  // namespace

const SkillBlock kDarkShield{.cost = 250, .handOverDelay = 2000, .Gate = DarkShieldGate, .Cast = DarkShield};

}  // namespace qf::skills
