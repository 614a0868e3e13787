/*
 * Looks up the block of a slot-1 skill by its id, handing out the address of a namespace-scope
 * constant, so the caller owns nothing and must not free it.
 */
#include "actions/skills/skill_slots.h"

#include "actions/skills/slot1_blocks.h"
#include "rules/skill_catalogue.h"

namespace qf {

const SkillBlock* Slot1Block(SkillId id) {
  using namespace ActiveSkill;
  switch (id) {
    case Baptism: return &slot1::kBaptism;
    case LightningStrike: return &slot1::kLightningStrike;
    case Moonlight: return &slot1::kMoonlight;
    case DomainSilence: return &slot1::kDomainSilence;
    case DeepenDamage: return &slot1::kDeepenDamage;
    case ChemicalRage: return &slot1::kChemicalRage;
    case GhostShip: return &slot1::kGhostShip;
    case Ignite: return &slot1::kIgnite;
    case DarkShield: return &slot1::kDarkShield;
    case Assault: return &slot1::kAssault;
    case FortunesEnd: return &slot1::kFortunesEnd;
    case LiquidFire: return &slot1::kLiquidFire;
    case ArcaneFalcon: return &slot1::kArcaneFalcon;
    // Ids outside this pool, such as slot 2's Hex, end here, so test the result for null before
    // using it. A skill added to the pool without its own case would also come back as null.
    default: return nullptr;
  }
}

}  // namespace qf
