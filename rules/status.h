// Every timed status, stack, charge and shield of a fighter, and the flags that
// remember what a status changed and must give back.
#pragma once

#include <algorithm>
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
  kStatusCount  // the number of counters; not a status
};
// clang-format on

struct FighterStatus {
  std::array<Int16, kStatusCount> counters{};
  Int16& operator[](StatusId id) { return counters[id]; }
  Int16 operator[](StatusId id) const { return counters[id]; }
};

// What the game does with one counter as a whole.
struct StatusRow {
  StatusId id;
  std::string_view iconKey;  // the status icon's file name, shown while above 0; empty: never shown
  int iconOrder;             // where the icon rows check it, from 1; 0: never shown
  bool ticked;               // counted down at each round start
  bool cleansed;             // a debuff that a cleanse zeroes
  bool purged;               // a buff that a purge zeroes
};

// One row per counter, row k for the counter of id k.
// clang-format off
inline constexpr std::array<StatusRow, kStatusCount> kStatusRows = {{
    // id                   icon     order  ticked  cleansed  purged
    {StunTurns,             "YX",    1,     true,   true,     false},
    {SilenceTurns,          "CM",    2,     true,   true,     false},
    {ArmorCorrodeTurns,     "5",     4,     true,   true,     false},
    {ChemicalRageTurns,     "6",     5,     true,   false,    true},
    {GhostShipTurns,        "7",     6,     true,   false,    true},
    {HexTurns,              "8",     7,     true,   true,     false},
    {BlindTurns,            "10",    8,     true,   true,     false},
    {FrozenTurns,           "11",    9,     true,   false,    true},
    {FalsePromiseTurns,     "12",    10,    true,   false,    true},
    {NatureAidTurns,        "14",    11,    true,   false,    true},
    {GuardianAngelTurns,    "15",    12,    true,   false,    true},
    {GodStrengthTurns,      "16",    13,    true,   false,    true},
    {PoisonTurns,           "17",    14,    true,   true,     false},
    {LastRallyTurns,        "19",    15,    true,   false,    true},
    {FrostCurseTurns,       "21",    16,    true,   false,    false},
    {IgniteTurns,           "24",    17,    true,   true,     false},
    {DarkShieldTurns,       "25",    18,    true,   false,    true},
    {WalrusPunchReady,      "27",    19,    false,  false,    false},
    {WalrusAttackDownTurns, "27",    20,    true,   true,     false},
    {AssaultTurns,          "28",    21,    true,   false,    true},
    {FearTurns,             "29",    22,    true,   true,     false},
    {ChakraTurns,           "32",    23,    true,   false,    true},
    {EnrageTurns,           "33",    24,    true,   false,    true},
    {OverloadTurns,         "CFH",   25,    true,   false,    true},
    {MistCurseStacks,       "MA",    26,    false,  true,     false},
    {RebirthCharges,        "CS",    27,    false,  false,    false},
    {MightyBlowCharge,      "JLZJ",  28,    false,  false,    true},
    {BarrierLayers,         "LWDP",  29,    false,  false,    false},
    {BarrierRegenCount,     "",      0,     false,  false,    false},
    {ReactiveArmorLayers,   "HXHJ",  30,    false,  false,    false},
    {BattleSpiritTurns,     "ZY",    31,    true,   false,    true},
    {GrowStacks,            "ZD",    32,    false,  false,    false},
    {TotemCharge,           "QHTT",  33,    false,  false,    true},
    {DrunkenFistCharge,     "ZQ",    34,    false,  false,    true},
    {BerserkerStacks,       "KZSZX", 35,    false,  false,    false},
    {FireShieldAmount,      "LHZ",   36,    false,  false,    true},
    {LiquidFireTurns,       "34",    37,    true,   true,     false},
    {TimeLockTurns,         "SJSD",  38,    true,   true,     false},
    {VoodooActive,          "38",    39,    false,  false,    false},
    {StaticStormTurns,      "39",    40,    true,   false,    false},
    {BloodlustStacks,       "SXKW",  3,     false,  false,    false},
}};
// clang-format on
static_assert(
    [] {
      for (int k = 0; k < kStatusCount; ++k) {
        if (kStatusRows[k].id != k) return false;
      }
      return true;
    }(),
    "row k of kStatusRows must be the row of the counter with id k");

// The ids of the rows whose field is set, in the counters' order; built once,
// at compile time, so that the round start's tick walks only its own counters.
template <bool StatusRow::*Field>
constexpr auto StatusesWhere() {
  constexpr auto kCount = static_cast<std::size_t>(
      std::count_if(kStatusRows.begin(), kStatusRows.end(), [](const StatusRow& r) { return r.*Field; }));
  std::array<StatusId, kCount> ids{};
  auto next = ids.begin();
  for (const StatusRow& r : kStatusRows) {
    if (r.*Field) *next++ = r.id;
  }
  return ids;
}
inline constexpr auto kTickedStatuses = StatusesWhere<&StatusRow::ticked>();
inline constexpr auto kCleansedStatuses = StatusesWhere<&StatusRow::cleansed>();
inline constexpr auto kPurgedStatuses = StatusesWhere<&StatusRow::purged>();

// The icon under which a counter is shown while above 0; empty for the one
// counter that is never shown.
constexpr std::string_view StatusIconKey(StatusId id) { return kStatusRows[id].iconKey; }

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
