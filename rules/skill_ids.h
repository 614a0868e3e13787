// The ids of the passive and active skills, by name.
#pragma once

namespace qf {

// Passive skill ids 0–39: Passive1 holds 0–9 or 20–29, Passive2 10–19 or 30–39.
using PassiveId = int;
// Active skill ids: 0 the normal attack, then the skills (ActiveSkill).
using SkillId = int;
constexpr PassiveId kNoPassive = -1;
constexpr SkillId kNormalAttack = 0;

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
  kPassiveEnd  // one past the last passive; not a passive
};
// clang-format on
}  // namespace PassiveSkill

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
  kSkillEnd  // one past the last skill; not a skill
};
// clang-format on
}  // namespace ActiveSkill

// The number of ids, 0 included: every table by id has this many rows, and
// static_asserts beside each make a table that misses an id fail to compile.
inline constexpr int kSkillIds = ActiveSkill::kSkillEnd;
inline constexpr int kPassiveIds = PassiveSkill::kPassiveEnd;

}  // namespace qf
