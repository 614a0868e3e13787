// The normal attack and the 39 active skills: the title and the description
// that the skill bar shows for each, the value of the player's level marked.
#pragma once

#include "rules/fighter.h"

namespace qf {

struct Battle;

// ActiveSkillId: 0 the normal attack, 1–39 the skills.
namespace ActiveSkill {
// clang-format off
enum : SkillId {
  NormalAttack, Baptism, LightningStrike, Moonlight, DomainSilence, DeepenDamage,
  ChemicalRage, GhostShip, Hex, ManaVoid, Laser, FrostEmbrace, FalsePromise, DeathScythe,
  NatureAid, GuardianAngel, GodStrength, PoisonNova, GodSlayingSlash, LastRally,
  UltrasonicShockwave, IceCrystalBlast, FingerOfDeath, SunflameImpact, Ignite,
  DarkShield, DarkPact, WalrusPunch, Assault, SavageRoar, InvincibleSlash, FortunesEnd,
  ChakraMagic, Enrage, LiquidFire, ArcaneSerpent, TimeReversal, ArcaneFalcon,
  VoodooRestoration, StaticStorm,
};
// clang-format on
}  // namespace ActiveSkill

// Leaves the skill's title in b.lookup.SkillDetailTitle and its description in
// SkillDetailText, with the value of the player's level of the skill's slot
// marked in each value list, then asks for a redraw.
void GetSkillDetails(Battle& b, SkillId id);

}  // namespace qf
