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
constexpr std::array<StatusId, 27> kTickedStatuses = {
    StunTurns, SilenceTurns, ArmorCorrodeTurns, ChemicalRageTurns, GhostShipTurns, HexTurns,
    BlindTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns, GuardianAngelTurns,
    GodStrengthTurns, PoisonTurns, LastRallyTurns, FrostCurseTurns, IgniteTurns,
    DarkShieldTurns, WalrusAttackDownTurns, AssaultTurns, FearTurns, ChakraTurns,
    EnrageTurns, OverloadTurns, BattleSpiritTurns, LiquidFireTurns, TimeLockTurns,
    StaticStormTurns,
};

// The debuffs that a cleanse zeroes, in its order.
constexpr std::array<StatusId, 12> kCleansedStatuses = {
    StunTurns, HexTurns, SilenceTurns, ArmorCorrodeTurns, BlindTurns, PoisonTurns,
    IgniteTurns, FearTurns, WalrusAttackDownTurns, MistCurseStacks, LiquidFireTurns,
    TimeLockTurns,
};

// The buffs that a purge zeroes, in its order.
constexpr std::array<StatusId, 18> kPurgedStatuses = {
    ChemicalRageTurns, GhostShipTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns,
    GuardianAngelTurns, GodStrengthTurns, LastRallyTurns, DarkShieldTurns, AssaultTurns,
    ChakraTurns, EnrageTurns, OverloadTurns, MightyBlowCharge, BattleSpiritTurns,
    TotemCharge, DrunkenFistCharge, FireShieldAmount,
};

// What a fighter's statuses changed and must give back, and the few action
// values that the counters cannot hold.
struct FighterEffects {
  bool OverloadCharged = false;   // passive 0: the next hit gets the overload bonus
  Int16 DarkShieldAbsorb;         // what the dark shield can still absorb
  bool ChemicalRageActive = false;
  bool GodStrengthActive = false;
  bool AssaultActive = false;
  bool IgniteActive = false;      // this fighter's Agility is cut by the foe's ignite
  bool DarkShieldActive = false;
  bool WalrusAttackDownActive = false;  // this fighter's Attack is cut by the foe's punch
  bool BattleSpiritActive = false;
  bool IsNormalAttack = false;    // the current action is a normal attack
  Int16 SlashHits;                // hits of the running nine-hit combo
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
