// Where each active skill's own work is found: its cost for the player's
// magic check, the computer's gate, and its steps for either caster.
#pragma once

#include "rules/fighter.h"
#include "rules/side.h"

namespace qf {

struct Battle;

struct SkillBlock {
  long long cost;                        // the player's magic check
  bool (*Gate)(const Battle& b);         // the computer's gate, every condition
  void (*Cast)(Battle& b, Side caster);  // the skill's steps, the computer's cast sound included
};

// The skill's block, or nothing for an id that has none: the player's action of
// such an id runs only the after-action steps, and no gate of the computer holds.
const SkillBlock* FindSkillBlock(SkillId id);

}  // namespace qf
