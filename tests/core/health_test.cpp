#include "rules/health.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_battle.h"

namespace qf {
namespace {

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
  bool Redrawn() { return t.b.Main().Timer3.Enabled(); }
};

enum class Op { Deal, Heal };

TEST_F(Health, StatusRulesAndBoundsOfDamageAndHeals) {
  struct Case {
    const char* what;
    Op op;
    long long health, healthMax, amount;
    int lastRally, falsePromise, rebirth, frost, godStrength;
    long long healthAfter, amountAfter;
    int rebirthAfter;
  };
  const long long kMax32 = std::numeric_limits<int32_t>::max();
  const Case cases[] = {
      {"a hit below the health", Op::Deal, 1000, 5000, 999, 0, 0, 0, 0, 0, 1, 999, 0},
      {"a hit of exactly the health is lethal", Op::Deal, 1000, 5000, 1000, 0, 0, 0, 0, 0, 0, 1000, 0},
      {"false promise leaves 1 and keeps the charges", Op::Deal, 1000, 5000, 4000, 0, 1, 2, 0, 0, 1, 4000, 2},
      {"a rebirth charge leaves 1", Op::Deal, 1000, 5000, 1000, 0, 0, 2, 0, 0, 1, 1000, 1},
      {"last rally with false promise heals twice", Op::Deal, 1000, 5000, 500, 1, 1, 0, 0, 0, 2000, 1000, 0},
      {"last rally under the frost curse heals 0", Op::Deal, 1000, 5000, 500, 1, 1, 0, 1, 0, 1000, 0, 0},
      {"last rally takes the god strength bonus", Op::Deal, 1000, 5000, 600, 1, 0, 0, 0, 1, 1660, 660, 0},
      {"a negative hit deals 0", Op::Deal, 1000, 5000, -50, 0, 0, 0, 0, 0, 1000, 0, 0},
      {"a negative hit under last rally heals 0", Op::Deal, 1000, 5000, -50, 1, 0, 0, 0, 0, 1000, 0, 0},
      {"the largest hit ends at 0", Op::Deal, 1000, 5000, kMax32, 0, 0, 0, 0, 0, 0, kMax32, 0},
      {"god strength 600", Op::Heal, 1000, 5000, 600, 0, 0, 0, 0, 1, 1660, 660, 0},
      {"god strength 605", Op::Heal, 1000, 5000, 605, 0, 0, 0, 0, 1, 1665, 665, 0},
      {"the cap keeps the amount", Op::Heal, 4900, 5000, 600, 0, 0, 0, 0, 0, 5000, 600, 0},
      {"a heal above the maximum lowers to it", Op::Heal, 6000, 5000, 10, 0, 0, 0, 0, 0, 5000, 10, 0},
      {"the frost curse blocks the heal", Op::Heal, 1000, 5000, 600, 0, 1, 0, 1, 1, 1000, 0, 0},
      {"a negative heal changes no health", Op::Heal, 6000, 5000, -50, 0, 0, 0, 0, 0, 6000, 0, 0},
      {"a doubled heal saturates", Op::Heal, 1000, 5000, 2'000'000'000, 0, 1, 0, 0, 0, 5000, kMax32, 0},
  };
  for (const Case& c : cases) {
    test::TestBattle fresh;
    Combatant& p = fresh.player();
    p.fighter.Health = c.health;
    p.fighter.HealthMax = c.healthMax;
    p.status[LastRallyTurns] = c.lastRally;
    p.status[FalsePromiseTurns] = c.falsePromise;
    p.status[RebirthCharges] = c.rebirth;
    p.status[FrostCurseTurns] = c.frost;
    p.status[GodStrengthTurns] = c.godStrength;
    Int32 amount = c.amount;
    if (c.op == Op::Deal) {
      DealDamage(fresh.b, Side::Player, amount);
    } else {
      RestoreHealth(fresh.b, Side::Player, amount);
    }
    EXPECT_EQ(p.fighter.Health, c.healthAfter) << c.what;
    EXPECT_EQ(amount, c.amountAfter) << c.what;
    EXPECT_EQ(p.status[RebirthCharges], c.rebirthAfter) << c.what;
    EXPECT_EQ(fresh.b[Side::Computer].fighter.Health, 0) << c.what;
  }
}

TEST_F(Health, ALethalHitStartsTheEndMusicOnlyWithTheSoundOn) {
  Int32 amount = 5000;
  DealDamage(t.b, Side::Computer, amount);
  EXPECT_EQ(computer.Health, 0);
  EXPECT_EQ(t.port.music.calls,
            (std::vector<std::string>{"url Sounds/Battle_End.mp3", "volume 100", "play", "count 1"}));
  // Every further lethal call starts it again; a survived one does not.
  t.port.music.calls.clear();
  DealDamage(t.b, Side::Computer, amount);
  EXPECT_EQ(t.port.music.calls.size(), 4u);
  t.port.music.calls.clear();
  t.player().status[RebirthCharges] = 1;
  DealDamage(t.b, Side::Player, amount);
  EXPECT_EQ(player.Health, 1);
  EXPECT_TRUE(t.port.music.calls.empty());

  t.port.soundOn = false;
  DealDamage(t.b, Side::Player, amount);
  EXPECT_EQ(player.Health, 0);
  EXPECT_TRUE(t.port.music.calls.empty());
}

TEST_F(Health, MagicStaysBetweenZeroAndItsMaximum) {
  SpendMana(t.b, Side::Player, 301);
  EXPECT_EQ(player.Magic, 0);
  SpendMana(t.b, Side::Player, -100);
  EXPECT_EQ(player.Magic, 0);
  RestoreMana(t.b, Side::Player, 450);
  EXPECT_EQ(player.Magic, 450);
  RestoreMana(t.b, Side::Player, 51);
  EXPECT_EQ(player.Magic, 500);
  RestoreMana(t.b, Side::Player, -100);
  EXPECT_EQ(player.Magic, 500);
  SpendMana(t.b, Side::Player, 120);
  EXPECT_EQ(player.Magic, 380);
  EXPECT_EQ(computer.Magic, 0);
}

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
