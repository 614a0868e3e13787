// Two plain fighters of 20000 health, 2000 magic and attack 100, with nothing
// else: their hits stay whole but for the random draws.
#pragma once

#include "rules/battle.h"

namespace qf::test {

inline void MakePlainFighters(Battle& b) {
  for (const Side s : kSides) {
    Fighter& f = b[s].fighter;
    f.Health = f.HealthMax = 20000;
    f.Magic = f.MagicMax = 2000;
    f.Attack = 100;
    f.HealthPerPixel = 20000 / 427.0;
    f.MagicPerPixel = 2000 / 200.0;
  }
}

}  // namespace qf::test
