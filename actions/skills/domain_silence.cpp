// 全领域静默 (DomainSilence): a silence.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Silences the foe without a hit: it logs one of three lines, lengthens SilenceTurns, then stores
// the cooldown and pays. The level has no say in the turns added here, only in how soon the skill
// is ready again.
void DomainSilence(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DomainSilence);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({c, "用胶带粘住了", t, "的嘴巴，使得", t, "无法念咒语，沉默3回合。"}); break;
    case 2: b.Log({c, "折断了", t, "的法杖，导致", t, "无法施放技能，沉默3回合。"}); break;
    default: b.Log({c, "抠掉了", t, "的技能键，使得", t, "无法施放技能，沉默3回合。"}); break;
  }
  // Added to what is left, so with 1 remaining and a bonus of 0 the count becomes 4.
  b[target].status[SilenceTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, SilenceTurns, 3);
  // Higher levels pick a smaller number, from 7 down to 4.
  StoreCooldown(b, caster, ActiveSkill::DomainSilence,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::DomainSilence, {7, 6, 5, 4})));
  SpendMana(b, caster, kDomainSilence.cost);
}

bool DomainSilenceGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DomainSilence, .cost = kDomainSilence.cost, .reserve = 0.5});
}

}  // namespace

const SkillBlock kDomainSilence{.cost = 300, .handOverDelay = 3000, .Gate = DomainSilenceGate, .Cast = DomainSilence};

}  // namespace qf::skills
