// 化学狂暴 (ChemicalRage): 30 Attack and a heal every round while the rage lasts.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void ChemicalRage(Battle& b, Side caster) {
  // The lines differ in one word: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定血量并提高30点攻击力，持续3回合。",
      "喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定的血量并提高30点攻击力，持续3回合。"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::ChemicalRage);
  b.Log({b.Name(caster), kLine[Index(caster)]});
  // A recast while the rage runs adds 30 more, and its expiry gives back all.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.ChemicalRageAttack, 30);
  c.status[ChemicalRageTurns] += 4;
  Multicast(b, caster, caster, ChemicalRageTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::ChemicalRage, StoredCooldown(6));
  SpendMana(b, caster, kChemicalRage.cost);
  c.effects.ChemicalRageActive = true;
}

bool ChemicalRageGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ChemicalRage, .cost = kChemicalRage.cost});
}

}  // namespace

const SkillBlock kChemicalRage{.cost = 300, .handOverDelay = 3000, .Gate = ChemicalRageGate, .Cast = ChemicalRage};

}  // namespace qf::skills
