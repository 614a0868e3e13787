// Each active skill's row: what the player's magic check asks, how long the
// computer waits after the player's cast, the computer's gate and the skill's
// steps for either caster. Every row is defined in its skill's own file under
// actions/skills/, beside its cast and its gate; the skill's texts are in the
// catalogue under the same id.
#pragma once

#include "rules/fighter.h"
#include "rules/side.h"

namespace qf {

struct Battle;

struct SkillBlock {
  long long cost;                        // the player's magic check
  int handOverDelay;                     // ms before the computer's turn after the player's action of the id
  bool (*Gate)(const Battle& b);         // the computer's gate, every condition
  void (*Cast)(Battle& b, Side caster);  // the skill's steps, the computer's cast sound included
};

// The skill's row, looked up by id, or nothing for an id without a cast (the
// normal attack, the switch 巫毒恢复术): the player's action of such an id runs
// only the after-action steps, and no gate of the computer holds.
const SkillBlock* FindSkillBlock(SkillId id);

}  // namespace qf
