// The normal attack and the 39 active skills: the title and the description
// that the skill bar shows for each, the value of the player's level marked.
#pragma once

#include "rules/skill_ids.h"

namespace qf {

struct Battle;

// Leaves the skill's title in b.lookup.SkillDetailTitle and its description in
// SkillDetailText, with the value of the player's level of the skill's slot
// marked in each value list, then asks for a redraw.
void GetSkillDetails(Battle& b, SkillId id);

}  // namespace qf
