// 野蛮咆哮 (SavageRoar): the target is afraid and hits itself for 2 rounds.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Lays fear on the foe and makes no hit of its own; the self-inflicted blows belong to the rounds
// counted in FearTurns. Names are fetched up front for the log, then the rounds, cooldown and mana
// follow.
void SavageRoar(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::SavageRoar);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  // The player gets text 1 or 2; the computer's 0 falls to the default.
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({c, "开启河东狮吼模式，气势磅礴，吓得敌人自残自己，持续2回合。"}); break;
    case 2: b.Log({c, "掌握了迷心咒，诱使", t, "攻击自己，持续2回合。"}); break;
    default: b.Log({c, "化身为德鲁伊发出一声野蛮咆哮，将", t, "吓得丧失理智，开始自残，持续2回合。"}); break;
  }
  // With 1 round left and no bonus, a recast makes 3.
  b[target].status[FearTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, FearTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::SavageRoar,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::SavageRoar, {6, 5, 5, 4})));
  SpendMana(b, caster, kSavageRoar.cost);
}

bool SavageRoarGate(const Battle& b) {
  // No reserve or level is given, so the defaults hold: nothing kept back, and slot level 1
  // suffices.
  return CommonGate(b, {.id = ActiveSkill::SavageRoar, .cost = kSavageRoar.cost});
}

}  // namespace

const SkillBlock kSavageRoar{.cost = 250, .handOverDelay = 2000, .Gate = SavageRoarGate, .Cast = SavageRoar};

}  // namespace qf::skills
