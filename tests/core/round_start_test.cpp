/*
 * Checks what the start of a round does: counters run down, expired bonuses are given back, points
 * and stacks grow, auras and statuses heal or hurt, and one side gets the turn. The trigger is a
 * new caption on Label14, so Start sets RoundNumber, then that label, and the tests read the
 * battle afterwards. The order of the steps matters, since later ones work with the health, magic
 * and agility that earlier ones left. A round start that goes ahead replaces the log, so a test
 * can compare the whole text with one header and its lines.
 */
#include "rules/round_start.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "rules/passive_catalogue.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// 张三 (the player) and 李四 (the computer), every attribute 0, half their health.
struct RoundStart : ::testing::Test {
  // The battle must be declared before p and c, because members are initialised in order of
  // declaration and both references point into it.
  test::TestBattle t;
  Combatant& p = t.player();
  Combatant& c = t.computer();
  void SetUp() override {
    t.b.Main().Label1.Caption = "张三";
    t.b.Main().Label2.Caption = "李四";
    for (Combatant* x : {&p, &c}) {
      x->fighter.HealthMax = 20000;
      x->fighter.MagicMax = 1000;
    }
    // Both values lie below the maximum of 20000, so a heal shows up instead of being cut off.
    p.fighter.Health = 10000;
    c.fighter.Health = 15000;
  }
  // What the round-end countdown does: the round number, then its label.
  void Start(int round) {
    // The number goes first because the caption change below runs the whole round start before it
    // returns.
    t.b.turn.RoundNumber = round;
    t.b.SetCaption(LabelId::Label14, std::to_string(round));
  }
  std::string Log() { return t.b.Main().Text1; }
  static std::string Header(int round) { return "\n【第" + std::to_string(round) + "回合】\n"; }
  // Interval 1 lets the computer act almost at once when it opens the round.
  bool ComputerArmed() { return t.b.Main().Timer2.Enabled() && t.b.Main().Timer2.Interval() == 1; }
};

// Both refusals come before the first change: the old log stays, PlayerActed is not reset and no
// skill point is given.
TEST_F(RoundStart, ARoundLabelOfZeroOrAnOverBattleChangesNothing) {
  t.b.ReplaceLog("旧的");
  t.b.turn.PlayerActed = true;
  Start(0);
  t.b.turn.BattleOver = true;
  Start(3);
  EXPECT_EQ(Log(), "旧的");
  EXPECT_TRUE(t.b.turn.PlayerActed);
  EXPECT_EQ(p.fighter.SkillPoints, 0);
  EXPECT_FALSE(t.b.Main().Timer2.Enabled());
}

TEST_F(RoundStart, RoundOneHasItsHeaderAPointEachNoRegenerationAndATieGoesToTheComputer) {
  p.fighter.Intelligence = 50;
  p.fighter.Strength = 50;
  // The player must be strictly faster to open the round, so 30 against 30 gives the turn to the
  // computer.
  p.fighter.Agility = c.fighter.Agility = 30;
  // All three flags start as true so that their reset can be seen.
  t.b.turn.PlayerActed = t.b.turn.ComputerActed = t.b.turn.PlayerTurn = true;
  Start(1);
  EXPECT_EQ(Log(), "\n【第1回合】\n");
  EXPECT_EQ(p.fighter.SkillPoints, 1);
  EXPECT_EQ(c.fighter.SkillPoints, 1);
  // Round one records 20000 here, although the current health is 10000.
  EXPECT_EQ(p.fighter.HealthAtRoundStart, 20000);
  EXPECT_EQ(p.fighter.HealthAtPrevRoundStart, 0);
  EXPECT_EQ(p.fighter.Health, 10000);
  EXPECT_EQ(p.fighter.Magic, 0);
  EXPECT_FALSE(t.b.turn.PlayerTurn);
  EXPECT_FALSE(t.b.turn.PlayerActed);
  EXPECT_FALSE(t.b.turn.ComputerActed);
  EXPECT_TRUE(ComputerArmed());
  EXPECT_TRUE(t.b.Main().Timer3.Enabled());
  EXPECT_FALSE(t.b.Main().Label18.Visible);

  p.fighter.Health = 9000;
  Start(2);
  EXPECT_EQ(p.fighter.HealthAtPrevRoundStart, 20000);
  // The health is recorded before regeneration: 9000 is stored, then strength 50 adds 50 × 5 =
  // 250.
  EXPECT_EQ(p.fighter.HealthAtRoundStart, 9000);
  EXPECT_EQ(p.fighter.Magic, 50);
  EXPECT_EQ(p.fighter.Health, 9250);
}

