/*
 * Turns one skill point into attribute gains; the count drops unchecked, so the caller must ensure
 * a point is left.
 */
#include "rules/attribute_point.h"

#include "rules/battle.h"

namespace qf {

void SpendPointOnAttributes(Battle& b, Side side) {
  Fighter& f = b[side].fighter;
  f.Attack += 2;
  f.Defence += 2;
  switch (b.rng.Draw(1, 3)) {
    case 1: f.Strength += 1; break;
    case 2: f.Agility += 1; break;
    default: f.Intelligence += 1; break;
  }
  f.SkillPoints -= 1;
}

}  // namespace qf
