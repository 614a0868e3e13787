// The status icon rows under the bars (DrawPlayerStatusIcons and
// DrawComputerStatusIcons): which statuses a fighter shows, in which slots, and
// where the slots lie.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/arith.h"
#include "rules/side.h"
#include "rules/status.h"

namespace qf {

inline constexpr int kStatusSlots = 7;

// StatusIconList: slots are filled from 0 upwards, so the used ones come first.
struct StatusIconList {
  std::array<std::string_view, kStatusSlots> Icons{};  // the icon key of slot k; empty = free
  std::array<Int16, kStatusSlots> Counts{};            // the counter's value shown under slot k
  std::array<StatusId, kStatusSlots> Statuses{};       // the status shown in slot k
};

// The forty checks in their fixed order. It is not the order of the counters:
// BloodlustStacks comes third, and BarrierRegenCount is never shown.
// clang-format off
inline constexpr auto kStatusIconChecks = std::to_array<StatusId>({
    StunTurns, SilenceTurns, BloodlustStacks, ArmorCorrodeTurns, ChemicalRageTurns,
    GhostShipTurns, HexTurns, BlindTurns, FrozenTurns, FalsePromiseTurns,
    NatureAidTurns, GuardianAngelTurns, GodStrengthTurns, PoisonTurns, LastRallyTurns,
    FrostCurseTurns, IgniteTurns, DarkShieldTurns, WalrusPunchReady, WalrusAttackDownTurns,
    AssaultTurns, FearTurns, ChakraTurns, EnrageTurns, OverloadTurns,
    MistCurseStacks, RebirthCharges, MightyBlowCharge, BarrierLayers, ReactiveArmorLayers,
    BattleSpiritTurns, GrowStacks, TotemCharge, DrunkenFistCharge, BerserkerStacks,
    FireShieldAmount, LiquidFireTurns, TimeLockTurns, VoodooActive, StaticStormTurns,
});
// clang-format on
static_assert(
    [] {
      for (const StatusRow& row : kStatusRows) {
        const auto checks = std::count(kStatusIconChecks.begin(), kStatusIconChecks.end(), row.id);
        if (checks != (row.iconKey.empty() ? 0 : 1)) return false;
      }
      return true;
    }(),
    "kStatusIconChecks must list every status that has an icon key exactly once, and no other");

// Every counter above 0, in check order, into the first free slot; a status
// that finds all seven slots taken is not shown.
StatusIconList ListStatusIcons(const FighterStatus& status);

// Where slot k of a side's row lies: the 32 × 32 icon at (IconX, 80), its number
// centred in the rectangle (NumberX, 112, NumberWidth, 30).
struct StatusSlotPlace {
  int IconX, NumberX, NumberWidth;
};
inline constexpr int kStatusIconY = 80, kStatusIconSize = 32;
inline constexpr int kStatusNumberY = 112, kStatusNumberHeight = 30;

StatusSlotPlace StatusSlotAt(Side side, int slot);

}  // namespace qf
