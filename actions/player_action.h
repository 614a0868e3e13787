// The player's move for the round, from the second click on a selected slot.
#pragma once

#include "rules/fighter.h"

namespace qf {

struct Battle;

// PerformSelectedAction: a frozen, stunned, time-locked or hexed player loses
// the turn, a feared one hits itself (激怒 in slot 3 offers a way out);
// otherwise silence, cooldown and level decide whether the slot's action runs.
void PerformSelectedAction(Battle& b);

// Whether the player's silence shuts skill slot 1 to 3: it shuts every slot
// but slot 3 holding 激怒, which is cast through silence.
bool SlotSilenced(const Battle& b, int slot);

// DoPlayerAction: the normal attack (or the charged punch) or the skill of this
// id, then the after-action steps.
void DoPlayerAction(Battle& b, SkillId id);

}  // namespace qf
