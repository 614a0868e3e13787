/*
 * Tests a skill's terms against the computer's own state and changes nothing; one failed test
 * refuses the cast, and magic is judged before payment.
 */
#include "actions/skills/skill_steps.h"

namespace qf {

bool CommonGate(const Battle& b, const GateTerms& g) {
  const Combatant& c = b[Side::Computer];
  const Fighter& f = c.fighter;
  return c.cooldowns.Of(g.id) == 0 && c.status[SilenceTurns] == 0 && (!g.testsActed || !b.turn.ComputerActed) &&
         (!g.testsEnrage || c.status[EnrageTurns] == 0) && SlotLevel(b, Side::Computer, g.id) >= g.minLevel &&
         f.Magic >= g.cost && f.Magic >= Int(f.MagicMax * g.reserve);
}

}  // namespace qf
