/*
 * Checks the counters behind statuses and cooldowns: what a round start counts down, what a
 * cleanse or a purge sets to zero, and how a cooldown is looked up. The expected sets are written
 * out by hand and compared with the rules over all status ids, so a change to a set has to be made
 * in both places. The cooldown tests also fix the order of a round start, where cooldowns tick
 * before statuses.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "rules/cooldowns.h"
#include "rules/status.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// Gives all counters the same nonzero value, so that one changed or skipped by mistake stands out.
FighterStatus AllAt(int value) {
  FighterStatus s;
  s.counters.fill(Int16(value));
  return s;
}

// The counters that the round start counts down, that a cleanse zeroes and
// that a purge zeroes, written out.
// clang-format off
constexpr StatusId kTicked[] = {
    StunTurns, SilenceTurns, ArmorCorrodeTurns, ChemicalRageTurns, GhostShipTurns, HexTurns,
    BlindTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns, GuardianAngelTurns,
    GodStrengthTurns, PoisonTurns, LastRallyTurns, FrostCurseTurns, IgniteTurns,
    DarkShieldTurns, WalrusAttackDownTurns, AssaultTurns, FearTurns, ChakraTurns,
    EnrageTurns, OverloadTurns, BattleSpiritTurns, LiquidFireTurns, TimeLockTurns,
    StaticStormTurns,
};
// Not a subset of the ticked ones: MistCurseStacks is cleansed but does not count down by itself.
constexpr StatusId kCleansed[] = {
    StunTurns, HexTurns, SilenceTurns, ArmorCorrodeTurns, BlindTurns, PoisonTurns,
    IgniteTurns, FearTurns, WalrusAttackDownTurns, MistCurseStacks, LiquidFireTurns,
    TimeLockTurns,
};
// No id is in both this set and kCleansed. The charges and FireShieldAmount are purged although
// the tick leaves them alone.
constexpr StatusId kPurged[] = {
    ChemicalRageTurns, GhostShipTurns, FrozenTurns, FalsePromiseTurns, NatureAidTurns,
    GuardianAngelTurns, GodStrengthTurns, LastRallyTurns, DarkShieldTurns, AssaultTurns,
    ChakraTurns, EnrageTurns, OverloadTurns, MightyBlowCharge, BattleSpiritTurns,
    TotemCharge, DrunkenFistCharge, FireShieldAmount,
};
// clang-format on

template <std::size_t N>
bool In(const StatusId (&set)[N], int id) {
  return std::find(std::begin(set), std::end(set), static_cast<StatusId>(id)) != std::end(set);
}

// The player starts at 3 and the computer at 1, so a tick that took off more than one, or skipped
// a side, would show: 3 becomes 2 and 1 becomes 0.
TEST(Statuses, TickCleanseAndPurgeTouchExactlyTheirSets) {
  test::TestBattle t;
  t.player().status = AllAt(3);
  t.computer().status = AllAt(1);
  TickStatuses(t.b);
  FighterStatus cleansed = AllAt(5), purged = AllAt(5);
  CleanseDebuffs(cleansed);
  PurgeBuffs(purged);
  // Walks all ids and not just the listed ones, so a counter outside a set is checked for staying
  // unchanged.
  for (int id = 0; id < kStatusCount; ++id) {
    const auto s = static_cast<StatusId>(id);
    const bool ticked = In(kTicked, id);
    EXPECT_EQ(t.player().status[s], ticked ? 2 : 3) << id;
    EXPECT_EQ(t.computer().status[s], ticked ? 0 : 1) << id;
    EXPECT_EQ(cleansed[s], In(kCleansed, id) ? 0 : 5) << id;
    EXPECT_EQ(purged[s], In(kPurged, id) ? 0 : 5) << id;
  }
  // The frost curse and the static storm survive both.
  EXPECT_EQ(cleansed[FrostCurseTurns], 5);
  EXPECT_EQ(purged[StaticStormTurns], 5);
  EXPECT_EQ(purged[VoodooActive], 5);
}

// The tick lowers positive counters alone; without that rule 0 would become −1 and −2 would drift
// further down.
TEST(Statuses, ATickLeavesCountersAtZeroOrBelow) {
  test::TestBattle t;
  t.player().status[StunTurns] = 0;
  t.player().status[SilenceTurns] = -2;
  TickStatuses(t.b);
  EXPECT_EQ(t.player().status[StunTurns], 0);
  EXPECT_EQ(t.player().status[SilenceTurns], -2);
}

TEST(Statuses, IconKeys) {
  EXPECT_EQ(StatusIconKey(StunTurns), "YX");
  // Two different statuses share this key, so a key cannot be turned back into one status.
  EXPECT_EQ(StatusIconKey(WalrusPunchReady), "27");
  EXPECT_EQ(StatusIconKey(WalrusAttackDownTurns), "27");
  EXPECT_EQ(StatusIconKey(BarrierRegenCount), "");
  EXPECT_EQ(StatusIconKey(BloodlustStacks), "SXKW");
}

// The lock is on its last round: the computer's cooldown stays at 3 in this tick and falls to 2 in
// the next. Ticking the statuses first would end the lock too early and lose that held round.
TEST(Cooldowns, ATimeLockThatEndsThisRoundStartStillHoldsTheCooldowns) {
  test::TestBattle t;
  t.player().cooldowns.Set(4, 3);
  t.player().cooldowns.Set(39, 1);
  t.computer().cooldowns.Set(4, 3);
  t.computer().status[TimeLockTurns] = 1;
  TickCooldowns(t.b);
  TickStatuses(t.b);
  EXPECT_EQ(t.player().cooldowns.Of(4), 2);
  EXPECT_EQ(t.player().cooldowns.Of(39), 0);
  EXPECT_EQ(t.player().cooldowns.Cooldown[37], 0);
  EXPECT_EQ(t.computer().cooldowns.Of(4), 3);
  EXPECT_EQ(t.computer().status[TimeLockTurns], 0);
  TickCooldowns(t.b);
  EXPECT_EQ(t.computer().cooldowns.Of(4), 2);
}

// The lookup leaves its answer in shared fields. On a miss it clears just the flag, so
// SkillCooldownLeft may be read only while SkillOnCooldown is true.
TEST(Cooldowns, CheckAndReset) {
  test::TestBattle t;
  t.player().cooldowns.Set(39, 4);
  CheckPlayerSkillCooldown(t.b, 39);
  EXPECT_TRUE(t.b.lookup.SkillOnCooldown);
  EXPECT_EQ(t.b.lookup.SkillCooldownLeft, 4);
  for (const SkillId id : {0, 38, 5}) {
    CheckPlayerSkillCooldown(t.b, id);
    EXPECT_FALSE(t.b.lookup.SkillOnCooldown) << id;
    EXPECT_EQ(t.b.lookup.SkillCooldownLeft, 4) << id;  // the old answer stays
  }
  t.player().cooldowns.Set(38, 9);  // the switch has no cell
  EXPECT_EQ(t.player().cooldowns.Of(38), 0);
  t.player().cooldowns.Reset();
  EXPECT_EQ(t.player().cooldowns.Of(39), 0);
}

}  // namespace
}  // namespace qf
