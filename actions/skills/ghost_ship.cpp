// 幽灵船 (GhostShip): a hit, and the caster takes less damage for a while.
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Deals a hit by Attack with a random part and adds to the caster's GhostShipTurns. The level does
// not enter the base damage; here it picks only the share named in the log.
void GhostShip(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::GhostShip);
  // Only the first term is random: Attack 60 gives a steady 4 * 60 + 200 = 440, and the draw comes
  // on top.
  b.hit.Damage = BaseDamage(Int(b.rng.Next() * 101) + 4 * b[caster].fighter.Attack + 200);
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::GhostShip, StoredCooldown(4));
  const std::string_view share =
      AtLevel<std::string_view>(b, caster, ActiveSkill::GhostShip, {"20%", "30%", "40%", "50%"});
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log({label, c, "驾驶着幽灵船撞向", t, "造成", d, "点伤害，并在2回合内降低受到的伤害", share, "。"});
  } else {
    b.Log({label, c, "指挥无人驾驶的幽灵船撞向", t, "造成", d, "点伤害，并在2回合内降低受到的伤害", share, "。"});
  }
  // Added to what is left: 1 remaining with a bonus of 0 becomes 3.
  b[caster].status[GhostShipTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, GhostShipTurns, 2);
  PayInPlace(b, caster, kGhostShip.cost);
  DealSkillHit(b, caster);
}

bool GhostShipGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GhostShip, .cost = kGhostShip.cost, .reserve = 0.3});
}

}  // namespace

const SkillBlock kGhostShip{.cost = 250, .handOverDelay = 4000, .Gate = GhostShipGate, .Cast = GhostShip};

}  // namespace qf::skills