TEST_F(RoundStart, TheStrictlyFasterPlayerActsFirstWithTheSkillPointHint) {
  p.fighter.Agility = 31;
  c.fighter.Agility = 30;
  Start(1);
  EXPECT_TRUE(t.b.turn.PlayerTurn);
  EXPECT_FALSE(t.b.Main().Timer2.Enabled());
  // The interval is set even when the player opens the round; what tells the two cases apart is
  // whether the timer runs.
  EXPECT_EQ(t.b.Main().Timer2.Interval(), 1);
  EXPECT_EQ(t.b.Main().Label18.Caption, "【1】点技能点数，点击这里进行加点。");
  EXPECT_TRUE(t.b.Main().Label18.Visible);
  // Label18 appears twice, once for its caption and once for becoming visible.
  EXPECT_EQ(t.port.labelChanges, (std::vector<LabelId>{LabelId::Label14, LabelId::Label18, LabelId::Label18}));

  // Round 4 gives no point: with none to spend there is no hint.
  p.fighter.SkillPoints = 0;
  t.b.SetVisible(LabelId::Label18, false);
  t.port.labelChanges.clear();
  Start(4);
  EXPECT_TRUE(t.b.turn.PlayerTurn);
  EXPECT_EQ(t.port.labelChanges, (std::vector<LabelId>{LabelId::Label14}));

  // The battle spirit given back at this round start makes it a tie.
  p.effects.BattleSpiritActive = true;
  // The counter reaches 0 and the bonus is taken off before the turn is decided, so 40 − 10 = 30
  // meets the computer's 30.
  p.status[BattleSpiritTurns] = 1;
  p.fighter.Agility = 40;
  p.effects.Applied.BattleSpiritAgility = 10;
  Start(5);
  EXPECT_EQ(p.fighter.Agility, 30);
  EXPECT_FALSE(t.b.turn.PlayerTurn);
  EXPECT_TRUE(ComputerArmed());
}

TEST_F(RoundStart, SkillPointsAndStacksGrowWithTheRounds) {
  struct Case {
    const char* what;
    PassiveId passive1, passive2;
    StatusId counter;
    // Only the rounds listed are checked; the ones between them are still played.
    std::map<int, int> after;  // round → counter
  };
  // clang-format off
  const Case cases[] = {
      {"reactive armour every 3rd round, at most 9", kNoPassive, PassiveSkill::ReactiveArmor, ReactiveArmorLayers, {{2, 0}, {3, 1}, {12, 4}, {26, 8}, {27, 9}, {36, 9}}},
      {"grow every 6th round, at most 3", kNoPassive, PassiveSkill::Grow, GrowStacks, {{5, 0}, {6, 1}, {12, 2}, {18, 3}, {36, 3}}},
      {"totem every 4th round, no cap", kNoPassive, PassiveSkill::EmpowerTotem, TotemCharge, {{3, 0}, {4, 1}, {12, 3}, {40, 10}}},
      {"drunken fist every 4th round, at most 9", kNoPassive, PassiveSkill::DrunkenFist, DrunkenFistCharge, {{12, 3}, {32, 8}, {36, 9}, {40, 9}}},
      {"fire shield every 5th round, no cap", kNoPassive, PassiveSkill::FireShield, FireShieldAmount, {{4, 0}, {5, 600}, {30, 3600}}},
      {"mighty blow every 5th round, no cap", PassiveSkill::MightyBlow, kNoPassive, MightyBlowCharge, {{5, 1}, {30, 6}}},
  };
  // clang-format on
  const std::map<int, int> points = {{1, 1}, {2, 2}, {3, 3}, {4, 3}, {6, 4}, {12, 6}, {30, 12}};
  for (const Case& k : cases) {
    test::TestBattle fresh;
    fresh.b.Main();
    Combatant& x = fresh.player();
    x.fighter.Passive1 = k.passive1;
    x.fighter.Passive2 = k.passive2;
    // The rounds are played one by one because the counters build up. Jumping straight to round 12
    // would not give the four steps of rounds 3, 6, 9 and 12.
    for (int round = 1; round <= k.after.rbegin()->first; ++round) {
      fresh.b.turn.RoundNumber = round;
      fresh.b.SetCaption(LabelId::Label14, std::to_string(round));
      if (const auto it = k.after.find(round); it != k.after.end()) {
        EXPECT_EQ(x.status[k.counter], it->second) << k.what << ", round " << round;
      }
      // The checkpoints fit one point in each of the first three rounds and one per three rounds
      // after that: round 12 has 3 + 3 = 6 and round 30 has 3 + 9 = 12.
      if (const auto it = points.find(round); it != points.end()) {
        EXPECT_EQ(x.fighter.SkillPoints, it->second) << "round " << round;
        EXPECT_EQ(fresh.computer().fighter.SkillPoints, it->second) << "round " << round;
      }
    }
    if (k.passive2 == PassiveSkill::ReactiveArmor) {
      // Nine layers at 5 defence each. Rounds 30, 33 and 36 come after the cap and must add no
      // defence either.
      EXPECT_EQ(x.fighter.Defence, 45);
    }
    if (k.passive2 == PassiveSkill::Grow) {
      // Three stacks give 20 attack and 10 strength each; rounds 24, 30 and 36 add nothing more.
      EXPECT_EQ(x.fighter.Attack, 60);
      EXPECT_EQ(x.fighter.Strength, 30);
    }
  }
}

