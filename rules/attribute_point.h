// A skill point spent on attributes, by either fighter.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;

// Attack and Defence + 2, then one of Strength, Agility and Intelligence + 1 by
// a draw; one skill point less.
void SpendPointOnAttributes(Battle& b, Side side);

}  // namespace qf
