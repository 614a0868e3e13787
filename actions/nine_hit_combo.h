// 无敌斩's nine-hit combo: one hit per tick of the caster's combo timer, then a
// closing tick that hands the turn over or ends the round.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;
class Timer;

// Main.Timer7 runs the player's combo, Main.Timer8 the computer's.
Timer& ComboTimer(Battle& b, Side caster);

// The cast's start: no hits yet, the first one 1 ms from now.
void StartCombo(Battle& b, Side caster);

// Main.Timer7_Timer / Main.Timer8_Timer: one tick of the caster's combo.
void ComboTick(Battle& b, Side caster);

}  // namespace qf
