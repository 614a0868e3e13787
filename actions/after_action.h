// What follows every action: the passives that react to it, its sound, the
// acted flag, a redraw and the hand-over to the other fighter or the round end.
#pragma once

#include "actions/normal_attack.h"
#include "rules/fighter.h"
#include "rules/side.h"

namespace qf {

struct Battle;

// The delay before the computer's turn after the player's action of this id:
// its skill row's, or 2000 ms for an id without one.
int PlayerHandOverDelay(SkillId id);

// The player's tail after the action of this id ("0" for the normal attack and
// the charged punch). A failed cast plays no sound.
void PlayerAfterAction(Battle& b, SkillId id, AttackCharges used, bool castFailed);

// The computer's tail, spread over its turn:
// after the skill chains, when it cast or punched;
void ComputerPostSkillPassives(Battle& b);
// at the start of its normal attack (its time lock and the attack's sound);
void ComputerAttackStart(Battle& b);
// and at the end of every turn that acted: the passives and the hand-back.
void ComputerAfterAction(Battle& b);

}  // namespace qf
