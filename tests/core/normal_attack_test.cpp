/*
 * Scripts the random draws of the plain attack and the charged punch, then checks damage,
 * statuses, charges and log text. Draws must be queued in the order the code takes them: base,
 * critical, a dodge draw if the target has that passive, then the text. The charged punch takes
 * the base draw alone. Unless a test changes them, a fighter has attack 100 and health 20000, so a
 * plain attack with a base draw of 0.0 deals 320.
 */
#include "actions/normal_attack.h"

#include <gtest/gtest.h>

#include "actions/computer_turn.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// 甲 attacks 乙; each case scripts the base draw, the critical draw and the text.
struct NormalAttack : ::testing::Test, test::DuelFixture {
  Combatant& p = player();
  Combatant& c = computer();
  // Queues the three draws of one attack that lands without a critical hit and uses the first
  // text. It does not fit a target that can dodge or is frozen, as those take different draws.
  void PushPlain(double base = 0.0) {
    rng.Push(base);
    NoCrit();
    rng.PushDraw(1, 1, 4);
  }
};

// Both products end in exactly .5 and go to the even neighbour: 562.5 down to 562, 1137.5 up to
// 1138. Rounding halves up would break the first row, cutting them off the second.
TEST_F(NormalAttack, TheChargedPunchRoundsHalfToEvenAndSkipsThePipeline) {
  struct Case {
    int attack, strength, want;
  };
  const Case cases[] = {
      {50, 0, 562},     // (0 + 125 + 100) × 2.5 = 562.5
      {100, 60, 1138},  // 350 × 2.5 × 1.3 = 1137.5
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.player().fighter.Attack = k.attack;
    t.player().fighter.Strength = k.strength;
    // The third slot's level sets the attack cut; level 2 takes 100 here.
    t.player().fighter.Levels = {0, 0, 2};
    // Two charges, so the check for 1 afterwards shows that a punch uses one and not all of them.
    t.player().status[WalrusPunchReady] = 2;
    t.computer().fighter.Defence = 400;  // no defence step: the pipeline does not run
    t.rng.Push(0.0);
    ChargedPunch(t.b, Side::Player);
    EXPECT_EQ(t.b.hit.Damage, k.want);
    EXPECT_EQ(t.computer().fighter.Health, 20000 - k.want);
    EXPECT_EQ(t.computer().fighter.Attack, 100 - 100);  // level 2 cuts 100
    // The cut is also recorded as a signed change, apart from the attack value itself.
    EXPECT_EQ(t.computer().effects.Applied.WalrusAttack, -100);
    EXPECT_EQ(t.computer().status[StunTurns], 2);  // equal agility: the computer moves first
    EXPECT_EQ(t.computer().status[WalrusAttackDownTurns], 4);
    EXPECT_EQ(t.player().status[WalrusPunchReady], 1);
    EXPECT_FALSE(t.b.hit.PlayerActionSoundOn);
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"27.wav"}));
    EXPECT_EQ(t.Log(), "\n【海象神拳！】甲充了能的拳头狠狠一揍，乙瞬间飞上了天，造成" + std::to_string(k.want) +
                           "点伤害并击晕一回合，同时降低其攻击力100点。");
  }
}

TEST_F(NormalAttack, APunchOnAShellLosesFiveTimesItsStrengthAndBreaksNatureAid) {
  c.fighter.Passive1 = 20;
  c.fighter.Strength = 60;
  c.status[NatureAidTurns] = 2;
  // The 300 is 5 × 60 strength and comes off after the multiplication; taken off before it, the
  // result would be (1100 − 300) × 2.5 = 2000.
  p.fighter.Attack = 400;  // (1000 + 100) × 2.5 = 2750, less 300
  p.status[WalrusPunchReady] = 1;
  rng.Push(0.0);
  ChargedPunch(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 2450);
  EXPECT_EQ(c.status[NatureAidTurns], 0);
  EXPECT_TRUE(Log().ends_with("同时降低其攻击力。"));  // level 0: no cut
}

