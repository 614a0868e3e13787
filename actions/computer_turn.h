// The computer's whole turn, one tick of Main.Timer2, and how it spends its
// skill points.
#pragma once

namespace qf {

struct Battle;

// Main.Timer2_Timer: entry checks, skill points, lost turns, the pending punch,
// the skill-38 switch, the three slot chains, the normal attack, the tail and
// the hand-back.
void ComputerTurn(Battle& b);

// SpendComputerSkillPoints: the fixed policy that raises the slots' levels,
// then the attributes once every slot is at level 4.
void SpendComputerSkillPoints(Battle& b);

}  // namespace qf
