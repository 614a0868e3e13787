#include "actions/skills/skill_slots.h"

namespace qf {

const SkillBlock* Slot2Block(SkillId) { return nullptr; }

}  // namespace qf