TEST(NormalAttackTexts, EachSideDrawsOneOfItsFourTexts) {
  struct Case {
    Side attacker;
    int k;
    const char* line;
  };
  const Case cases[] = {
      {Side::Player, 1, "甲抡起锤子对乙一顿猛砸，造成320点伤害。"},
      {Side::Player, 2, "甲对着乙丢过去几天没洗的臭袜子，造成320点伤害。"},
      {Side::Player, 3, "甲开启了嘴炮模式，乙不堪重负，受到320点伤害。"},
      {Side::Player, 4, "甲给乙发出了喜帖，乙看着这个月已经瘪了的钱包，吐血三升，受到320点伤害。"},
      {Side::Computer, 1, "乙拿起键盘对着甲一顿狂敲，造成320点伤害。"},
      {Side::Computer, 2, "乙丢给甲几条虫子导致其受到惊吓，造成320点伤害。"},
      {Side::Computer, 3, "乙变身甲的妈妈并开启了说教模式，造成320点伤害。"},
      {Side::Computer, 4, "乙把甲关在了地下室，甲几天没吃没喝，受到320点伤害。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.rng.Push(0.0);  // base: 0 + 2.2 × 100 + 100 = 320
    t.NoCrit();
    // The text draw comes last and picks the line by its number from 1 to 4, from the attacker's
    // own set.
    t.rng.PushDraw(k.k, 1, 4);
    PlainAttack(t.b, k.attacker);
    EXPECT_EQ(t.Log(), std::string("\n【普通伤害】") + k.line) << k.k;
  }
}

// The dodge brings the pipeline's result to 0, then 3 × 10 agility is added, so a missed attack
// still deals 30. The log carries the dodge tag along with that damage.
TEST_F(NormalAttack, ExtrasComeAfterThePipelineAndSurviveAMiss) {
  p.fighter.Passive2 = 32;  // 刀光剑影: + 3 × agility
  p.fighter.Agility = 10;
  c.fighter.Passive1 = 6;  // 模糊: a draw of 20 dodges
  rng.Push(0.0);
  rng.PushDraw(100, 1, 100);  // no crit
  rng.PushDraw(20, 1, 100);   // dodged
  // A dodged attack still draws its text.
  rng.PushDraw(1, 1, 4);
  PlainAttack(b, Side::Player);
  EXPECT_EQ(Log(), "\n【伤害闪避】甲抡起锤子对乙一顿猛砸，造成30点伤害。");
  EXPECT_EQ(c.fighter.Health, 20000 - 30);
}

// The intelligence bonus of 3 × 5 goes in before the doubling: 2 × (320 + 15) = 670, where adding
// it afterwards would give 655. The single totem charge is spent on the first attack, so the
// second is back at 335.
TEST_F(NormalAttack, TheTotemDoublesOnceAndEnrageScalesWhatIsLeft) {
  p.fighter.Passive1 = 29;  // 智慧之刃: + 3 × intelligence
  p.fighter.Intelligence = 5;
  p.fighter.Passive2 = 35;
  p.status[TotemCharge] = 1;
  PushPlain();
  PlainAttack(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 2 * (320 + 15));
  PushPlain();
  PlainAttack(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 335);
  EXPECT_EQ(p.status[TotemCharge], 0);
  p.status[EnrageTurns] = 1;
  // Enrage takes its factor from the third slot's level; level 1 gives 1.5. The half in 502.5
  // again goes to the even side.
  p.fighter.Levels = {0, 0, 1};
  PushPlain();
  PlainAttack(b, Side::Player);
  EXPECT_EQ(b.hit.Damage, 502);  // round(335 × 1.5 = 502.5)
}

TEST_F(NormalAttack, AFrozenTargetTakesNothingButTheMightyBlowStillStuns) {
  p.fighter.Passive1 = 25;
  p.status[MightyBlowCharge] = 1;
  c.status[FrozenTurns] = 1;
  // No text draw is queued: a frozen target gets one fixed line.
  rng.Push(0.0);
  NoCrit();
  // The return value tells the caller which charges went into the attack, even though no damage
  // was dealt.
  const AttackCharges used = PlainAttack(b, Side::Player);
  EXPECT_TRUE(used.mightyBlow);
  EXPECT_EQ(Log(), "\n乙处于冰封状态，普通攻击对其无效。");
  EXPECT_EQ(c.fighter.Health, 20000);
  EXPECT_EQ(c.status[StunTurns], 2);
  EXPECT_EQ(p.status[MightyBlowCharge], 0);
}

TEST_F(NormalAttack, TheSeventhCursedAttackFires) {
  p.fighter.Passive1 = 21;
  // Six stacks are already there, so this attack brings the seventh, which fires the curse and
  // sets the count back to 0.
  c.status[MistCurseStacks] = 6;
  p.fighter.Agility = 5;  // the player moves first: no bonus for the player's curse
  PushPlain();
  PlainAttack(b, Side::Player);
  EXPECT_EQ(c.status[MistCurseStacks], 0);
  EXPECT_EQ(c.status[StunTurns], 2);
  EXPECT_EQ(c.fighter.Attack, 98);
  // Attributes have no floor at 0 here: the cut of 2 takes agility from 0 to −2.
  EXPECT_EQ(c.fighter.Agility, -2);
  EXPECT_TRUE(Log().starts_with("\n魔霭诅咒生效了！乙全属性降低2点并眩晕2回合。\n【普通伤害】"));
}

TEST_F(NormalAttack, TheComputersPunchHandsBackAfter2500ms) {
  c.status[WalrusPunchReady] = 1;
  // A ready punch needs just its base draw in the computer's turn, with none queued for a choice
  // of action.
  rng.Push(0.0);
  ComputerTurn(b);
  EXPECT_TRUE(b.turn.ComputerActed);
  EXPECT_TRUE(Log().starts_with("\n【海象神拳！】乙充了能的拳头狠狠一揍，甲"));
  // The player's turn is armed with the punch's own delay.
  EXPECT_EQ(b.Main().Timer6.Interval(), 2500);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"27.wav"}));
}

}  // namespace
}  // namespace qf
