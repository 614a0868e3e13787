#include "actions/skill_blocks.h"

#include "actions/skills/skill_slots.h"
#include "rules/skill_choice.h"

namespace qf {

const SkillBlock* FindSkillBlock(SkillId id) {
  switch (SlotOfSkill(id)) {
    case 1: return Slot1Block(id);
    case 2: return Slot2Block(id);
    case 3: return Slot3Block(id);
    default: return nullptr;
  }
}

}  // namespace qf