TEST_F(RoundStart, AnUncappedStockStopsAtTheSixteenBitLimit) {
  p.fighter.Passive2 = PassiveSkill::FireShield;
  // 32500 + 600 = 33100 would pass the largest signed 16-bit number, so the stock is cut to 32767
  // instead of wrapping to a negative value.
  p.status[FireShieldAmount] = 32500;
  Start(5);
  EXPECT_EQ(p.status[FireShieldAmount], 32767);
}

TEST_F(RoundStart, BerserkerBloodFollowsTheLostHealthAndBloodlustCountsThousands) {
  p.fighter.Passive2 = PassiveSkill::BerserkerBlood;
  p.fighter.Passive1 = PassiveSkill::Bloodlust;
  p.fighter.Attack = 100;
  p.fighter.Strength = 20;
  p.fighter.Health = 13000;  // 35 % lost
  c.fighter.Health = 16999;
  Start(1);
  // Each full 10 % of lost health is one stack, so 35 % gives 3. A stack is worth 10 attack and 5
  // strength, hence 130 and 35.
  EXPECT_EQ(p.status[BerserkerStacks], 3);
  EXPECT_EQ(p.fighter.Attack, 130);
  EXPECT_EQ(p.fighter.Strength, 35);
  // This counts the opponent's lost health, 20000 − 16999 = 3001, in whole thousands. The player's
  // own loss of 7000 would give 7.
  EXPECT_EQ(p.status[BloodlustStacks], 3);
  p.fighter.Health = 20000;
  // At full health the stacks drop to 0 and their bonuses go with them, back to the starting 100
  // and 20.
  Start(2);
  EXPECT_EQ(p.status[BerserkerStacks], 0);
  EXPECT_EQ(p.fighter.Attack, 100);
  EXPECT_EQ(p.fighter.Strength, 20);
}

TEST_F(RoundStart, BarrierLayersUsedUpComeBackSixRoundsLater) {
  c.fighter.Passive1 = PassiveSkill::TombGuardCloak;
  c.fighter.Defence = 20;  // 100 less the four layers' 80
  // These five round starts only count. The sixth, round 7, restores four layers with 20 defence
  // each, 20 + 80 = 100, and sets the count back to 0.
  for (int round = 2; round <= 6; ++round) Start(round);
  EXPECT_EQ(c.status[BarrierLayers], 0);
  EXPECT_EQ(c.status[BarrierRegenCount], 5);
  Start(7);
  EXPECT_EQ(c.status[BarrierLayers], 4);
  EXPECT_EQ(c.status[BarrierRegenCount], 0);
  EXPECT_EQ(c.fighter.Defence, 100);
  // While the layers are up the count stands still.
  Start(8);
  EXPECT_EQ(c.status[BarrierRegenCount], 0);
}

