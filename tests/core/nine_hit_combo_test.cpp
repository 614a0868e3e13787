#include "actions/nine_hit_combo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/computer_turn.h"
#include "actions/player_action.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// 甲 and 乙 on the virtual clock; the caster holds 无敌斩 in slot 3. Every line
// written to the log is kept with its time from the cast.
struct Combo : ::testing::Test, test::DuelFixture {
  struct Line {
    VirtualClock::Ms at;
    std::string text;
  };
  std::vector<Line> lines;
  VirtualClock::Ms start = 0;

  void Hold(Side caster, int level) {
    b[caster].fighter.Skills[2] = ActiveSkill::InvincibleSlash;
    b[caster].fighter.Levels[2] = level;
  }
  void Record() {
    start = clock.Now();
    b.onLogWritten = [this](std::string_view text) { lines.push_back({clock.Now() - start, std::string(text)}); };
  }
  // The critical draw of each hit's pipeline.
  void NoCrits(int hits) {
    for (int i = 0; i < hits; ++i) NoCrit();
  }
  void ExpectHits(int count, const std::string& damage) {
    ASSERT_GE(lines.size(), static_cast<std::size_t>(count));
    for (int k = 1; k <= count; ++k) {
      EXPECT_EQ(lines[k - 1].at, 1 + 420 * (k - 1)) << k;
      EXPECT_EQ(lines[k - 1].text, "【普通伤害】【第 " + std::to_string(k) + " 斩】" + damage + "！") << k;
    }
  }
};

// Hit k at 1 + 420 (k − 1) ms, the closing tick at 3781; the computer's turn,
// armed by the cast with 5000 ms, keeps its count and follows the combo.
TEST_F(Combo, ThePlayersComboBeforeTheComputerActsHandsTheTurnOver) {
  Hold(Side::Player, 1);
  player().fighter.Strength = 40;  // a slash takes the strength factor: 90 × 1.2
  player().fighter.Intelligence = 30;
  Record();
  DoPlayerAction(b, ActiveSkill::InvincibleSlash);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"30.wav"}));
  NoCrits(9);
  clock.Advance(3780);
  ExpectHits(9, "108");
  EXPECT_EQ(computer().fighter.Health, 20000 - 9 * 108);
  EXPECT_TRUE(b.Main().Timer7.Enabled());
  clock.Advance(1);  // 3781: the closing tick
  EXPECT_FALSE(b.Main().Timer7.Enabled());
  EXPECT_TRUE(b.Main().Timer2.Enabled());
  EXPECT_EQ(lines.size(), 9u);
  // The computer's turn at 5000 ms: a normal attack, then the round ends.
  rng.PushDraw(1, 1, 3);
  rng.Push(0.0);
  NoCrit();
  rng.PushDraw(1, 1, 4);
  clock.Advance(1218);
  EXPECT_FALSE(b.turn.ComputerActed);
  clock.Advance(1);
  EXPECT_TRUE(b.turn.ComputerActed);
  EXPECT_EQ(lines.back().at, 5000);
  EXPECT_EQ(b.Main().Label13.Caption, "3秒后进入下一回合。");
  EXPECT_EQ(b.turn.RoundNumber, 2);
}

// Cast second in a round, the combo ends the round itself; the countdown shows
// 2 twice, and the next round starts 3 s after the closing tick.
TEST_F(Combo, ThePlayersComboAfterTheComputerActedEndsTheRound) {
  Hold(Side::Player, 4);
  b.turn.ComputerActed = true;
  Record();
  DoPlayerAction(b, ActiveSkill::InvincibleSlash);
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  EXPECT_FALSE(b.Main().Timer4.Enabled());  // not ended by the action
  EXPECT_EQ(b.turn.RoundNumber, 1);
  NoCrits(9);
  clock.Advance(3781);
  ExpectHits(9, "155");
  EXPECT_EQ(b.Main().Label13.Caption, "2秒后进入下一回合。");
  EXPECT_TRUE(b.Main().Label13.Visible);
  EXPECT_EQ(b.turn.RoundNumber, 2);
  EXPECT_TRUE(b.Main().Timer4.Enabled());
  clock.Advance(1000);
  EXPECT_EQ(b.Main().Label13.Caption, "2秒后进入下一回合。");
  clock.Advance(1000);
  EXPECT_EQ(b.Main().Label13.Caption, "1秒后进入下一回合。");
  clock.Advance(999);
  EXPECT_EQ(b.Main().Label14.Caption, "0");
  clock.Advance(1);  // 6781: round 2 starts; the computer moves first, 1 ms later
  EXPECT_EQ(b.Main().Label14.Caption, "2");
  EXPECT_EQ(Log(), "\n【第2回合】\n");
  EXPECT_FALSE(b.Main().Label13.Visible);
  EXPECT_FALSE(b.turn.PlayerActed);
  EXPECT_FALSE(b.turn.ComputerActed);
  EXPECT_TRUE(b.Main().Timer2.Enabled());
  EXPECT_EQ(b.Main().Timer2.Interval(), 1);
}

// Cast first, the computer's combo holds the player's turn back with 5000 ms
// and gives it 1 ms after the closing tick.
TEST_F(Combo, TheComputersComboGivesThePlayerTheTurnAfterItsClosingTick) {
  Hold(Side::Computer, 3);
  Record();
  ComputerTurn(b);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"30.wav"}));
  EXPECT_TRUE(b.turn.ComputerActed);
  EXPECT_EQ(b.Main().Timer6.Interval(), 5000);
  NoCrits(9);
  clock.Advance(3781);
  ExpectHits(9, "135");
  EXPECT_EQ(player().fighter.Health, 20000 - 9 * 135);
  EXPECT_FALSE(b.Main().Timer8.Enabled());
  EXPECT_FALSE(b.turn.PlayerTurn);
  clock.Advance(1);
  EXPECT_TRUE(b.turn.PlayerTurn);
  EXPECT_FALSE(b.Main().Timer6.Enabled());
}

