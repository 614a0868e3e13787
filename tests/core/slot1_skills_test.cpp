/*
 * Checks the skills of slot 1 for both casters against worked numbers and exact log lines. It goes
 * from a skill's Cast, through the Gate that lets the computer choose it, to whole turns run by
 * ComputerTurn and PerformSelectedAction. Random draws are queued beforehand, so a test has to
 * push them in the order the code takes them: the critical roll, then a dodge or counter roll,
 * then the choice of text. The numbers build on the fixture's start of 20000 health, 2000 magic,
 * 100 attack and no defence or agility.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/computer_turn.h"
#include "actions/player_action.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/round_start.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"
#include "tests/support/skill_cast_case.h"

namespace qf {
namespace {

using test::CastCase;
using test::kNoCrit;
using test::Laid;
using test::RunCast;
using test::Text;

constexpr Side P = Side::Player;
constexpr Side C = Side::Computer;

// A row holds the skill, its level, the caster, the queued draws and a setup, then the results:
// damage, status counter, cooldown, magic left and log line. The cooldown is set one above the
// described one: 全领域静默 waits 7 rounds at level 1 and the counter starts at 8. 雷击 goes by the
// target's present health, and 15011 × 0.06 = 900.66 rounds up to 901. Where the player draws a
// text, the computer has a single one and draws nothing for it.
TEST(Slot1Skills, OneToSevenForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      {"洗礼, level 2: the heal floors 20010 × 0.06", Baptism, 2, P, {},
       [](auto& t) {
         // 洗礼 goes by the maximum and drops the fraction: 20010 × 0.06 = 1200.6 heals 1200.
         // Starting at 10000 leaves room for the whole heal.
         t.player().fighter.HealthMax = 20010;
         t.player().fighter.Health = 10000;
       },
       0, {}, 4, 1700, "\n甲召唤出了闪瞎眼的圣光，为自己恢复了1200点气血，并永久提升防御力3点。"},
      {"洗礼 of the computer under its false promise: twice the heal, its own text", Baptism, 4, C, {},
       [](auto& t) {
         // Level 4 heals 8 % of 20000, that is 1600, and the false promise doubles it to 3200.
         // From 10000 the doubled heal still fits below the maximum.
         t.computer().fighter.Health = 10000;
         t.computer().status[FalsePromiseTurns] = 2;
       },
       0, {}, 4, 1700, "\n乙打开了聚光灯伪装成圣光，为自己恢复了3200点气血，并永久提升防御力3点。"},
      {"雷击, level 2: 15011 × 0.06 rounds to 901", LightningStrike, 2, P, {kNoCrit, Text(2, 3)},
       [](auto& t) { t.computer().fighter.Health = 15011; },
       901, {}, 4, 1750, "\n【普通伤害】甲穿上了宙斯至宝，瞬间千万道RMB之雷电向乙袭去，造成901点伤害。"},
      {"雷击, the player's third text", LightningStrike, 4, P, {kNoCrit, Text(3, 3)}, {},
       1600, {}, 4, 1750, "\n【普通伤害】甲戴上了生电手套，手指一指，乙一惊，受到1600点伤害。"},
      {"雷击 of the computer: text 1", LightningStrike, 1, C, {kNoCrit}, {},
       1000, {}, 4, 1750, "\n【普通伤害】乙召唤出了闪瞎眼的雷电，手指一挥，雷电便向甲袭去，造成1000点伤害。"},
      {"月光, level 1: the stun with the bonus", Moonlight, 1, P, {kNoCrit, Text(1, 2)}, {},
       300, Laid{C, StunTurns, 2}, 4, 1750,
       "\n【普通伤害】甲得到月之女神的眷顾，咒语一念，一束月光便向乙袭去，造成300点伤害，并击晕1回合。"},
      {"月光, the player's second text", Moonlight, 2, P, {kNoCrit, Text(2, 2)}, {},
       400, Laid{C, StunTurns, 2}, 4, 1750,
       "\n【普通伤害】甲穿上了露娜不朽盾，瞬间月光化身金光，闪瞎了乙的眼睛，造成400点伤害，并击晕1回合。"},
      {"月光 of the computer, level 4: its own text, no bonus", Moonlight, 4, C, {kNoCrit}, {},
       600, Laid{P, StunTurns, 1}, 4, 1750,
       "\n【普通伤害】乙拿出手电筒，咒语一念，手电筒的光变成月光向甲袭去，造成600点伤害，并击晕1回合。"},
      {"全领域静默, level 1", DomainSilence, 1, P, {Text(1, 2)}, {},
       0, Laid{C, SilenceTurns, 4}, 8, 1700, "\n甲用胶带粘住了乙的嘴巴，使得乙无法念咒语，沉默3回合。"},
      {"全领域静默, level 4, the player's second text", DomainSilence, 4, P, {Text(2, 2)}, {},
       0, Laid{C, SilenceTurns, 4}, 5, 1700, "\n甲折断了乙的法杖，导致乙无法施放技能，沉默3回合。"},
      {"全领域静默 of the computer, level 3, the player faster: the bonus", DomainSilence, 3, C, {},
       [](auto& t) { t.player().fighter.Agility = 1; },
       0, Laid{P, SilenceTurns, 4}, 6, 1700, "\n乙抠掉了甲的技能键，使得甲无法施放技能，沉默3回合。"},
      {"伤害加深, level 1, whatever the agilities", DeepenDamage, 1, P, {Text(1, 2)}, {},
       0, Laid{C, ArmorCorrodeTurns, 3}, 5, 1800, "\n甲向乙泼了一些强蚀硫酸，使其受到的伤害提高20%，持续2回合。"},
      {"伤害加深, level 2, the player's second text", DeepenDamage, 2, P, {Text(2, 2)}, {},
       0, Laid{C, ArmorCorrodeTurns, 3}, 5, 1800, "\n甲扒掉了乙的铠甲，使其受到的伤害提高高25%，持续2回合。"},
      {"伤害加深 of the computer, level 4, the player faster", DeepenDamage, 4, C, {},
       [](auto& t) { t.player().fighter.Agility = 1; },
       0, Laid{P, ArmorCorrodeTurns, 3}, 5, 1800, "\n乙向甲泼了一些强蚀硫酸，使其受到的伤害提高35%，持续2回合。"},
      {"化学狂暴", ChemicalRage, 1, P, {}, {}, 0, Laid{P, ChemicalRageTurns, 4}, 7, 1700,
       "\n甲喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定血量并提高30点攻击力，"
       "持续3回合。"},
      {"化学狂暴 of the computer: 一定的血量", ChemicalRage, 3, C, {}, {}, 0, Laid{C, ChemicalRageTurns, 4}, 7,
       1700,
       "\n乙喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定的血量并提高30点攻击力，"
       "持续3回合。"},
      {"幽灵船, level 3: 50 + 400 + 200, the bonus on the caster", GhostShip, 3, P,
       {{50, 0, 100}, kNoCrit, Text(1, 2)}, {},
       650, Laid{P, GhostShipTurns, 3}, 5, 1750,
       "\n【普通伤害】甲驾驶着幽灵船撞向乙造成650点伤害，并在2回合内降低受到的伤害40%。"},
      {"幽灵船, the player's second text", GhostShip, 2, P, {{100, 0, 100}, kNoCrit, Text(2, 2)}, {},
       700, Laid{P, GhostShipTurns, 3}, 5, 1750,
       "\n【普通伤害】甲指挥无人驾驶的幽灵船撞向乙造成700点伤害，并在2回合内降低受到的伤害30%。"},
      {"幽灵船 of the computer, level 1: text 1", GhostShip, 1, C, {{0, 0, 100}, kNoCrit}, {},
       600, Laid{C, GhostShipTurns, 2}, 5, 1750,
       "\n【普通伤害】乙驾驶着幽灵船撞向甲造成600点伤害，并在2回合内降低受到的伤害20%。"},
  };
  // clang-format on
  for (const CastCase& k : cases) RunCast(k);
}

// The bonus is one more round for the caster who moves second. With equal agilities that is the
// player, so 引燃 lasts 4 for the player and 3 for the computer. 强攻 gives both sides 3. 液态火 differs
// by caster on a target already burning with 2 left: the player's cast makes it 2 + 5 = 7, the
// computer's sets it to 5. 秘法鹰隼 raises its own hit, 700 × 1.2 = 840.
TEST(Slot1Skills, TwentyFourToThirtySevenForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      {"引燃, level 1: the bonus", Ignite, 1, P, {}, {}, 0, Laid{C, IgniteTurns, 4}, 7, 1750,
       "\n甲向乙丢出一瓶挥发性化学物质，暂时降低其敏捷值15点，且每回合造成伤害，持续3回合。"},
      {"引燃 of the computer, level 4", Ignite, 4, C, {}, {}, 0, Laid{P, IgniteTurns, 3}, 7, 1750,
       "\n乙拿着火把点燃了甲的衣服，暂时降低其敏捷值30点，且每回合造成伤害，持续3回合。"},
      {"无光之盾, level 2: the bonus on the caster", DarkShield, 2, P, {}, {}, 0, Laid{P, DarkShieldTurns, 4}, 6,
       1750, "\n甲召唤黑暗能量给自己套上一个可以吸收1150点伤害的盾，持续3回合。"},
      {"无光之盾 of the computer, level 4", DarkShield, 4, C, {}, {}, 0, Laid{C, DarkShieldTurns, 3}, 6, 1750,
       "\n乙使用黑暗力量给自己套上一个可以吸收1450点伤害的盾，持续3回合。"},
      {"强攻: no bonus", Assault, 1, P, {}, {}, 0, Laid{P, AssaultTurns, 3}, 6, 1800,
       "\n甲吹响了的强攻的号角，清除部分负面状态，提升攻防50点并每回合回血，持续2回合。"},
      {"强攻 of the computer", Assault, 2, C, {}, {}, 0, Laid{C, AssaultTurns, 3}, 6, 1800,
       "\n乙发出了强攻的号令，清除部分负面状态，攻防提升50点且每回合回血，持续2回合。"},
      {"气运之末, level 2: Strength 30 × 20, the ghost ship purged first", FortunesEnd, 2, P, {kNoCrit},
       [](auto& t) {
         t.player().fighter.Strength = 30;
         t.computer().fighter.Levels[0] = 1;
         // A ghost ship of level 1 would take 20 % off the hit and leave 480. The full 600 shows
         // that it is purged before the damage is worked out.
         t.computer().status[GhostShipTurns] = 2;
       },
       600, Laid{C, GhostShipTurns, 0}, 3, 1800,
       "\n【普通伤害】甲搓热掌心形成了一股激流，乙被冲的头昏脑胀，增益状态全部被清除且受到600点伤害。"},
      {"气运之末 of the computer, level 3", FortunesEnd, 3, C, {kNoCrit},
       [](auto& t) { t.computer().fighter.Strength = 10; },
       300, {}, 3, 1800, "\n【普通伤害】乙向甲射出一股蕴含荡涤之力的能量，清除敌方全部增益状态且造成300点伤害。"},
      {"液态火 adds 5 to a running burn", LiquidFire, 1, P, {},
       [](auto& t) { t.computer().status[LiquidFireTurns] = 2; },
       0, Laid{C, LiquidFireTurns, 7}, 7, 1950,
       "\n甲对着乙喷出了一股热浪使其着火，每回合造成基于智力值的伤害，持续4回合。"},
      {"液态火 of the computer sets a running burn to 5", LiquidFire, 3, C, {},
       [](auto& t) { t.player().status[LiquidFireTurns] = 2; },
       0, Laid{P, LiquidFireTurns, 5}, 7, 1950,
       "\n乙化身双头龙对着甲射出一股液态火，每回合造成基于智力值的伤害，持续4回合。"},
      {"秘法鹰隼, level 2: Intelligence 40 gives 700, which its own factor 1.2 raises", ArcaneFalcon, 2, P,
       {kNoCrit}, [](auto& t) { t.player().fighter.Intelligence = 40; },
       840, {}, 2, 1850, "\n【普通伤害】甲释放出一群鹰隼，乙大骂这种CD短的技能却也无济于事，受到840点伤害。"},
      {"秘法鹰隼 of the computer names the target twice", ArcaneFalcon, 3, C, {kNoCrit}, {},
       300, {}, 2, 1850, "\n【普通伤害】乙向甲放出几只嗷嗷叫要吃人的鹰隼，甲吓得腿软，受到300点伤害。"},
  };
  // clang-format on
  for (const CastCase& k : cases) RunCast(k);
}

// What each cast changes beyond its counter, cooldown, magic and line.
TEST(Slot1Skills, AttributesShieldsAndFlags) {
  using namespace ActiveSkill;
  {
    test::DuelFixture t;  // 洗礼 under the frost curse heals nothing and still shows the heal
    Fighter& f = t.player().fighter;
    f.Levels[0] = 1;
    f.Health = 10000;
    // The curse stops the healing but not the rest of the cast: the defence still rises by 3, the
    // 300 magic is still spent, and the log still names 5 % of 20000, that is 1000.
    t.player().status[FrostCurseTurns] = 1;
    FindSkillBlock(Baptism)->Cast(t.b, P);
    EXPECT_EQ(f.Health, 10000);
    EXPECT_EQ(f.Defence, 3);
    EXPECT_EQ(f.Magic, 1700);
    EXPECT_EQ(t.Log(), "\n甲召唤出了闪瞎眼的圣光，为自己恢复了1000点气血，并永久提升防御力3点。");
  }
  {
    test::DuelFixture t;  // the player's 洗礼 under its false promise keeps its text
    t.player().fighter.Levels[0] = 1;
    t.player().status[FalsePromiseTurns] = 1;
    FindSkillBlock(Baptism)->Cast(t.b, P);
    EXPECT_EQ(t.Log(), "\n甲召唤出了闪瞎眼的圣光，为自己恢复了2000点气血，并永久提升防御力3点。");
  }
  {
    test::DuelFixture t;
    t.computer().fighter.Levels[0] = 2;
    FindSkillBlock(Ignite)->Cast(t.b, C);
    // Applied keeps the change actually made beside the changed attribute, so that the end of the
    // effect can take back exactly that amount.
    EXPECT_EQ(t.player().fighter.Agility, -20);
    EXPECT_EQ(t.player().effects.Applied.IgniteAgility, -20);
    EXPECT_TRUE(t.player().effects.IgniteActive);
    FindSkillBlock(ChemicalRage)->Cast(t.b, P);
    EXPECT_EQ(t.player().fighter.Attack, 130);
    EXPECT_EQ(t.player().effects.Applied.ChemicalRageAttack, 30);
    EXPECT_TRUE(t.player().effects.ChemicalRageActive);
  }
  {
    test::DuelFixture t;  // 强攻 cleanses first, then raises both
    Combatant& p = t.player();
    // Each status that 强攻 removes is set running first; left at 0, the check below would pass
    // without any cleansing.
    for (const StatusId s : kCleansedStatuses) p.status[s] = 2;
    FindSkillBlock(Assault)->Cast(t.b, P);
    for (const StatusId s : kCleansedStatuses) EXPECT_EQ(p.status[s], 0) << int(s);
    EXPECT_EQ(p.fighter.Attack, 150);
    EXPECT_EQ(p.fighter.Defence, 50);
    EXPECT_EQ(p.effects.Applied.AssaultAttack, 50);
    EXPECT_EQ(p.effects.Applied.AssaultDefence, 50);
    EXPECT_TRUE(p.effects.AssaultActive);
  }
  {
    test::DuelFixture t;  // a second 无光之盾 sets the absorb amount anew and adds the turns
    Combatant& p = t.player();
    p.fighter.Levels[0] = 1;
    FindSkillBlock(DarkShield)->Cast(t.b, P);
    // 200 stands for a shield that is nearly used up. The second cast must replace it with the
    // 1300 of level 3 and not add to it, while the turns do add up: 4 + 4 = 8.
    p.effects.DarkShieldAbsorb = 200;
    p.fighter.Levels[0] = 3;
    FindSkillBlock(DarkShield)->Cast(t.b, P);
    EXPECT_EQ(p.effects.DarkShieldAbsorb, 1300);
    EXPECT_EQ(p.status[DarkShieldTurns], 8);
    EXPECT_TRUE(p.effects.DarkShieldActive);
  }
}

// 引燃's bonus goes by the agilities before its cut of 15, which here would
// turn the order of moving round.
TEST(Slot1Skills, TheIgniteBonusGoesByTheAgilitiesBeforeTheCut) {
  // In both cases the target leads by 10 to 0, and the cut of 15 would put it at −5, behind the
  // caster. Comparing the agilities only after the cut would lose the bonus and give 3 turns.
  struct Case {
    int playerAgility, computerAgility;
    Side caster;
    int turns;
  };
  const Case cases[] = {
      {10, 0, C, 4},  // the player moves first: the computer's cast takes the bonus
      {0, 10, P, 4},  // the computer moves first: the player's cast takes it
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.player().fighter.Agility = k.playerAgility;
    t.computer().fighter.Agility = k.computerAgility;
    t.b[k.caster].fighter.Levels[0] = 1;
    FindSkillBlock(ActiveSkill::Ignite)->Cast(t.b, k.caster);
    EXPECT_EQ(t.b[Foe(k.caster)].status[IgniteTurns], k.turns) << k.playerAgility << " " << int(k.caster);
  }
}

// Multicast: a draw of 25 or less adds the skill's extra and its line follows the
// cast's; 26 adds nothing. 液态火 has none.
TEST(Slot1Skills, MulticastExtras) {
  using namespace ActiveSkill;
  // The last two numbers are the counter after the plain cast and the rounds a multicast adds. For
  // 全领域静默 that is 4 + 3 = 7. In each row the extra equals the number of rounds the skill's log
  // line names.
  const test::MulticastCase cases[] = {
      {Moonlight, P, {kNoCrit, Text(1, 2)}, C, StunTurns, 2, 1},
      {DomainSilence, P, {Text(1, 2)}, C, SilenceTurns, 4, 3},
      {DeepenDamage, P, {Text(1, 2)}, C, ArmorCorrodeTurns, 3, 2},
      {ChemicalRage, P, {}, P, ChemicalRageTurns, 4, 3},
      {GhostShip, P, {{0, 0, 100}, kNoCrit, Text(1, 2)}, P, GhostShipTurns, 3, 2},
      {Ignite, P, {}, C, IgniteTurns, 4, 3},
      {DarkShield, P, {}, P, DarkShieldTurns, 4, 3},
      {Assault, P, {}, P, AssaultTurns, 3, 2},
  };
  for (const test::MulticastCase& k : cases) test::RunMulticast(k);
  test::DuelFixture t;
  t.player().fighter.Passive2 = PassiveSkill::Multicast;
  t.player().fighter.Levels[0] = 1;
  // No draw is queued here, and the counter stays at the 5 of a plain cast although the caster has
  // Multicast.
  FindSkillBlock(LiquidFire)->Cast(t.b, P);  // no draw at all
  EXPECT_EQ(t.computer().status[LiquidFireTurns], 5);
}

// The deal step of the damaging skills: refraction on the target, then its counter-hit.
TEST(Slot1Skills, RefractionAndCounterHurtTheCaster) {
  {
    test::DuelFixture t;  // the player's 雷击 of 1000 on a refracting computer
    t.player().fighter.Levels[0] = 1;
    t.computer().fighter.Passive1 = PassiveSkill::Refraction;
    // 100 in 1 to 100 is the critical roll and does not crit; the second draw picks the first of
    // the three texts.
    t.rng.PushDraw(100, 1, 100);
    t.rng.PushDraw(1, 1, 3);
    FindSkillBlock(ActiveSkill::LightningStrike)->Cast(t.b, P);
    // 雷击 at level 1 takes 5 % of 20000, that is 1000. Refraction sends a tenth of it back, so the
    // target loses 900 and the caster 100. The cast's own line still names the full 1000.
    EXPECT_EQ(t.computer().fighter.Health, 20000 - 900);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 100);
    EXPECT_EQ(t.Log(),
              "\n【普通伤害】甲召唤出了闪瞎眼的雷电，手指一挥，雷电便向乙袭去，造成1000点伤害。"
              "\n甲因折射的作用受到100点伤害。");
  }
  // 15 is the highest roll that hits back and 16 the lowest that does not. The counter-hit returns
  // the whole 300 and its line follows the cast's.
  for (const int draw : {15, 16}) {
    test::DuelFixture t;  // the computer's 秘法鹰隼 on a player that hits back 15 times in 100
    t.computer().fighter.Levels[0] = 3;
    t.player().fighter.Passive2 = PassiveSkill::Counterattack;
    t.rng.PushDraw(100, 1, 100);
    t.rng.PushDraw(draw, 1, 100);
    FindSkillBlock(ActiveSkill::ArcaneFalcon)->Cast(t.b, C);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 300);
    EXPECT_EQ(t.computer().fighter.Health, draw == 15 ? 20000 - 300 : 20000);
    const std::string hit = "\n【普通伤害】乙向甲放出几只嗷嗷叫要吃人的鹰隼，甲吓得腿软，受到300点伤害。";
    EXPECT_EQ(t.Log(), draw == 15 ? hit + "\n甲受到攻击后回手就是一巴掌，乙受到等额300点伤害。" : hit);
  }
}

TEST(Slot1Skills, ADodgedMoonlightStillStuns) {
  test::DuelFixture t;
  t.player().fighter.Levels[0] = 1;
  t.computer().fighter.Passive1 = PassiveSkill::Blur;
  t.rng.PushDraw(100, 1, 100);
  // The dodge roll comes between the critical roll and the choice of text, so the three pushes
  // cannot change places.
  t.rng.PushDraw(20, 1, 100);  // the dodge
  t.rng.PushDraw(1, 1, 2);
  FindSkillBlock(ActiveSkill::Moonlight)->Cast(t.b, P);
  EXPECT_EQ(t.computer().fighter.Health, 20000);
  // A dodge takes away the damage but not the status: the stun is laid with its bonus round, 1 + 1
  // = 2.
  EXPECT_EQ(t.computer().status[StunTurns], 2);
  EXPECT_EQ(t.Log(), "\n【伤害闪避】甲得到月之女神的眷顾，咒语一念，一束月光便向乙袭去，造成0点伤害，并击晕1回合。");
}

// An Attack cut below 0 (a charged punch on a weak fighter) must not make a
// negative hit: it would be logged so and would heal the caster through a
// refracting target.
TEST(Slot1Skills, AHitByANegativeAttributeIsNothing) {
  test::DuelFixture t;
  t.player().fighter.Levels[0] = 1;
  t.player().fighter.Attack = -10;
  // Starting below the maximum leaves room for a heal, so that a negative hit thrown back by the
  // refraction would show in the caster's health.
  t.player().fighter.Health = 15000;
  t.computer().fighter.Passive1 = PassiveSkill::Refraction;
  t.rng.PushDraw(100, 1, 100);
  t.rng.PushDraw(1, 1, 2);
  FindSkillBlock(ActiveSkill::Moonlight)->Cast(t.b, P);
  EXPECT_EQ(t.b.hit.Damage, 0);
  EXPECT_EQ(t.player().fighter.Health, 15000);
  EXPECT_EQ(t.computer().fighter.Health, 20000);
  EXPECT_EQ(t.Log(), "\n【普通伤害】甲得到月之女神的眷顾，咒语一念，一束月光便向乙袭去，造成0点伤害，并击晕1回合。");
}

// A second cast while the first one's change stands, with the level raised in
// between: the expiry gives back exactly what both casts took or gave.
TEST(Slot1Skills, ATimedChangeIsGivenBackWholeAfterARecastAtAnotherLevel) {
  test::DuelFixture t;
  Combatant& p = t.player();
  Combatant& c = t.computer();
  p.fighter.Levels[0] = 1;
  for (const SkillId id : {ActiveSkill::ChemicalRage, ActiveSkill::Assault, ActiveSkill::Ignite}) {
    FindSkillBlock(id)->Cast(t.b, P);
  }
  // The raised level makes the second cut of 引燃 25 after a first of 15. An expiry that worked from
  // the present level alone could not arrive at the 40 to give back.
  p.fighter.Levels[0] = 3;
  for (const SkillId id : {ActiveSkill::ChemicalRage, ActiveSkill::Assault, ActiveSkill::Ignite}) {
    FindSkillBlock(id)->Cast(t.b, P);
  }
  // Each cast adds its whole change again, 30 and 30 from 化学狂暴 and 50 and 50 from 强攻, so the sums
  // have to be remembered over both casts.
  EXPECT_EQ(p.fighter.Attack, 100 + 30 + 30 + 50 + 50);
  EXPECT_EQ(p.fighter.Defence, 100);
  EXPECT_EQ(c.fighter.Agility, -15 - 25);
  // Every counter at its last round: the next round start ends them.
  for (const StatusId s : {ChemicalRageTurns, AssaultTurns}) p.status[s] = 1;
  c.status[IgniteTurns] = 1;
  // Set the round number before the caption: writing Label14 is what runs the round start, and
  // that takes the counters from 1 to 0 and ends the effects.
  t.b.turn.RoundNumber = 2;
  t.b.SetCaption(LabelId::Label14, "2");
  EXPECT_EQ(p.fighter.Attack, 100);
  EXPECT_EQ(p.fighter.Defence, 0);
  EXPECT_EQ(c.fighter.Agility, 0);
  EXPECT_FALSE(p.effects.ChemicalRageActive);
  EXPECT_FALSE(p.effects.AssaultActive);
  EXPECT_FALSE(c.effects.IgniteActive);
}

// 气运之末 takes the buffs before its hit: a shield's turns go, its absorb amount stays.
TEST(Slot1Skills, FortunesEndPurgesBeforeItsHit) {
  test::DuelFixture t;
  Combatant& c = t.computer();
  t.player().fighter.Levels[0] = 1;
  t.player().fighter.Strength = 50;  // 500
  c.status[DarkShieldTurns] = 3;
  // The purge clears the shield's turns but not this flag or the amount, so the shield still
  // absorbs the hit that follows in the same cast.
  c.effects.DarkShieldActive = true;
  c.effects.DarkShieldAbsorb = 1000;
  c.status[EnrageTurns] = 2;  // would halve the hit
  t.rng.PushDraw(100, 1, 100);
  FindSkillBlock(ActiveSkill::FortunesEnd)->Cast(t.b, P);
  for (const StatusId s : kPurgedStatuses) EXPECT_EQ(c.status[s], 0) << int(s);
  // 1000 − 500 = 500 shows two things: the shield took the whole hit, and the hit was not halved.
  // With the enrage still running only 250 would have been taken, leaving 750.
  EXPECT_EQ(c.effects.DarkShieldAbsorb, 500);
  // The shield took everything, so no health is lost and the log names 0 points instead of 500.
  EXPECT_EQ(c.fighter.Health, 20000);
  EXPECT_EQ(t.Log(), "\n【普通伤害】甲搓热掌心形成了一股激流，乙被冲的头昏脑胀，增益状态全部被清除且受到0点伤害。");
}

// The common terms of the computer's gates, each at its edge: the skill's cost
// and its reserve (with MagicMax 2000 the reserve binds, with 100 the cost),
// its cooldown, silence, enrage, having acted, the slot's level.
TEST(Slot1Gates, TheCommonTermsAtTheirEdges) {
  using namespace ActiveSkill;
  struct Case {
    SkillId id;
    int cost;
    double reserve;
    int minLevel;
  };
  // clang-format off
  const Case cases[] = {
      {LightningStrike, 250, 0.0, 1}, {Moonlight, 250, 0.4, 1}, {DomainSilence, 300, 0.5, 1},
      {DeepenDamage, 200, 0.3, 1},    {ChemicalRage, 300, 0.0, 1}, {GhostShip, 250, 0.3, 1},
      {Ignite, 250, 0.3, 1},          {DarkShield, 250, 0.3, 1},   {Assault, 200, 0.3, 1},
      {FortunesEnd, 200, 0.3, 3},     {LiquidFire, 50, 0.0, 3},    {ArcaneFalcon, 150, 0.25, 3},
  };
  // clang-format on
  enum Break { None, Magic, Level, Cooling, Silenced, Enraged, Acted };
  // Each round breaks at most one term and leaves the others just good enough, so a false gate can
  // be put down to that term alone. None shows that all of them together at their edges still open
  // it. 洗礼 is not in the table, because it treats enrage differently.
  for (const Case& k : cases) {
    for (const int magicMax : {2000, 100}) {
      // The gate needs whichever is greater, the cost or the reserve. For 月光 with a maximum of
      // 2000 the reserve is 2000 × 0.4 = 800 and binds; with 100 it is only 40, so the cost of 250
      // does. A reserve of 0.0 leaves the cost to decide in both.
      const long long least = std::max<long long>(k.cost, Int(magicMax * k.reserve));
      for (const Break br : {None, Magic, Level, Cooling, Silenced, Enraged, Acted}) {
        test::DuelFixture t;
        Combatant& c = t.computer();
        c.fighter.Skills[0] = k.id;
        c.fighter.MagicMax = magicMax;
        c.fighter.Magic = least - (br == Magic ? 1 : 0);
        // The last three skills of the table open only from level 3 on, so for them level 2 is the
        // one that must fail; for the rest it is level 0.
        c.fighter.Levels[0] = k.minLevel - (br == Level ? 1 : 0);
        if (br == Cooling) c.cooldowns.Set(k.id, 1);
        if (br == Silenced) c.status[SilenceTurns] = 1;
        if (br == Enraged) c.status[EnrageTurns] = 1;
        t.b.turn.ComputerActed = br == Acted;
        EXPECT_EQ(FindSkillBlock(k.id)->Gate(t.b), br == None) << k.id << " " << magicMax << " " << br;
      }
    }
  }
}

// 60 % of 20000 is 12000, and that value itself still counts as enough. One point less closes the
// gate.
TEST(Slot1Gates, LightningStrikeWaitsForAPlayerAtSixtyPercentOrMore) {
  for (const int health : {12000, 11999}) {
    test::DuelFixture t;
    t.computer().fighter.Levels[0] = 1;
    t.player().fighter.Health = health;
    EXPECT_EQ(FindSkillBlock(ActiveSkill::LightningStrike)->Gate(t.b), health == 12000);
  }
}

// Holding 虚妄之诺 in slot 2 changes the rule: 洗礼 then waits until the promise is running, when its
// heal counts double, and enrage closes the gate. Without that skill, enrage does not matter. The
// frost curse closes the gate because a heal under it would give nothing. The health limit is 80 %
// of 20000, that is 16000, with the limit itself included.
TEST(Slot1Gates, BaptismFollowsHealthFrostAndTheFalsePromiseOfSlot2) {
  struct Case {
    const char* name;
    int health;
    SkillId slot2;
    int promise, enrage, frost;
    bool holds;
  };
  const Case cases[] = {
      {"at 80 %", 16000, 0, 0, 0, 0, true},
      {"above 80 %", 16001, 0, 0, 0, 0, false},
      {"enraged without 虚妄之诺", 16000, 0, 0, 1, 0, true},
      {"under the frost curse", 16000, 0, 0, 0, 1, false},
      {"虚妄之诺 held but not running", 16000, ActiveSkill::FalsePromise, 0, 0, 0, false},
      {"虚妄之诺 running", 16000, ActiveSkill::FalsePromise, 1, 0, 0, true},
      {"虚妄之诺 running, enraged", 16000, ActiveSkill::FalsePromise, 1, 1, 0, false},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& c = t.computer();
    c.fighter.Levels[0] = 1;
    c.fighter.Skills[1] = k.slot2;
    c.fighter.Health = k.health;
    c.status[FalsePromiseTurns] = k.promise;
    c.status[EnrageTurns] = k.enrage;
    c.status[FrostCurseTurns] = k.frost;
    EXPECT_EQ(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b), k.holds) << k.name;
  }
  test::DuelFixture t;  // and the common terms
  Combatant& c = t.computer();
  c.fighter.Health = 10000;
  c.fighter.Levels[0] = 1;
  c.fighter.Magic = 299;
  EXPECT_FALSE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
  // 300 is the cost of 洗礼, so the gate opens with exactly enough. This is the open state from
  // which the steps below each break one term.
  c.fighter.Magic = 300;
  EXPECT_TRUE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
  c.status[SilenceTurns] = 1;
  EXPECT_FALSE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
  // Each term is put right again before the next is broken; otherwise an earlier one would keep
  // the gate closed and hide a fault in the later one.
  c.status[SilenceTurns] = 0;
  c.cooldowns.Set(ActiveSkill::Baptism, 1);
  EXPECT_FALSE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
  c.cooldowns.Set(ActiveSkill::Baptism, 0);
  t.b.turn.ComputerActed = true;
  EXPECT_FALSE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
  t.b.turn.ComputerActed = false;
  c.fighter.Levels[0] = 0;
  EXPECT_FALSE(FindSkillBlock(ActiveSkill::Baptism)->Gate(t.b));
}

// Through the turns: the computer's chain casts its slot-1 skill, sound first,
// and hands back after 2500 ms; the player's action plays the sound after.
TEST(Slot1Skills, CastInTheirTurns) {
  {
    test::DuelFixture t;
    t.computer().fighter.Skills = {ActiveSkill::DomainSilence, 0, 0};
    t.computer().fighter.Levels = {1, 0, 0};
    // Runs the computer's whole choice, not just the Cast: 全领域静默 stands alone in slot 1 with its
    // gate open, so it is the skill taken.
    ComputerTurn(t.b);
    EXPECT_EQ(t.Log(), "\n乙抠掉了甲的技能键，使得甲无法施放技能，沉默3回合。");
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"4.wav"}));
    EXPECT_TRUE(t.b.turn.ComputerActed);
    // The interval is the wait before the turn passes on, and it is set only once the cast is
    // done.
    EXPECT_EQ(t.b.Main().Timer6.Interval(), 2500);
  }
  {
    test::DuelFixture t;  // 洗礼's sound comes after its line
    t.computer().fighter.Skills = {ActiveSkill::Baptism, 0, 0};
    t.computer().fighter.Levels = {1, 0, 0};
    t.computer().fighter.Health = 10000;
    std::vector<std::string> seen;
    // Notes how many sounds had been played when a line is written, which gives the order of sound
    // and line. "log 0" means that the line came first.
    t.b.onLogWritten = [&](std::string_view) { seen.push_back("log " + std::to_string(t.port.sounds.size())); };
    ComputerTurn(t.b);
    EXPECT_EQ(seen, (std::vector<std::string>{"log 0"}));
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"1.wav"}));
  }
  {
    test::DuelFixture t;
    t.player().fighter.Skills = {ActiveSkill::Assault, 0, 0};
    t.player().fighter.Levels = {1, 0, 0};
    // Action 1 is the skill in slot 1.
    t.b.window.SelectedAction = 1;
    PerformSelectedAction(t.b);
    EXPECT_EQ(t.Log(), "\n甲吹响了的强攻的号角，清除部分负面状态，提升攻防50点并每回合回血，持续2回合。");
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"28.wav"}));
    EXPECT_EQ(t.b.Main().Timer2.Interval(), 4000);
  }
  {
    test::DuelFixture t;  // too little magic: the frame's failure line only
    t.player().fighter.Skills = {ActiveSkill::Baptism, 0, 0};
    t.player().fighter.Levels = {1, 0, 0};
    // One point below the cost of 300. The turn is spent all the same, but nothing of the skill
    // may happen: no defence, no cooldown and no sound.
    t.player().fighter.Magic = 299;
    t.b.window.SelectedAction = 1;
    PerformSelectedAction(t.b);
    EXPECT_EQ(t.Log(), "\n甲没注意自己的魔量，施放技能失败，白白浪费了一回合。");
    EXPECT_EQ(t.player().fighter.Defence, 0);
    EXPECT_EQ(t.player().cooldowns.Of(ActiveSkill::Baptism), 0);
    EXPECT_TRUE(t.port.sounds.empty());
  }
}

}  // namespace
}  // namespace qf
