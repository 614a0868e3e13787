// The damage pipeline: every hit of one fighter on the other that depends on
// attributes, passives and statuses is adjusted here before it is dealt.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;

// AdjustPlayerDamage / AdjustComputerDamage: adjusts b.hit.Damage, the base
// amount of a hit by the attacker on its foe, in place and leaves the hit's
// label in b.hit.HitLabel. The caller then logs the hit and deals the damage.
// The attacker is fixed by the caller, not by who is hurt: a feared fighter
// that hits itself runs as the attacker and deals the result to itself.
void AdjustDamage(Battle& b, Side attacker);

// The burst of a dark shield that breaks or runs out: the log line and 500
// damage to the owner's foe.
void DarkShieldBurst(Battle& b, Side owner);

}  // namespace qf
