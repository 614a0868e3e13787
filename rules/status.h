// Every timed status, stack, charge and shield of a fighter, and the flags that
// remember what a status changed and must give back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/core/arith.h"
#include "rules/side.h"

namespace qf {

// The 41 status counters, in their fixed order; 0 = inactive.
// clang-format off
enum StatusId : std::uint8_t {
  StunTurns, SilenceTurns, ArmorCorrodeTurns, ChemicalRageTurns, GhostShipTurns,
  HexTurns, BlindTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns,
  GuardianAngelTurns, GodStrengthTurns, PoisonTurns, LastRallyTurns, FrostCurseTurns,
  IgniteTurns, DarkShieldTurns, WalrusPunchReady, WalrusAttackDownTurns, AssaultTurns,
  FearTurns, ChakraTurns, EnrageTurns, OverloadTurns, MistCurseStacks,
  RebirthCharges, MightyBlowCharge, BarrierLayers, BarrierRegenCount, ReactiveArmorLayers,
  BattleSpiritTurns, GrowStacks, TotemCharge, DrunkenFistCharge, BerserkerStacks,
  FireShieldAmount, LiquidFireTurns, TimeLockTurns, VoodooActive, StaticStormTurns,
  BloodlustStacks,
};
// clang-format on
constexpr int kStatusCount = 41;

struct FighterStatus {
  std::array<Int16, kStatusCount> counters{};
  Int16& operator[](StatusId id) { return counters[id]; }
  Int16 operator[](StatusId id) const { return counters[id]; }
};

// The icon under which a counter is shown while above 0 (a file name under the
// status icon folder); empty for the one counter that is never shown.
std::string_view StatusIconKey(StatusId id);

// The counters counted down at each round start, in their order.
// clang-format off
constexpr std::array<StatusId, 27> kTickedStatuses = {
    StunTurns, SilenceTurns, ArmorCorrodeTurns, ChemicalRageTurns, GhostShipTurns, HexTurns,
    BlindTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns, GuardianAngelTurns,
    GodStrengthTurns, PoisonTurns, LastRallyTurns, FrostCurseTurns, IgniteTurns,
    DarkShieldTurns, WalrusAttackDownTurns, AssaultTurns, FearTurns, ChakraTurns,
    EnrageTurns, OverloadTurns, BattleSpiritTurns, LiquidFireTurns, TimeLockTurns,
    StaticStormTurns,
};
// clang-format on

// The debuffs that a cleanse zeroes, in its order.
// clang-format off
constexpr std::array<StatusId, 12> kCleansedStatuses = {
    StunTurns, HexTurns, SilenceTurns, ArmorCorrodeTurns, BlindTurns, PoisonTurns,
    IgniteTurns, FearTurns, WalrusAttackDownTurns, MistCurseStacks, LiquidFireTurns,
    TimeLockTurns,
};
// clang-format on

// The buffs that a purge zeroes, in its order.
// clang-format off
constexpr std::array<StatusId, 18> kPurgedStatuses = {
    ChemicalRageTurns, GhostShipTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns,
    GuardianAngelTurns, GodStrengthTurns, LastRallyTurns, DarkShieldTurns, AssaultTurns,
    ChakraTurns, EnrageTurns, OverloadTurns, MightyBlowCharge, BattleSpiritTurns,
    TotemCharge, DrunkenFistCharge, FireShieldAmount,
};
// clang-format on

// The attribute changes of the timed statuses, each given back exactly at its
// expiry by the round start, which then zeroes it. A field holds the signed
// change that was actually applied (the attribute after the change minus before,
// so a cut is negative and a change cut short by the attribute's limit stores
// what it really moved). The cast that makes the change adds it here, so that a
// recast while the status runs is given back in full as well; a level raised in
// between changes nothing of what comes back.
struct AppliedChanges {
  Int16 ChemicalRageAttack;   // skill 6: +30 Attack, with ChemicalRageActive
  Int16 GodStrengthAttack;    // skill 16: +50/60/70/80 Attack, with GodStrengthActive
  Int16 AssaultAttack;        // skill 28: +50 Attack, with AssaultActive
  Int16 AssaultDefence;       // skill 28: +50 Defence
  Int16 IgniteAgility;        // the foe's skill 24: −15/20/25/30 Agility, with IgniteActive
  Int16 WalrusAttack;         // the foe's charged punch: −80/100/120/140 Attack, with WalrusAttackDownActive
  Int16 BattleSpiritAttack;   // passive 31: +30 Attack, with BattleSpiritActive
  Int16 BattleSpiritAgility;  // passive 31: +10 Agility
};

// What a fighter's statuses changed and must give back, and the few action
// values that the counters cannot hold.
struct FighterEffects {
  bool OverloadCharged = false;  // passive 0: the next hit gets the overload bonus
  Int16 DarkShieldAbsorb;        // what the dark shield can still absorb
  bool ChemicalRageActive = false;
  bool GodStrengthActive = false;
  bool AssaultActive = false;
  bool IgniteActive = false;  // this fighter's Agility is cut by the foe's ignite
  bool DarkShieldActive = false;
  bool WalrusAttackDownActive = false;  // this fighter's Attack is cut by the foe's punch
  bool BattleSpiritActive = false;
  bool IsNormalAttack = false;  // the current action is a normal attack
  Int16 SlashHits;              // hits of the running nine-hit combo
  AppliedChanges Applied;       // what the flags above still have to give back
};

}  // namespace qf

namespace qf {

struct Battle;

// The round start's countdown of both fighters' timed counters.
void TickStatuses(Battle& b);
// CleansePlayerDebuffs / CleanseComputerDebuffs: zero the twelve debuffs.
void CleanseDebuffs(FighterStatus& status);
// PurgePlayerBuffs / PurgeComputerBuffs: zero the eighteen buffs.
void PurgeBuffs(FighterStatus& status);

}  // namespace qf