TEST_F(Combo, TheComputersComboAfterThePlayerActedEndsTheRound) {
  Hold(Side::Computer, 3);
  b.turn.PlayerActed = true;
  ComputerTurn(b);
  EXPECT_FALSE(b.Main().Timer6.Enabled());
  EXPECT_EQ(b.turn.RoundNumber, 1);
  NoCrits(9);
  clock.Advance(3781);
  EXPECT_EQ(b.Main().Label13.Caption, "2秒后进入下一回合。");
  EXPECT_EQ(b.turn.RoundNumber, 2);
  EXPECT_TRUE(b.Main().Timer4.Enabled());
  EXPECT_FALSE(b.Main().Timer6.Enabled());
}

// The hit that takes the target to 0 ends the battle before the next tick,
// which only stops the timer: no further line, no hand-over, no round end.
TEST_F(Combo, AKillMidComboStopsIt) {
  Hold(Side::Player, 1);
  computer().fighter.Health = 200;
  Record();
  DoPlayerAction(b, ActiveSkill::InvincibleSlash);
  NoCrits(3);
  clock.Advance(10000);
  ASSERT_EQ(lines.size(), 4u);
  ExpectHits(3, "90");
  EXPECT_EQ(lines[2].text, "【普通伤害】【第 3 斩】90！");  // reported whole, dealt down to 0
  EXPECT_EQ(lines[3].text, "恭喜【甲】获得了胜利！");
  EXPECT_EQ(computer().fighter.Health, 0);
  EXPECT_FALSE(b.Main().Timer7.Enabled());
  EXPECT_EQ(player().effects.SlashHits, 3);
  EXPECT_FALSE(b.turn.ComputerActed);  // the armed turn stopped at its tick
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  EXPECT_EQ(b.turn.RoundNumber, 1);
}

// A ninth hit that wins the battle: the closing tick only stops the timer, so
// the round-end hint that the victory hid is not shown again.
TEST_F(Combo, AKillOnTheNinthHitEndsNoRound) {
  Hold(Side::Player, 1);
  computer().fighter.Health = 9 * 90;
  b.turn.ComputerActed = true;
  DoPlayerAction(b, ActiveSkill::InvincibleSlash);
  NoCrits(9);
  clock.Advance(10000);
  EXPECT_TRUE(b.turn.BattleOver);
  EXPECT_FALSE(b.Main().Label13.Visible);
  EXPECT_EQ(b.turn.RoundNumber, 1);
  EXPECT_FALSE(b.Main().Timer4.Enabled());
  EXPECT_FALSE(b.Main().Timer7.Enabled());
}

TEST_F(Combo, HitsOnAFrozenTargetOrAnAngelAreZeroAndUnderLastRallyTheyHeal) {
  struct Case {
    const char* name;
    StatusId status;
    std::string damage;
    long long health;
  };
  const Case cases[] = {
      {"frozen", FrozenTurns, "0", 15000},
      {"guardian angel", GuardianAngelTurns, "0", 15000},
      {"last rally", LastRallyTurns, "90", 15000 + 9 * 90},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.player().fighter.Levels[2] = 1;
    t.computer().fighter.Health = 15000;
    t.computer().status[k.status] = 2;
    std::vector<std::string> written;
    t.b.onLogWritten = [&written](std::string_view text) { written.emplace_back(text); };
    StartCombo(t.b, Side::Player);
    for (int i = 0; i < 9; ++i) t.NoCrit();
    t.clock.Advance(3781);
    ASSERT_EQ(written.size(), 9u) << k.name;
    EXPECT_EQ(written[8], "【普通伤害】【第 9 斩】" + k.damage + "！") << k.name;
    EXPECT_EQ(t.computer().fighter.Health, k.health) << k.name;
  }
}

// No hit gets the overload bonus that the cast's passives charge (it would draw
// 300 to 400); the closing tick charges it again.
TEST_F(Combo, OverloadIsClearedByEveryHitAndChargedByTheClosingTick) {
  Hold(Side::Player, 1);
  player().fighter.Passive1 = 0;
  DoPlayerAction(b, ActiveSkill::InvincibleSlash);
  EXPECT_TRUE(player().effects.OverloadCharged);  // the tail's 超负荷
  NoCrits(9);
  clock.Advance(3780);
  EXPECT_FALSE(player().effects.OverloadCharged);
  EXPECT_EQ(player().status[OverloadTurns], 0);
  EXPECT_EQ(computer().fighter.Health, 20000 - 9 * 90);
  clock.Advance(1);
  EXPECT_TRUE(player().effects.OverloadCharged);
  EXPECT_EQ(player().status[OverloadTurns], 4);
}

// The factor by level, on Attack as a double product rounded half to even.
TEST(ComboHits, TheFactorByLevel) {
  struct Case {
    int level, attack, want;
  };
  const Case cases[] = {
      {1, 100, 90},
      {4, 100, 155},
      {2, 50, 57},    // 57.49999999999999
      {3, 350, 473},  // 472.50000000000006
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.computer().fighter.Levels[2] = k.level;
    t.computer().fighter.Attack = k.attack;
    StartCombo(t.b, Side::Computer);
    t.NoCrit();
    t.clock.Advance(1);
    EXPECT_EQ(t.player().fighter.Health, 20000 - k.want) << k.level << " " << k.attack;
  }
}

}  // namespace
}  // namespace qf