TEST_F(RoundStart, RegenerationFromStrengthArmourAndDragonBlood) {
  p.fighter.Strength = 30;
  p.status[ReactiveArmorLayers] = 2;
  c.fighter.Strength = 30;
  c.status[ReactiveArmorLayers] = 2;
  c.fighter.Passive1 = PassiveSkill::DragonBlood;
  p.fighter.Intelligence = 25;
  c.fighter.Magic = 990;
  c.fighter.Intelligence = 25;
  Start(2);
  // Strength gives 30 × 5 = 150 and the two armour layers 2 × 15 = 30. With dragon blood the 180
  // becomes half as much again, 270.
  EXPECT_EQ(p.fighter.Health, 10180);
  EXPECT_EQ(c.fighter.Health, 15270);
  EXPECT_EQ(p.fighter.Magic, 25);
  // 990 + 25 is cut to the maximum of 1000.
  EXPECT_EQ(c.fighter.Magic, 1000);
  EXPECT_EQ(Log(), Header(2));  // no line for it

  // Nothing under the frost curse, whose own damage still comes; an amount
  // beyond 16 bits is cut to their limit.
  p.status[FrostCurseTurns] = 2;
  c.fighter.Strength = 5000;
  c.fighter.Health = 0;
  // The heal would be (5000 × 5 + 30) × 1.5 = 37545. A maximum of 40000 lies above that, so it is
  // the 16-bit limit that stops it.
  c.fighter.HealthMax = 40000;
  t.rng.PushDraw(300, 300, 400);
  Start(3);
  EXPECT_EQ(p.fighter.Health, 9880);
  EXPECT_EQ(c.fighter.Health, 32767);
  EXPECT_EQ(Log(), Header(3) + "\n张三本回合因寒霜诅咒扣除300点生命。");
}

TEST_F(RoundStart, TheAurasOfBothSidesInTheirOrder) {
  p.fighter.Passive1 = PassiveSkill::HeartDrainAura;
  p.fighter.Passive2 = PassiveSkill::ManaDestruction;
  c.fighter.Passive1 = PassiveSkill::ArcaneAura;
  c.fighter.Passive2 = PassiveSkill::LivingArmor;
  c.fighter.Health = 12345;
  // Both magic amounts are shares of this maximum: 2 % or 30 restored, then 3 % or 45 removed, so
  // 100 + 30 − 45 = 85.
  c.fighter.MagicMax = 1500;
  c.fighter.Magic = 100;
  c.fighter.Defence = 50;
  c.status[FrostCurseTurns] = 2;  // the living armour line keeps its nominal amount
  t.rng.PushDraw(400, 300, 400);
  Start(1);
  EXPECT_EQ(Log(), Header(1) +
                       "\n李四本回合因竭心光环移除123点生命，1点防御力。"
                       "\n李四本回合因奥术光环恢复30点魔法。"
                       "\n李四本回合因活体树甲恢复100点生命，并提高防御力1点。"
                       "\n李四本回合因寒霜诅咒扣除400点生命。"
                       "\n李四本回合被削除魔法45点。");
  // The drain is 1 % of 12345, rounded down to 123. The 100 of the living armour is missing from
  // the sum because the curse blocks healing.
  EXPECT_EQ(c.fighter.Health, 12345 - 123 - 400);
  // The drain takes one point of defence and the living armour gives one back; the curse does not
  // block that part.
  EXPECT_EQ(c.fighter.Defence, 50);
  EXPECT_EQ(c.fighter.Magic, 85);
}

