#include "actions/skills/skill_slots.h"

namespace qf {

const SkillBlock* Slot1Block(SkillId) { return nullptr; }

}  // namespace qf
