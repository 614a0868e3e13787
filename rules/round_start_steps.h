// The phases of the round start, in the order Label14_Change runs them.
#pragma once

namespace qf {

struct Battle;

// Skill points, health history and the passive stacks and charges of the round.
void CountRoundStacks(Battle& b, long long round);
// Magic and health regeneration of both fighters (not in round 1).
void Regenerate(Battle& b);
// Auras, expiries, and the heals and damage that statuses deal at every round start.
void ApplyAurasAndStatuses(Battle& b);

}  // namespace qf
