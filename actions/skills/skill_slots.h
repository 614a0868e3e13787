// The skill blocks of each slot's pool.
#pragma once

#include "actions/skill_blocks.h"

namespace qf {

// The block of a skill of the slot's pool, or nothing while it has none.
const SkillBlock* Slot1Block(SkillId id);  // 1–7, 24, 25, 28, 31, 34, 37
const SkillBlock* Slot2Block(SkillId id);  // 8–12, 14, 16, 23, 26, 29, 32, 35 (38 is a switch)
const SkillBlock* Slot3Block(SkillId id);  // 13, 15, 17–22, 27, 30, 33, 36, 39

}  // namespace qf
