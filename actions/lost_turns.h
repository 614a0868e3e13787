// A fighter that cannot act this turn: frozen, stunned, time-locked or hexed it
// loses the turn; feared it hits itself.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;

// The first control status that holds, in the order the checks run.
enum class Control { None, Frozen, Stunned, Hexed, Feared };
Control ControlOf(const Battle& b, Side side);

// The turn is lost: the side's line, and the turn passes on.
void LoseTurn(Battle& b, Side side, Control control);
// The feared side hits itself through its own pipeline; the turn passes on.
void HitSelf(Battle& b, Side side);

}  // namespace qf
