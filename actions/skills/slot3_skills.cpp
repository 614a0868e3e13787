#include "actions/skills/slot3_skills.h"

#include "actions/skills/skill_slots.h"

namespace qf {

const SkillBlock* Slot3Block(SkillId id) {
  switch (id) {
    case 13: return &kDeathScythe;
    case 15: return &kGuardianAngel;
    case 17: return &kPoisonNova;
    case 18: return &kGodSlayingSlash;
    case 19: return &kLastRally;
    case 20: return &kUltrasonicShockwave;
    case 21: return &kIceCrystalBlast;
    case 22: return &kFingerOfDeath;
    case 27: return &kWalrusPunch;
    case 30: return &kInvincibleSlash;
    case 33: return &kEnrage;
    case 36: return &kTimeReversal;
    case 39: return &kStaticStorm;
    default: return nullptr;
  }
}

void LogFoeLine(Battle& b, Side caster, const FoeLine& line) {
  b.Log({b.Name(caster), line.toFoe, b.Name(Foe(caster)), line.end});
}

bool SharedGate(const Battle& b, SkillId id, long long cost, int minLevel) {
  const Combatant& c = b[Side::Computer];
  return c.cooldowns.Of(id) == 0 && c.status[SilenceTurns] == 0 && !b.turn.ComputerActed &&
         c.status[EnrageTurns] == 0 && c.fighter.Level(3) >= minLevel && c.fighter.Magic >= cost;
}

bool PlayerGhostShipDown(const Battle& b) { return b[Side::Player].status[GhostShipTurns] == 0; }

}  // namespace qf
