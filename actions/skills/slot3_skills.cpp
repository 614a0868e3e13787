/*
 * Turns a slot-3 skill id into its block of cost, gate and cast, and holds the log helper and the
 * ghost ship test that several of those casts and gates share.
 */
#include "actions/skills/slot3_skills.h"

#include "actions/skills/skill_slots.h"
#include "rules/skill_catalogue.h"

namespace qf {

// The pointer refers to a namespace-level constant, so the caller never frees it. An id without a
// case here gives null, even if its block is defined.
const SkillBlock* Slot3Block(SkillId id) {
  switch (id) {
    case ActiveSkill::DeathScythe: return &kDeathScythe;
    case ActiveSkill::GuardianAngel: return &kGuardianAngel;
    case ActiveSkill::PoisonNova: return &kPoisonNova;
    case ActiveSkill::GodSlayingSlash: return &kGodSlayingSlash;
    case ActiveSkill::LastRally: return &kLastRally;
    case ActiveSkill::UltrasonicShockwave: return &kUltrasonicShockwave;
    case ActiveSkill::IceCrystalBlast: return &kIceCrystalBlast;
    case ActiveSkill::FingerOfDeath: return &kFingerOfDeath;
    case ActiveSkill::WalrusPunch: return &kWalrusPunch;
    case ActiveSkill::InvincibleSlash: return &kInvincibleSlash;
    case ActiveSkill::Enrage: return &kEnrage;
    case ActiveSkill::TimeReversal: return &kTimeReversal;
    case ActiveSkill::StaticStorm: return &kStaticStorm;
    default: return nullptr;
  }
}

void LogFoeLine(Battle& b, Side caster, const FoeLine& line) {
  b.Log({b.Name(caster), line.toFoe, b.Name(Foe(caster)), line.end});
}

// Looks at the player's side whoever casts, because the gates decide for the computer.
bool PlayerGhostShipDown(const Battle& b) { return b[Side::Player].status[GhostShipTurns] == 0; }

}  // namespace qf
