// 强攻 (Assault): a cleanse, then 50 Attack and 50 Defence and a heal every round.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void Assault(Battle& b, Side caster) {
  // The battle call: [player, computer]. Intended: the player's "吹响了的" is the game's text.
  static constexpr std::array<std::string_view, 2> kCall = {
      "吹响了的强攻的号角，清除部分负面状态，提升攻防50点并每回合回血，持续2回合。",
      "发出了强攻的号令，清除部分负面状态，攻防提升50点且每回合回血，持续2回合。"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::Assault);
  CleanseDebuffs(c.status);
  b.Log({b.Name(caster), kCall[Index(caster)]});
  // A recast while the assault runs adds 50 more of each, and its expiry gives back all.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.AssaultAttack, 50);
  ApplyTimedChange(c.fighter.Defence, c.effects.Applied.AssaultDefence, 50);
  c.status[AssaultTurns] += 3;
  c.effects.AssaultActive = true;
  Multicast(b, caster, caster, AssaultTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::Assault, StoredCooldown(5));
  SpendMana(b, caster, kAssault.cost);
}

bool AssaultGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::Assault, .cost = kAssault.cost, .reserve = 0.3});
}

}  // namespace

const SkillBlock kAssault{.cost = 200, .handOverDelay = 4000, .Gate = AssaultGate, .Cast = Assault};

}  // namespace qf::skills