TEST_F(RoundStart, TheStatusesOfBothSidesInTheirOrderWithTheAmountsTheyWrite) {
  p.fighter.Level(1) = 2;
  p.fighter.Level(2) = 1;
  p.fighter.Level(3) = 1;
  c.fighter.Level(1) = 1;
  c.fighter.Level(2) = 3;
  c.fighter.Level(3) = 2;
  p.fighter.Attack = 100;
  p.fighter.Intelligence = 10;
  p.fighter.Agility = 20;
  p.fighter.Magic = 100;
  c.fighter.Intelligence = 20;
  // Ignite burns for 15 per point of agility between the sides: (30 − 20) × 15 = 150.
  c.fighter.Agility = 30;
  // Counters one above what the effects see after the countdown.
  p.effects.DarkShieldActive = true;
  p.status[DarkShieldTurns] = 1;
  // One round of false promise is left after the countdown. The voodoo heals 120 here, twice the
  // 60 it gives at the same level and intelligence in the voodoo test below.
  p.status[FalsePromiseTurns] = 2;
  p.status[AssaultTurns] = 3;
  p.status[IgniteTurns] = 2;
  p.status[LiquidFireTurns] = 2;
  p.status[ChemicalRageTurns] = 2;
  p.status[VoodooActive] = 1;
  p.status[PoisonTurns] = 2;
  c.status[AssaultTurns] = 2;
  c.status[FrostCurseTurns] = 2;
  c.status[StaticStormTurns] = 3;
  c.status[LiquidFireTurns] = 2;
  c.status[FrozenTurns] = 2;
  // The aid's line names 800, but the frost curse blocks the heal, so the computer's final health
  // leaves it out.
  c.status[NatureAidTurns] = 2;
  t.rng.PushDraw(350, 300, 400);
  Start(1);
  // The lines go effect by effect, with the player before the computer. Order changes the amounts:
  // poison takes 4 % of the health standing at that point, 11790, which gives 471.
  EXPECT_EQ(Log(), Header(1) +
                       "\n张三的无光之盾破碎，对李四造成500点伤害。"
                       "\n怒吼吧！战斗吧！张三本回合因强攻恢复了600点生命。"
                       "\n咆哮吧！决战吧！李四本回合因强攻恢复了0点生命。"
                       "\n张三本回合因引燃损失了150点生命。"
                       "\n李四好不容易从风暴眼探出一点身子，但还是损失200点生命。"
                       "\n张三全身被火焰所灼烧，损失180点生命。"
                       "\n李四置身一片火海中痛苦万分，损失120点生命。"
                       "\n张三本回合因化学狂暴恢复了1400点生命。"
                       "\n李四本回合因冰封禁制恢复了0点生命。"
                       "\n张三服下了秘制巫药，恢复了120点生命。"
                       "\n李四本回合因自然之助恢复了800点生命。"
                       "\n张三本回合因中毒扣除471点生命。"
                       "\n李四本回合因寒霜诅咒扣除350点生命。");
  EXPECT_EQ(p.fighter.Health, 10000 + 600 - 150 - 180 + 1400 + 120 - 471);
  EXPECT_EQ(c.fighter.Health, 15000 - 500 - 200 - 120 - 350);
  EXPECT_EQ(p.fighter.Magic, 60);
  EXPECT_FALSE(p.effects.DarkShieldActive);
  // The frost curse makes the one random draw of this round start.
  EXPECT_EQ(t.rng.Used(), 1);
  EXPECT_TRUE(t.port.music.calls.empty());
  EXPECT_TRUE(ComputerArmed());
}

TEST_F(RoundStart, StaticStormTextsForThreeRoundsThenNothing) {
  p.fighter.Attack = 100;
  p.fighter.Level(3) = 2;
  c.status[StaticStormTurns] = 4;  // as a cast leaves it
  const char* lines[] = {
      "\n李四身处风暴眼，全身被电的麻酥酥的，损失300点生命。",
      "\n李四好不容易从风暴眼探出一点身子，但还是损失300点生命。",
      "\n李四快摆脱静态风暴的控制了！然而仍损失300点生命。",
      "",
  };
  // The countdown comes before the damage, so the storm is seen at 3, 2, 1 and then 0, which
  // writes nothing. A hit is the attack times one more than the level: 100 × 3 = 300.
  for (int round = 2; round <= 5; ++round) {
    Start(round);
    EXPECT_EQ(Log(), Header(round) + lines[round - 2]);
  }
  EXPECT_EQ(c.fighter.Health, 15000 - 900);
}

TEST_F(RoundStart, VoodooAtExactlyTheCostHealsOnlyThePlayer) {
  for (Combatant* x : {&p, &c}) {
    x->status[VoodooActive] = 1;
    x->fighter.Level(2) = 1;
    x->fighter.Magic = 40;
    x->fighter.Intelligence = 10;
  }
  // The cost is 40 magic. The player may spend the last of it, while the computer needs more than
  // 40 and keeps both its magic and the status.
  Start(1);
  EXPECT_EQ(Log(), Header(1) + "\n张三服下了秘制巫药，恢复了60点生命。");
  EXPECT_EQ(p.fighter.Health, 10060);
  EXPECT_EQ(p.fighter.Magic, 0);
  EXPECT_EQ(c.fighter.Health, 15000);
  EXPECT_EQ(c.fighter.Magic, 40);
  EXPECT_EQ(c.status[VoodooActive], 1);

  // Magic regenerates before the voodoo is paid for. The player has only 0 + 10 in that round and
  // gets no line.
  c.fighter.Magic = 31;  // 41 after the regeneration
  Start(2);
  EXPECT_EQ(Log(), Header(2) + "\n李四跳起了祭祀之舞，恢复了60点生命。");
  EXPECT_EQ(c.fighter.Magic, 1);
}

