#include "actions/skills/skill_slots.h"

#include "actions/skills/slot2_blocks.h"
#include "rules/skill_catalogue.h"

namespace qf {

// 巫毒恢复术 (38) is a switch without a block: the player's click and the
// computer's turn set it.
const SkillBlock* Slot2Block(SkillId id) {
  using namespace ActiveSkill;
  switch (id) {
    case Hex: return &slot2::kHex;
    case ManaVoid: return &slot2::kManaVoid;
    case Laser: return &slot2::kLaser;
    case FrostEmbrace: return &slot2::kFrostEmbrace;
    case FalsePromise: return &slot2::kFalsePromise;
    case NatureAid: return &slot2::kNatureAid;
    case GodStrength: return &slot2::kGodStrength;
    case SunflameImpact: return &slot2::kSunflameImpact;
    case DarkPact: return &slot2::kDarkPact;
    case SavageRoar: return &slot2::kSavageRoar;
    case ChakraMagic: return &slot2::kChakraMagic;
    case ArcaneSerpent: return &slot2::kArcaneSerpent;
    default: return nullptr;
  }
}

}  // namespace qf
