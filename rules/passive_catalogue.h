// The 40 passives: what a player reads of each during a battle.
#pragma once

#include "rules/skill_ids.h"

namespace qf {

struct Battle;

// Leaves the passive's name in b.lookup.PassiveDetailName and its text (the
// description, then the tips heading and its lines) in PassiveDetailText. An id
// of no passive leaves both as they were.
void GetPassiveDetails(Battle& b, PassiveId id);

}  // namespace qf