TEST_F(RoundStart, ReloadDrawsForEachOwnerAndCanResetBoth) {
  for (Combatant* x : {&p, &c}) {
    x->fighter.Passive2 = PassiveSkill::Reload;
    x->cooldowns.Set(5, 5);
    x->cooldowns.Set(39, 3);
  }
  // 15 is the highest draw that resets the cooldowns; 16 below is a miss.
  t.rng.PushDraw(15, 1, 100);
  t.rng.PushDraw(15, 1, 100);
  Start(1);
  EXPECT_EQ(Log(), Header(1) +
                       "\n=========\n张三的主动技能冷却时间因为再装填而重置了！\n========="
                       "\n=========\n李四的主动技能冷却时间因为再装填而重置了！\n=========");
  EXPECT_EQ(p.cooldowns.Of(5), 0);
  EXPECT_EQ(c.cooldowns.Of(39), 0);

  // One draw each, the player's first.
  p.cooldowns.Set(5, 5);
  c.cooldowns.Set(5, 5);
  t.rng.PushDraw(16, 1, 100);
  t.rng.PushDraw(1, 1, 100);
  Start(2);
  EXPECT_EQ(Log(), Header(2) + "\n=========\n李四的主动技能冷却时间因为再装填而重置了！\n=========");
  // Without a reset the cooldown only loses its usual one per round.
  EXPECT_EQ(p.cooldowns.Of(5), 4);
  EXPECT_EQ(c.cooldowns.Of(5), 0);
  EXPECT_EQ(t.rng.Left(), 0);
}

TEST_F(RoundStart, ExpiriesGiveBackExactlyWhatWasAppliedAfterARecastAndARaisedLevel) {
  Fighter& f = p.fighter;
  f.Attack = 200;
  f.Defence = 100;
  f.Agility = 40;
  AppliedChanges& applied = p.effects.Applied;
  // God strength cast at level 1 (+50), raised to level 2 and cast again (+60).
  f.Attack += 110;
  // The record adds up what both casts really changed, 50 + 60. The level raised below must not
  // matter, because the expiry takes off this sum and does not work it out again.
  applied.GodStrengthAttack = 110;
  p.effects.GodStrengthActive = true;
  p.status[GodStrengthTurns] = 1;
  f.Level(2) = 3;
  // Chemical rage cast twice while it ran.
  f.Attack += 60;
  applied.ChemicalRageAttack = 60;
  p.effects.ChemicalRageActive = true;
  p.status[ChemicalRageTurns] = 1;
  f.Attack += 50;
  f.Defence += 50;
  applied.AssaultAttack = applied.AssaultDefence = 50;
  p.effects.AssaultActive = true;
  p.status[AssaultTurns] = 1;
  f.Attack += 30;
  f.Agility += 10;
  applied.BattleSpiritAttack = 30;
  applied.BattleSpiritAgility = 10;
  p.effects.BattleSpiritActive = true;
  p.status[BattleSpiritTurns] = 1;
  // The computer's charged punch at level 1 (−80) and ignite at level 1 (−15),
  // both of its levels raised since.
  f.Attack -= 80;
  // Reductions are stored with their sign, so taking the recorded value off returns the lost
  // points.
  applied.WalrusAttack = -80;
  p.effects.WalrusAttackDownActive = true;
  p.status[WalrusAttackDownTurns] = 1;
  f.Agility -= 15;
  applied.IgniteAgility = -15;
  p.effects.IgniteActive = true;
  p.status[IgniteTurns] = 1;
  c.fighter.Level(1) = 4;
  c.fighter.Level(3) = 4;

  // The counters go from 1 to 0 here. Attack stands at 200 + 110 + 60 + 50 + 30 − 80 = 370 and
  // agility at 40 + 10 − 15 = 35 before their changes are undone.
  Start(2);
  EXPECT_EQ(f.Attack, 200);
  EXPECT_EQ(f.Defence, 100);
  EXPECT_EQ(f.Agility, 40);
  // The records must be emptied along with the flags, or a later round start could give the same
  // change back twice; round 3 below checks that.
  EXPECT_EQ(applied.GodStrengthAttack + applied.ChemicalRageAttack + applied.AssaultAttack + applied.AssaultDefence +
                applied.BattleSpiritAttack + applied.BattleSpiritAgility + applied.WalrusAttack + applied.IgniteAgility,
            0);
  for (const bool flag : {p.effects.GodStrengthActive, p.effects.ChemicalRageActive, p.effects.AssaultActive,
                          p.effects.BattleSpiritActive, p.effects.WalrusAttackDownActive, p.effects.IgniteActive}) {
    EXPECT_FALSE(flag);
  }
  EXPECT_EQ(Log(), Header(2));  // the expiries write nothing
  Start(3);
  EXPECT_EQ(f.Attack, 200);
  EXPECT_EQ(f.Agility, 40);
}

