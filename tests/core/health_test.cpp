/*
 * Runs the four primitives that change a fighter's health and magic against a test battle and
 * checks the bounds, the statuses that bend a hit or a heal, and the side effects. The health
 * calls take the amount by reference and write back what they report, so the tests check the
 * variable after the call as well as the fighter. A pending redraw is read from Timer3, and music
 * from the calls the test port records. The table of status rules builds its own battle for each
 * row, while the other tests share the fixture's starting values and build on the results of
 * earlier calls.
 */
#include "rules/health.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_battle.h"

namespace qf {
namespace {

// The two references bind into t, so t has to stay declared before them: members are initialised
// in declaration order. The computer's magic and its maximum are not set, and later tests count on
// both being 0.
struct Health : ::testing::Test {
  test::TestBattle t;
  Fighter& player = t.player().fighter;
  Fighter& computer = t.computer().fighter;
  void SetUp() override {
    t.b.Main().Timer3.Disable();  // the window's own first redraw
    player.Health = 1000;
    player.HealthMax = 5000;
    player.Magic = 300;
    player.MagicMax = 500;
    computer.Health = 2000;
    computer.HealthMax = 2000;
  }
  // No test here advances the clock, so once a call has enabled Timer3 it stays on. Disable it
  // before the next measurement, or an earlier call's redraw is counted again.
  bool Redrawn() { return t.b.Main().Timer3.Enabled(); }
};

enum class Op { Deal, Heal };

// Rows with several statuses fix which one wins. False promise comes before rebirth, so the
// charges stay at 2, and the frost curse brings even a heal made by last rally to 0. A hit of 500
// under last rally and false promise becomes a heal of 2 × 500, taking 1000 to 2000. God strength
// adds a tenth without rounding a half up: 605 gives 665, not 666.
TEST_F(Health, StatusRulesAndBoundsOfDamageAndHeals) {
  struct Case {
    const char* what;
    Op op;
    // The rows use designated initialisers, which must follow declaration order. A new field
    // therefore has to be placed where the rows can name it in sequence.
    long long health, healthMax, amount;
    int lastRally = 0, falsePromise = 0, rebirth = 0, frost = 0, godStrength = 0;
    // The expected amount can differ from the change in health: a heal of 600 at 4900 of 5000 adds
    // only 100 but still reports 600.
    long long healthAfter, amountAfter;
    int rebirthAfter = 0;
  };
  // Serves as the largest hit and as the ceiling of a doubled heal: 2 × 2,000,000,000 is
  // 4,000,000,000, which does not fit in 32 bits, so the expected amount stops here.
  const long long kMax32 = std::numeric_limits<int32_t>::max();
  // A status left out is 0, and so is the rebirth charges' expected count.
  // clang-format off
  const Case cases[] = {
      {.what = "a hit below the health", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 999,
       .healthAfter = 1, .amountAfter = 999},
      {.what = "a hit of exactly the health is lethal", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 1000,
       .healthAfter = 0, .amountAfter = 1000},
      {.what = "false promise leaves 1 and keeps the charges", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 4000, .falsePromise = 1, .rebirth = 2,
       .healthAfter = 1, .amountAfter = 4000, .rebirthAfter = 2},
      {.what = "a rebirth charge leaves 1", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 1000, .rebirth = 2,
       .healthAfter = 1, .amountAfter = 1000, .rebirthAfter = 1},
      {.what = "last rally with false promise heals twice", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 500, .lastRally = 1, .falsePromise = 1,
       .healthAfter = 2000, .amountAfter = 1000},
      {.what = "last rally under the frost curse heals 0", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 500, .lastRally = 1, .falsePromise = 1, .frost = 1,
       .healthAfter = 1000, .amountAfter = 0},
      {.what = "last rally takes the god strength bonus", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = 600, .lastRally = 1, .godStrength = 1,
       .healthAfter = 1660, .amountAfter = 660},
      {.what = "a negative hit deals 0", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = -50,
       .healthAfter = 1000, .amountAfter = 0},
      {.what = "a negative hit under last rally heals 0", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = -50, .lastRally = 1,
       .healthAfter = 1000, .amountAfter = 0},
      {.what = "the largest hit ends at 0", .op = Op::Deal,
       .health = 1000, .healthMax = 5000, .amount = kMax32,
       .healthAfter = 0, .amountAfter = kMax32},
      {.what = "god strength 600", .op = Op::Heal,
       .health = 1000, .healthMax = 5000, .amount = 600, .godStrength = 1,
       .healthAfter = 1660, .amountAfter = 660},
      {.what = "god strength 605", .op = Op::Heal,
       .health = 1000, .healthMax = 5000, .amount = 605, .godStrength = 1,
       .healthAfter = 1665, .amountAfter = 665},
      {.what = "the cap keeps the amount", .op = Op::Heal,
       .health = 4900, .healthMax = 5000, .amount = 600,
       .healthAfter = 5000, .amountAfter = 600},
      {.what = "a heal above the maximum lowers to it", .op = Op::Heal,
       .health = 6000, .healthMax = 5000, .amount = 10,
       .healthAfter = 5000, .amountAfter = 10},
      {.what = "the frost curse blocks the heal", .op = Op::Heal,
       .health = 1000, .healthMax = 5000, .amount = 600, .falsePromise = 1, .frost = 1, .godStrength = 1,
       .healthAfter = 1000, .amountAfter = 0},
      {.what = "a negative heal changes no health", .op = Op::Heal,
       .health = 6000, .healthMax = 5000, .amount = -50,
       .healthAfter = 6000, .amountAfter = 0},
      {.what = "a doubled heal saturates", .op = Op::Heal,
       .health = 1000, .healthMax = 5000, .amount = 2'000'000'000, .falsePromise = 1,
       .healthAfter = 5000, .amountAfter = kMax32},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new battle per row keeps statuses and used charges from reaching the next row; the
    // fixture's own battle plays no part in this test.
    test::TestBattle fresh;
    Combatant& p = fresh.player();
    p.fighter.Health = c.health;
    p.fighter.HealthMax = c.healthMax;
    p.status[LastRallyTurns] = c.lastRally;
    p.status[FalsePromiseTurns] = c.falsePromise;
    p.status[RebirthCharges] = c.rebirth;
    p.status[FrostCurseTurns] = c.frost;
    p.status[GodStrengthTurns] = c.godStrength;
    // A separate variable, because the call overwrites it and the row must keep its input.
    Int32 amount = c.amount;
    if (c.op == Op::Deal) {
      DealDamage(fresh.b, Side::Player, amount);
    } else {
      RestoreHealth(fresh.b, Side::Player, amount);
    }
    EXPECT_EQ(p.fighter.Health, c.healthAfter) << c.what;
    EXPECT_EQ(amount, c.amountAfter) << c.what;
    EXPECT_EQ(p.status[RebirthCharges], c.rebirthAfter) << c.what;
    // The computer starts these rows with health 0, so a positive result written to the wrong side
    // would show up here.
    EXPECT_EQ(fresh.b[Side::Computer].fighter.Health, 0) << c.what;
  }
}

TEST_F(Health, ALethalHitStartsTheEndMusicOnlyWithTheSoundOn) {
  // More than either fighter's health, and reported back whole, so the same variable serves for
  // each hit below.
  Int32 amount = 5000;
  DealDamage(t.b, Side::Computer, amount);
  EXPECT_EQ(computer.Health, 0);
  EXPECT_EQ(t.port.music.calls,
            (std::vector<std::string>{"url Sounds/Battle_End.mp3", "volume 100", "play", "count 1"}));
  // Every further lethal call starts it again; a survived one does not.
  t.port.music.calls.clear();
  // The computer is already at 0, and the hit still counts as lethal: the same four music calls
  // come again.
  DealDamage(t.b, Side::Computer, amount);
  EXPECT_EQ(t.port.music.calls.size(), 4u);
  t.port.music.calls.clear();
  // One charge makes the next hit survivable: the player drops from 1000 to 1 and no music starts.
  t.player().status[RebirthCharges] = 1;
  DealDamage(t.b, Side::Player, amount);
  EXPECT_EQ(player.Health, 1);
  EXPECT_TRUE(t.port.music.calls.empty());

  t.port.soundOn = false;
  // The only charge went on the previous hit, so this one is lethal from health 1. The list stays
  // empty because of the sound switch alone.
  DealDamage(t.b, Side::Player, amount);
  EXPECT_EQ(player.Health, 0);
  EXPECT_TRUE(t.port.music.calls.empty());
}

TEST_F(Health, MagicStaysBetweenZeroAndItsMaximum) {
  // 300 − 301 would be −1; the result stops at 0.
  SpendMana(t.b, Side::Player, 301);
  EXPECT_EQ(player.Magic, 0);
  // A negative cost counts as nothing. Plain subtraction would raise the magic to 100.
  SpendMana(t.b, Side::Player, -100);
  EXPECT_EQ(player.Magic, 0);
  RestoreMana(t.b, Side::Player, 450);
  EXPECT_EQ(player.Magic, 450);
  // 450 + 51 would be 501, one above the maximum.
  RestoreMana(t.b, Side::Player, 51);
  EXPECT_EQ(player.Magic, 500);
  // A negative gain is ignored too; adding it would leave 400.
  RestoreMana(t.b, Side::Player, -100);
  EXPECT_EQ(player.Magic, 500);
  SpendMana(t.b, Side::Player, 120);
  EXPECT_EQ(player.Magic, 380);
  EXPECT_EQ(computer.Magic, 0);
}

// The text must match exactly: an empty text, a trailing space or a doubled name selects nobody.
// DealDamage then still asks for a redraw, while the other three do nothing visible.
TEST_F(Health, TheSideTextChoosesTheFighterAndAnyOtherTextOnlyRedrawsADamage) {
  Int32 amount = 100;
  DealDamage(t.b, "电脑", amount);
  EXPECT_EQ(computer.Health, 1900);
  RestoreHealth(t.b, "玩家", amount);
  EXPECT_EQ(player.Health, 1100);
  SpendMana(t.b, "玩家", 100);
  EXPECT_EQ(player.Magic, 200);
  RestoreMana(t.b, "电脑", 100);
  EXPECT_EQ(computer.Magic, 0);  // its MagicMax is 0
  EXPECT_TRUE(Redrawn());

  // Clears the redraw left by the matching calls, so that the next checks see the unmatched ones
  // alone.
  t.b.Main().Timer3.Disable();
  RestoreHealth(t.b, "player", amount);
  SpendMana(t.b, "", 100);
  RestoreMana(t.b, "玩家 ", 100);
  EXPECT_FALSE(Redrawn());
  DealDamage(t.b, "电脑电脑", amount);
  EXPECT_TRUE(Redrawn());
  EXPECT_EQ(player.Health, 1100);
  EXPECT_EQ(player.Magic, 200);
  EXPECT_EQ(computer.Health, 1900);
  EXPECT_EQ(amount, 100);
}

TEST_F(Health, EveryPrimitiveAsksForARedraw) {
  Int32 amount = 10;
  // The damage and the heal share one amount of 10, as do the two magic calls, so the player ends
  // where it began. The redraw is asked for whatever the size of the change.
  const std::function<void()> calls[] = {
      [&] { DealDamage(t.b, Side::Player, amount); },
      [&] { SpendMana(t.b, Side::Player, 10); },
      [&] { RestoreHealth(t.b, Side::Player, amount); },
      [&] { RestoreMana(t.b, Side::Player, 10); },
  };
  for (const auto& call : calls) {
    t.b.Main().Timer3.Disable();
    call();
    EXPECT_TRUE(Redrawn());
  }
}

}  // namespace
}  // namespace qf
