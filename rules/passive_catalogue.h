// The 40 passives: what a player reads of each during a battle.
#pragma once

#include "rules/fighter.h"

namespace qf {

struct Battle;

// PassiveSkillId: 0–9 and 20–29 are first-slot passives, 10–19 and 30–39 second-slot.
namespace PassiveSkill {
// clang-format off
enum : PassiveId {
  Overload, DegenerationAura, NaturalOrder, Refraction, EssenceAura, EnergyTransfer,
  Blur, Bloodlust, HeartDrainAura, ArcaneAura, Counterattack, Feast, TimeLock, NullField,
  RuggedExterior, Multicast, ManaDestruction, ChaosStrike, LivingArmor, Precision,
  SeaMonsterShell, MistCurse, ArcherTalent, DragonBlood, Rebirth, MightyBlow,
  BedrockAura, TombGuardCloak, FeralDrive, WisdomBlade, ReactiveArmor, BattleSpirit,
  FlashingBlades, MightySwing, Grow, EmpowerTotem, DrunkenFist, BerserkerBlood,
  FireShield, Reload,
};
// clang-format on
}  // namespace PassiveSkill

// Leaves the passive's name in b.lookup.PassiveDetailName and its text (the
// description, then the tips heading and its lines) in PassiveDetailText. An id
// of no passive leaves both as they were.
void GetPassiveDetails(Battle& b, PassiveId id);

}  // namespace qf