TEST_F(RoundStart, IgniteUsesThePlayersAgilityAsItsOwnExpiryLeftIt) {
  // The player's ignite runs out and gives back 15; the computer still burns.
  p.fighter.Agility = 20;
  p.effects.IgniteActive = true;
  p.effects.Applied.IgniteAgility = -15;
  p.status[IgniteTurns] = 1;
  c.fighter.Agility = 30;
  c.status[IgniteTurns] = 3;
  // The expiry comes before the burn, so the computer burns for (35 − 30) × 15 = 75. The old
  // agility of 20 would have left a gap of 10 points.
  Start(1);
  EXPECT_EQ(p.fighter.Agility, 35);
  EXPECT_EQ(Log(), Header(1) + "\n李四本回合因引燃损失了75点生命。");
  // Equal agility burns for 0 and still says so.
  p.fighter.Agility = 30;
  Start(2);
  EXPECT_EQ(Log(), Header(2) + "\n李四本回合因引燃损失了0点生命。");
}

TEST_F(RoundStart, TwoDamagesInOneRoundStartEachWithItsOwnUndyingRules) {
  p.fighter.Health = 300;
  p.status[RebirthCharges] = 1;
  p.status[PoisonTurns] = 3;
  p.status[FrostCurseTurns] = 3;
  // The computer's level 1 makes the poison 3 % of current health: 9 of 300, and 0 once a single
  // point is left.
  c.fighter.Level(3) = 1;
  t.rng.PushDraw(400, 300, 400);
  Start(1);
  EXPECT_EQ(Log(), Header(1) + "\n张三本回合因中毒扣除9点生命。\n张三本回合因寒霜诅咒扣除400点生命。");
  // 291 − 400 would be fatal, so the rebirth charge is spent to hold the player at 1, and no end
  // music plays.
  EXPECT_EQ(p.fighter.Health, 1);
  EXPECT_EQ(p.status[RebirthCharges], 0);
  EXPECT_TRUE(t.port.music.calls.empty());

  t.rng.PushDraw(300, 300, 400);
  // With no charge left the curse takes the last point, and the end music starts.
  Start(2);
  EXPECT_EQ(Log(), Header(2) + "\n张三本回合因中毒扣除0点生命。\n张三本回合因寒霜诅咒扣除300点生命。");
  EXPECT_EQ(p.fighter.Health, 0);
  EXPECT_EQ(t.port.music.calls,
            (std::vector<std::string>{"url Sounds/Battle_End.mp3", "volume 100", "play", "count 1"}));
}

TEST_F(RoundStart, ADarkShieldBurstsAtItsEndEvenWhenUsedUpButNotAfterBreaking) {
  p.effects.DarkShieldActive = true;
  // The burst depends on the shield running out of turns and not on what it can still absorb, so 0
  // left still deals the full 500.
  p.effects.DarkShieldAbsorb = 0;  // used up exactly
  p.status[DarkShieldTurns] = 1;
  // A leftover amount alone is no shield: with DarkShieldActive unset, the computer's side must
  // not burst.
  c.effects.DarkShieldAbsorb = 300;  // left behind by a shield that broke
  c.status[DarkShieldTurns] = 0;
  Start(1);
  EXPECT_EQ(Log(), Header(1) + "\n张三的无光之盾破碎，对李四造成500点伤害。");
  EXPECT_EQ(c.fighter.Health, 14500);
  EXPECT_EQ(p.fighter.Health, 10000);
  // The burst ended the shield, so the next round start must not deal the damage again.
  Start(2);
  EXPECT_EQ(Log(), Header(2));
}

}  // namespace
}  // namespace qf
