#include "actions/skills/skill_slots.h"

namespace qf {

const SkillBlock* Slot3Block(SkillId) { return nullptr; }

}  // namespace qf
