/*
 * Checks the skills of the third slot at three depths: a cast run straight through its skill
 * block, the gate that says whether the computer may cast, and whole turns through ComputerTurn,
 * DoPlayerAction and PerformSelectedAction. The tests share one pattern: build a fresh duel
 * fixture, put a skill in the slot with Hold, bend the state of one side, queue the random draws,
 * act, then compare health, statuses, cooldowns, magic, sounds or the exact log. State and draws
 * must be in place before the action, because the cast reads both at once. Tables of rows carry
 * the variants, and a row's name or key value goes into the failure message.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "actions/computer_turn.h"
#include "actions/player_action.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"
#include "tests/support/skill_cast_case.h"

namespace qf {
namespace {

using test::CastCase;
using test::kNoCrit;
using test::Laid;
using test::RunCast;

using Arrange = std::function<void(test::DuelFixture&)>;

constexpr Side P = Side::Player;
constexpr Side C = Side::Computer;

// The skills here with a choice of text draw one out of two, so the range is fixed once and a row
// names just the text: Text(2) picks the second. Rows of the computer queue no such draw, since
// its casts here have a single text.
test::Draw Text(int k) { return test::Text(k, 2); }

// Index 2 is the third slot, counted from zero. Skill and level go in together, because the cast
// takes its strength and cooldown from the level; a level of 0 stands for a skill not learned, as
// a row of the gate table shows.
void Hold(test::DuelFixture& t, Side side, SkillId id, int level) {
  t.b[side].fighter.Skills[2] = id;
  t.b[side].fighter.Levels[2] = level;
}

// Runs the block's cast directly, without the gate and without the steps around a turn, so a test
// sees the effects of the cast alone. The assertion ends this helper before a null block is used,
// but the calling test goes on; the printed id tells which skill had no block.
void Cast(test::DuelFixture& t, Side caster, SkillId id) {
  const SkillBlock* block = FindSkillBlock(id);
  ASSERT_NE(block, nullptr) << id;
  block->Cast(t.b, caster);
}

// The sounds expected after Cast(): the computer's cast plays its own, while the player's list
// stays empty because Cast() never reaches the end of the action.
std::vector<std::string> CastSounds(Side caster, SkillId id) {
  if (caster == Side::Player) return {};  // the player's comes with the action's tail
  return {SkillSound(id)};
}

// Sets the health to this value rather than taking it off, so Hurt(C, 15000) leaves 5000 lost of
// 20000. The values are captured by copy, because the returned function runs after this call has
// ended.
Arrange Hurt(Side side, int health) {
  return [=](test::DuelFixture& t) { t.b[side].fighter.Health = health; };
}

// A row gives the skill, level, caster, draws and setup, then the expected damage, the status and
// its rounds, the cooldown, the magic left and the log. Magic starts at 2000, so 1600 means a cost
// of 400. For 死神镰刀 the level also raises the share: at level 4, 10000 lost × 0.3 × 1.04 = 3120.
// The rounds laid can be one above those in the text, such as 4 for a 守护天使 announced as 3, so the
// two numbers must not be lined up.
TEST(Slot3Skills, DeathScytheToFingerOfDeathForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      // 5000 lost × 0.2 = 1000, and the lower defence already counts: × 1.04.
      {"死神镰刀, level 2", DeathScythe, 2, P, {kNoCrit}, Hurt(C, 15000),
       1040, Laid{C, StunTurns, 0}, 9, 1600,
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成1040点伤害，并永久降低其防御力20点。"},
      {"死神镰刀 of the computer, level 4", DeathScythe, 4, C, {kNoCrit}, Hurt(P, 10000),
       3120, Laid{P, StunTurns, 0}, 9, 1600,
       "\n【普通伤害】乙化身瘟疫法师，一把巨大的镰刀向甲斩去，造成3120点伤害，并永久降低其防御力20点。"},
      {"死神镰刀 on an unhurt target", DeathScythe, 1, P, {kNoCrit}, {},
       0, Laid{C, StunTurns, 0}, 9, 1600,
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成0点伤害，并永久降低其防御力20点。"},
      {"守护天使, level 1: the bonus on the caster", GuardianAngel, 1, P, {}, {},
       0, Laid{P, GuardianAngelTurns, 4}, 8, 1700,
       "\n甲化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害20%，持续3回合。"},
      {"守护天使 of the computer, level 3", GuardianAngel, 3, C, {}, {},
       0, Laid{C, GuardianAngelTurns, 3}, 8, 1700,
       "\n乙化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害40%，持续3回合。"},
      {"剧毒新星, level 1", PoisonNova, 1, P, {kNoCrit}, {},
       600, Laid{C, PoisonTurns, 4}, 8, 1700,
       "\n【普通伤害】甲释放出剧毒之环，乙不幸中招，受到600点伤害，且每回合损失当前生命的3%，持续3回合。"},
      // round(12345 × 0.06 = 740.7)
      {"剧毒新星 of the computer, level 4", PoisonNova, 4, C, {kNoCrit}, Hurt(P, 12345),
       741, Laid{P, PoisonTurns, 3}, 8, 1700,
       "\n【普通伤害】乙释放出剧毒之环，甲不幸中招，受到741点伤害，且每回合损失6%生命值上限的生命，持续3回合。"},
      {"神灭斩, level 2, the player's first text", GodSlayingSlash, 2, P, {kNoCrit, Text(1)}, {},
       1000, Laid{C, StunTurns, 2}, 8, 1700,
       "\n【普通伤害】甲不断搓手掌使得周围空气炙热无比，刹那间便向乙射出一道闪电，造成1000点巨额伤害，且击晕1回合。"},
      {"神灭斩, level 1, the player's second text", GodSlayingSlash, 1, P, {kNoCrit, Text(2)}, {},
       900, Laid{C, StunTurns, 2}, 8, 1700,
       "\n【普通伤害】甲吃了几条朝天椒，火力四射，对着乙就是一道闪电，造成900点巨额伤害，且击晕1回合。"},
      {"神灭斩 of the computer, level 4", GodSlayingSlash, 4, C, {kNoCrit}, {},
       1200, Laid{P, StunTurns, 1}, 8, 1700,
       "\n【普通伤害】乙不断抠脚使得周围空气炙热无比，刹那间便向甲射出一道闪电，造成1200点巨额伤害，且击晕1回合。"},
      {"回光返照, level 2, the player's first text", LastRally, 2, P, {Text(1)}, {},
       0, Laid{P, LastRallyTurns, 3}, 7, 1700,
       "\n甲得到了长寿的秘诀，开启了回光返照模式，免疫所有伤害并恢复等值血量，持续2回合。"},
      {"回光返照, level 4, the player's second text", LastRally, 4, P, {Text(2)}, {},
       0, Laid{P, LastRallyTurns, 3}, 6, 1700,
       "\n甲化身为亚巴顿并且开启了大招，免疫所有伤害并恢复等值血量，持续2回合。"},
      {"回光返照 of the computer, level 3", LastRally, 3, C, {}, {},
       0, Laid{C, LastRallyTurns, 2}, 7, 1700,
       "\n乙开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。"},
      {"回光返照 of the computer, level 1", LastRally, 1, C, {}, {},
       0, Laid{C, LastRallyTurns, 2}, 8, 1700,
       "\n乙开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。"},
      {"超声冲击波, level 3", UltrasonicShockwave, 3, P, {kNoCrit}, {},
       1000, Laid{C, StunTurns, 0}, 7, 1750,
       "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成1000点巨额伤害。"},
      {"超声冲击波 of the computer, level 1", UltrasonicShockwave, 1, C, {kNoCrit}, {},
       800, Laid{P, StunTurns, 0}, 7, 1750,
       "\n【普通伤害】乙用现代设备向甲释放出一道超强声波，造成800点巨额伤害。"},
      // Flat rounds by the level, whoever moves first.
      {"冰晶爆轰, level 4", IceCrystalBlast, 4, P, {}, {},
       0, Laid{C, FrostCurseTurns, 7}, 9, 1650,
       "\n甲向乙丢出一颗爆炸性的冰球，每回合造成随机伤害并阻止其恢复气血，持续6回合。"},
      {"冰晶爆轰 of the computer, level 1", IceCrystalBlast, 1, C, {}, {},
       0, Laid{P, FrostCurseTurns, 4}, 9, 1650,
       "\n乙向甲奋力丢出一颗爆炸球，每回合造成随机伤害并阻止敌方恢复气血，持续3回合。"},
      // 600, and the defence of −10 already counts: × 1.02.
      {"死亡一指, level 1, the player's first text", FingerOfDeath, 1, P, {kNoCrit, Text(1)}, {},
       612, Laid{C, StunTurns, 0}, 8, 1750,
       "\n【普通伤害】甲拜师恶魔巫师习得了死亡一指后，把乙当作试验品，瞬间造成612点伤害并永久降低其防御力10点。"},
      {"死亡一指, level 4, the player's second text", FingerOfDeath, 4, P, {kNoCrit, Text(2)}, {},
       918, Laid{C, StunTurns, 0}, 8, 1750,
       "\n【普通伤害】甲决心洗刷落川之屈辱，对着乙一指，瞬间造成918点巨额伤害并永久降低其防御力10点。"},
      {"死亡一指 of the computer, level 2", FingerOfDeath, 2, C, {kNoCrit}, {},
       714, Laid{P, StunTurns, 0}, 8, 1750,
       "\n【普通伤害】乙去了一趟地狱并习得了死亡一指，回来时看见甲便对其一指，瞬间造成714点巨额伤害且永久降低其防御力10点。"},
  };
  // clang-format on
  for (const CastCase& k : cases) {
    // The caster is unhurt, and only 死神镰刀 and 死亡一指 lower the target's Defence.
    const int defence = k.id == DeathScythe ? -20 : k.id == FingerOfDeath ? -10 : 0;
    // Adds what the row does not hold. The expected defence is the final value, not a change, so
    // it relies on the fixture starting at 0; each point below that raises the damage by 0.2 %,
    // which gives × 1.04 at −20 and × 1.02 at −10.
    RunCast(k, [&k, defence](test::DuelFixture& t, const std::string& name) {
      EXPECT_EQ(t.b[k.caster].fighter.Health, 20000) << name;
      EXPECT_EQ(t.b[Foe(k.caster)].fighter.Defence, defence) << name;
    });
  }
}

// These two skills meet statuses that are already running, where setting a counter and adding to
// it give different results. The attack bonus in the log follows the level as 1.2 + 0.3 × level:
// 1.5 at level 1 and 2.4 at level 4.
TEST(Slot3Skills, EnrageAndStaticStormForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      // A cleanse, and enrage set back to 3 rounds, not 3 more.
      {"激怒, level 1, enraged already", Enrage, 1, P, {},
       [](auto& t) {
         // Enrage starts at 2, so adding would end at 5 and the expected 3 proves that the counter
         // is set. Stun and poison are there for the cleanse to remove.
         t.player().status[EnrageTurns] = 2;
         t.player().status[StunTurns] = 1;
         t.player().status[PoisonTurns] = 2;
       },
       0, Laid{P, EnrageTurns, 3}, 8, 1700,
       "\n甲看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高1.5倍，持续2回合。"},
      {"激怒 of the computer, level 4", Enrage, 4, C, {}, [](auto& t) { t.computer().status[FearTurns] = 1; },
       0, Laid{C, EnrageTurns, 3}, 8, 1700,
       "\n乙进入暴怒状态，清除负面状态且受到的伤害降低50%，普通攻击伤害提高2.4倍，持续2回合。"},
      // The storm is set back to 4; the silence is added to, with the bonus.
      {"静态风暴 in a running storm", StaticStorm, 3, P, {},
       [](auto& t) {
         // Both counters start above zero to tell the two rules apart: the storm goes from 2 to 4,
         // not 6, while the silence ends at 1 + 3 + 1 = 5.
         t.computer().status[StaticStormTurns] = 2;
         t.computer().status[SilenceTurns] = 1;
       },
       0, Laid{C, SilenceTurns, 5}, 9, 1650,
       "\n甲召唤出杜鲁德大草原的夏日风暴，乙被吓得无法释放技能，每回合受到伤害且伤害加深10%。"},
      {"静态风暴 of the computer on a faster player", StaticStorm, 4, C, {},
       [](auto& t) { t.player().fighter.Agility = 1; },
       0, Laid{P, SilenceTurns, 4}, 9, 1650, "\n乙默念咒语，一场风暴在甲周围形成，每回合造成伤害且伤害加深10%。"},
  };
  // clang-format on
  for (const CastCase& k : cases) {
    // The row has room for one laid status, so the second effect of each skill is checked here:
    // the cleanse for 激怒, the storm counter for 静态风暴.
    RunCast(k, [&k](test::DuelFixture& t, const std::string& name) {
      const Combatant& caster = t.b[k.caster];
      if (k.id == Enrage) {
        // Goes through the whole cleanse list, so a debuff that the setup did not lay must also be
        // 0 after the cast.
        for (const StatusId s : kCleansedStatuses) EXPECT_EQ(caster.status[s], 0) << name;
      } else {
        // Both rows end at 4, with a storm already running or without one. The extra round that
        // the silence gets does not reach this counter.
        EXPECT_EQ(t.b[Foe(k.caster)].status[StaticStormTurns], 4) << name;
        // Reads the raw cell beside the lookup by skill id, so a wrong mapping from id to cell
        // fails here even when Set and Of agree with each other.
        EXPECT_EQ(caster.cooldowns.Cooldown[37], caster.cooldowns.Of(StaticStorm)) << name;  // the 38th cell
      }
    });
  }
}

// Covers what a multicast adds to a laid status.
TEST(Slot3Skills, MulticastExtras) {
  using namespace ActiveSkill;
  // The two numbers are the rounds of a plain cast and the rounds that multicast adds. The
  // player's 守护天使 lays 4 in the cast table above, and the extra is 3. The stun row raises the
  // player's agility, which gives the computer's stun one more round than in that table: 2 instead
  // of 1.
  const test::MulticastCase cases[] = {
      {GodSlayingSlash, C, {kNoCrit}, P, StunTurns, 2, 1, [](auto& t) { t.player().fighter.Agility = 5; }},
      {GuardianAngel, P, {}, P, GuardianAngelTurns, 4, 3},
  };
  for (const test::MulticastCase& k : cases) test::RunMulticast(k);
}

// 冰晶爆轰's extra grows with the level, and its line comes before the cast's.
TEST(Slot3Skills, IceCrystalBlastsMulticastLineComesFirst) {
  // The draw decides whether the multicast happens, and the two rows sit on either side of its
  // limit.
  struct Case {
    Side caster;
    int draw;
    int rounds;
    std::string log;
  };
  // At level 4 a plain cast lays 7 rounds, one more than the 6 in its text. A draw of 25 still
  // triggers the multicast and adds 6, so 7 + 6 = 13; a draw of 26 misses, leaving 7 and no extra
  // line.
  const Case cases[] = {
      {P, 25, 13,
       "\n多重施法使得持续的回合数翻倍了！"
       "\n甲向乙丢出一颗爆炸性的冰球，每回合造成随机伤害并阻止其恢复气血，持续6回合。"},
      {C, 26, 7, "\n乙向甲奋力丢出一颗爆炸球，每回合造成随机伤害并阻止敌方恢复气血，持续6回合。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, ActiveSkill::IceCrystalBlast, 4);
    t.b[k.caster].fighter.Passive2 = PassiveSkill::Multicast;
    // This is the one draw queued: the cast deals no direct damage, so there is no critical roll,
    // and a level 4 cast has no text to choose.
    t.rng.PushDraw(k.draw, 1, 100);
    Cast(t, k.caster, ActiveSkill::IceCrystalBlast);
    EXPECT_EQ(t.b[Foe(k.caster)].status[FrostCurseTurns], k.rounds) << k.draw;
    // Compares the whole log, which fixes the order of the lines: the multicast is announced
    // before the cast itself.
    EXPECT_EQ(t.Log(), k.log) << k.draw;
  }
}

// Follows one hit of 1000 through both passives of the target. Refraction sends a tenth back, then
// the counterattack answers with the full amount of the hit.
TEST(Slot3Skills, AHitIsRefractedThenCountered) {
  test::DuelFixture t;
  Hold(t, P, ActiveSkill::UltrasonicShockwave, 3);
  t.computer().fighter.Passive1 = PassiveSkill::Refraction;
  t.computer().fighter.Passive2 = PassiveSkill::Counterattack;
  t.NoCrit();
  // Queued after the critical roll because the cast uses the draws in that order. A 15 out of 100
  // lets the counterattack happen.
  t.rng.PushDraw(15, 1, 100);
  Cast(t, P, ActiveSkill::UltrasonicShockwave);
  EXPECT_EQ(t.Log(),
            "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成1000点巨额伤害。"
            "\n甲因折射的作用受到100点伤害。"
            "\n乙受到攻击后回手就是一巴掌，甲受到等额1000点伤害。");
  // The refracted share is taken off what the target suffers: 1000 − 100 = 900.
  EXPECT_EQ(t.computer().fighter.Health, 20000 - 900);
  // The caster pays twice: 100 from the refraction and 1000 from the counterattack, which is
  // counted from the hit before the refracted share comes off.
  EXPECT_EQ(t.player().fighter.Health, 20000 - 100 - 1000);
}

// A negative base would be logged as negative damage and hand the caster
// health through the refraction share.
TEST(Slot3Skills, ANegativeBaseHitsForNothing) {
  // Each row reaches a negative base by its own road: an Attack of −50, or a health of 20500 that
  // makes the lost health 20000 − 20500 = −500.
  struct Case {
    const char* name;
    SkillId id;
    Arrange setup;
    const char* log;
  };
  const Case cases[] = {
      {"超声冲击波 with Attack below 0", ActiveSkill::UltrasonicShockwave,
       [](test::DuelFixture& t) { t.player().fighter.Attack = -50; },
       "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成0点巨额伤害。"},
      {"死神镰刀 on a target above its maximum", ActiveSkill::DeathScythe,
       [](test::DuelFixture& t) { t.computer().fighter.Health = 20500; },
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成0点伤害，并永久降低其防御力20点。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, P, k.id, 1);
    // Refraction is what would turn a negative hit into health for the caster, so it must be on
    // the target for the check of the player's health to mean anything.
    t.computer().fighter.Passive1 = PassiveSkill::Refraction;
    k.setup(t);
    // Read after the setup, since the second row changes the target's health there. The cast must
    // leave 20500 as it is and not pull it back to the maximum.
    const long long targetBefore = t.computer().fighter.Health;
    t.NoCrit();
    Cast(t, P, k.id);
    // An exact match also shows that a hit of 0 writes no refraction line.
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_EQ(t.player().fighter.Health, 20000) << k.name;
    EXPECT_EQ(t.computer().fighter.Health, targetBefore) << k.name;
  }
}

// 海象神拳！ charges the caster's next normal attack; neither side's cast plays a sound.
TEST(Slot3Skills, WalrusPunchChargesTheNextAttack) {
  // The second row starts with a charge in place, to show that a cast adds one and does not merely
  // switch the charge on.
  struct Case {
    const char* name;
    int level;
    Side caster;
    int readyBefore;
    const char* log;
  };
  const Case cases[] = {
      {"the player's", 1, P, 0, "\n甲的拳头已经充能完毕！乙要小心了！"},
      {"the computer's, charged already", 3, C, 1, "\n乙的拳头已经巨大化完成！甲吓得瘫坐在地。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, ActiveSkill::WalrusPunch, k.level);
    t.b[k.caster].status[WalrusPunchReady] = k.readyBefore;
    Cast(t, k.caster, ActiveSkill::WalrusPunch);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    // Charges add up: 0 becomes 1, and 1 becomes 2.
    EXPECT_EQ(t.b[k.caster].status[WalrusPunchReady], k.readyBefore + 1) << k.name;
    EXPECT_EQ(t.b[k.caster].cooldowns.Of(ActiveSkill::WalrusPunch), 8) << k.name;
    EXPECT_EQ(t.b[k.caster].fighter.Magic, 1700) << k.name;
    // The computer's row is the telling one here, because its casts of other skills play their own
    // sound. The player's silence needs the whole action, which the next test runs.
    EXPECT_TRUE(t.port.sounds.empty()) << k.name;
  }
}

// Goes through DoPlayerAction because the player's sound belongs to the end of the action; with
// Cast() the list would be empty for any skill.
TEST(Slot3Skills, TheWalrusPunchCastIsSilentForThePlayer) {
  test::DuelFixture t;
  Hold(t, P, ActiveSkill::WalrusPunch, 1);
  DoPlayerAction(t.b, ActiveSkill::WalrusPunch);
  EXPECT_TRUE(t.port.sounds.empty());
  EXPECT_TRUE(t.b.hit.PlayerActionSoundOn);  // back on for the next action
  // Shorter than the 3000 that the click on 激怒 leaves on the same timer in the last test.
  EXPECT_EQ(t.b.Main().Timer2.Interval(), 2000);
}

// The skill puts back the health of the previous round start and adds 20 per point of agility, 7 ×
// 20 = 140. Each level takes one off the cooldown, from 8 at level 1 to 5 at level 4. The first
// row stores 0 as the earlier health, so using it in round 2 would give 140 instead of the
// expected 20000.
TEST(Slot3Skills, TimeReversalTurnsHealthBack) {
  struct Case {
    const char* name;
    Side caster;
    int round;
    int level;
    int prev, health, agility;
    long long want;
    int cooldown;
  };
  // clang-format off
  const Case cases[] = {
      {"round 2: full health, the bonus still shown", P, 2, 1, 0, 5000, 7, 20000, 8},
      {"full health before: above the maximum", C, 3, 2, 20000, 15000, 7, 20140, 7},
      {"it can lower the health", P, 3, 4, 8000, 15000, 7, 8140, 5},
      {"no heal block applies", C, 4, 3, 10000, 6000, 7, 10140, 6},
  };
  // clang-format on
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, ActiveSkill::TimeReversal, k.level);
    // A reference into the fixture, so the checks after the cast read the changed fighter and not
    // a copy.
    Fighter& f = t.b[k.caster].fighter;
    f.HealthAtPrevRoundStart = k.prev;
    f.Health = k.health;
    f.Agility = k.agility;
    // The frost curse is the heal block that must not stop the return of health. The hex is there
    // for the cleanse to remove.
    t.b[k.caster].status[FrostCurseTurns] = 2;
    t.b[k.caster].status[HexTurns] = 1;
    t.b.turn.RoundNumber = k.round;
    Cast(t, k.caster, ActiveSkill::TimeReversal);
    EXPECT_EQ(f.Health, k.want) << k.name;
    EXPECT_EQ(f.Magic, 1700) << k.name;
    EXPECT_EQ(t.b[k.caster].cooldowns.Of(ActiveSkill::TimeReversal), k.cooldown) << k.name;
    EXPECT_EQ(t.b[k.caster].status[HexTurns], 0) << k.name;
    // The same 140 is logged in all four rows, also in round 2, where the health stays at 20000
    // and the bonus is not added.
    EXPECT_EQ(t.Log(),
              k.caster == P
                  ? "\n甲钻入时空漩涡回到2回合以前，获得了当时的血量，清除部分负面状态并额外恢复140点生命。"
                  : "\n乙找到了时光机，于是乘坐着它回到了2回合以前并获得了当时的血量，清除部分负面状态并额外恢复"
                    "140点生命。")
        << k.name;
    EXPECT_EQ(t.port.sounds, CastSounds(k.caster, ActiveSkill::TimeReversal)) << k.name;
  }
}

// A negative agility (cut by 引燃) makes a negative bonus: a health it takes to
// 0 or below is a lethal hit, which the death check then declares.
TEST(Slot3Skills, TimeReversalToZeroOrBelowIsALethalHit) {
  // Runs both sides with sound on and off, because the outcome of the battle must not depend on
  // the sound setting.
  for (const Side caster : kSides) {
    for (const bool soundOn : {true, false}) {
      test::DuelFixture t;
      t.port.soundOn = soundOn;
      Hold(t, caster, ActiveSkill::TimeReversal, 2);
      Fighter& f = t.b[caster].fighter;
      f.HealthAtPrevRoundStart = 100;
      f.Agility = -10;  // 100 − 200
      t.b.turn.RoundNumber = 3;
      // Switched off first, so that finding it enabled afterwards proves that the cast started it.
      t.b.Main().Timer3.Disable();
      Cast(t, caster, ActiveSkill::TimeReversal);
      // The sum is −100, but the stored health stops at 0.
      EXPECT_EQ(f.Health, 0) << Index(caster);
      // With sound on, the lethal hit makes four calls to the music port; with sound off it makes
      // none.
      EXPECT_EQ(t.port.music.calls.size(), soundOn ? 4u : 0u) << Index(caster);
      EXPECT_TRUE(t.b.Main().Timer3.Enabled()) << Index(caster);
      t.clock.Advance(2);  // the redraw, then the death check
      EXPECT_TRUE(t.b.turn.BattleOver) << Index(caster);
      // The winner is the other side, since the caster brought its own health down: the player's
      // cast hands the victory to 乙.
      EXPECT_NE(t.Log().find(caster == P ? "恭喜【乙】获得了胜利！" : "恭喜【甲】获得了胜利！"), std::string::npos)
          << Index(caster);
    }
  }
}

// The cast pays, sets the cooldown, plays its sound and starts a timer. It logs nothing itself, so
// a check for damage right after the cast would find none.
TEST(Slot3Skills, InvincibleSlashOnlyStartsTheCombo) {
  for (const Side caster : kSides) {
    test::DuelFixture t;
    Hold(t, caster, ActiveSkill::InvincibleSlash, 3);
    // A count left over from an earlier combo. Starting at 9 makes the reset to 0 visible below.
    t.b[caster].effects.SlashHits = 9;
    Cast(t, caster, ActiveSkill::InvincibleSlash);
    // The sides have separate combo timers, so the choice must follow the caster.
    const Timer& combo = caster == P ? t.b.Main().Timer7 : t.b.Main().Timer8;
    EXPECT_TRUE(combo.Enabled());
    EXPECT_EQ(combo.Interval(), 1);
    EXPECT_EQ(t.b[caster].effects.SlashHits, 0);
    EXPECT_EQ(t.b[caster].cooldowns.Of(ActiveSkill::InvincibleSlash), 8);
    EXPECT_EQ(t.b[caster].fighter.Magic, 1700);
    EXPECT_EQ(t.Log(), "");
    EXPECT_EQ(t.port.sounds, CastSounds(caster, ActiveSkill::InvincibleSlash));
  }
}

// The computer's gates: each starts from a computer that may cast the skill
// (slot 3 at the level, magic exactly the cost) and moves one condition to its edge.
TEST(Slot3Gates, EachConditionAtItsEdge) {
  using namespace ActiveSkill;
  // The level and magic are part of the row, because both can be the condition on trial: level 0
  // is a skill not learned, and 299 is one short of a cost of 300.
  struct Case {
    const char* name;
    SkillId id;
    int level;
    int magic;
    Arrange setup;
    bool holds;
  };
  // Wraps a change to one fighter into the setup type that takes the whole fixture, so a row
  // states just what it changes. The change is captured by copy and can be used after the wrapper
  // returns.
  const auto player = [](auto change) { return [=](test::DuelFixture& t) { change(t.player()); }; };
  const auto computer = [](auto change) { return [=](test::DuelFixture& t) { change(t.computer()); }; };
  // Laid on the player, the target of the skills whose rows use it.
  const auto ghostShip = player([](Combatant& p) { p.status[GhostShipTurns] = 1; });
  // The computer held 20000 at the previous round start.
  const auto turnedBack = [](int round, int health) {
    // The edge is a loss of 1300 since the previous round start: 20000 − 18700 holds and 20000 −
    // 18701 = 1299 does not. The rows for round 2 and level 1 lose 2000, well past the edge, so
    // that the round or the level alone refuses them.
    return [=](test::DuelFixture& t) {
      t.b.turn.RoundNumber = round;
      t.computer().fighter.HealthAtPrevRoundStart = 20000;
      t.computer().fighter.Health = health;
    };
  };
  // clang-format off
  const Case cases[] = {
      {"守护天使 free", GuardianAngel, 1, 300, nullptr, true},
      {"守护天使 magic short", GuardianAngel, 1, 299, nullptr, false},
      {"守护天使 not learned", GuardianAngel, 0, 300, nullptr, false},
      {"守护天使 cooling", GuardianAngel, 1, 300, computer([](Combatant& c) { c.cooldowns.Set(GuardianAngel, 1); }), false},
      {"守护天使 silenced", GuardianAngel, 1, 300, computer([](Combatant& c) { c.status[SilenceTurns] = 1; }), false},
      {"守护天使 enraged", GuardianAngel, 1, 300, computer([](Combatant& c) { c.status[EnrageTurns] = 1; }), false},
      {"守护天使 acted", GuardianAngel, 1, 300, [](test::DuelFixture& t) { t.b.turn.ComputerActed = true; }, false},
      {"死神镰刀 player at half", DeathScythe, 1, 400, player([](Combatant& p) { p.fighter.Health = 10000; }), true},
      {"死神镰刀 player above half", DeathScythe, 1, 400, player([](Combatant& p) { p.fighter.Health = 10001; }), false},
      {"剧毒新星 level 3", PoisonNova, 3, 300, nullptr, true},
      {"剧毒新星 level 2", PoisonNova, 2, 300, nullptr, false},
      {"剧毒新星 ghost ship", PoisonNova, 3, 300, ghostShip, false},
      {"神灭斩 ghost ship", GodSlayingSlash, 3, 300, ghostShip, false},
      {"神灭斩 level 3", GodSlayingSlash, 3, 300, nullptr, true},
      {"回光返照 at 60 %", LastRally, 1, 300, computer([](Combatant& c) { c.fighter.Health = 12000; }), true},
      {"回光返照 above 60 %", LastRally, 1, 300, computer([](Combatant& c) { c.fighter.Health = 12001; }), false},
      {"超声冲击波 level 3", UltrasonicShockwave, 3, 250, nullptr, true},
      {"超声冲击波 ghost ship", UltrasonicShockwave, 3, 250, ghostShip, false},
      {"冰晶爆轰 player at 80 %", IceCrystalBlast, 3, 350, player([](Combatant& p) { p.fighter.Health = 16000; }), true},
      {"冰晶爆轰 player above 80 %", IceCrystalBlast, 3, 350, player([](Combatant& p) { p.fighter.Health = 16001; }), false},
      {"冰晶爆轰 level 2", IceCrystalBlast, 2, 350, player([](Combatant& p) { p.fighter.Health = 16000; }), false},
      {"死亡一指 level 3", FingerOfDeath, 3, 250, nullptr, true},
      {"死亡一指 ghost ship", FingerOfDeath, 3, 250, ghostShip, false},
      {"海象神拳！ level 1", WalrusPunch, 1, 300, nullptr, true},
      {"海象神拳！ ghost ship", WalrusPunch, 1, 300, ghostShip, false},
      {"无敌斩 level 3", InvincibleSlash, 3, 300, nullptr, true},
      {"无敌斩 level 2", InvincibleSlash, 2, 300, nullptr, false},
      {"无敌斩 guardian angel", InvincibleSlash, 3, 300, player([](Combatant& p) { p.status[GuardianAngelTurns] = 1; }), false},
      {"无敌斩 frozen player", InvincibleSlash, 3, 300, player([](Combatant& p) { p.status[FrozenTurns] = 1; }), false},
      {"无敌斩 ghost ship", InvincibleSlash, 3, 300, ghostShip, false},
      {"时光倒流 lost 1300 in round 3", TimeReversal, 2, 300, turnedBack(3, 18700), true},
      {"时光倒流 lost 1299", TimeReversal, 2, 300, turnedBack(3, 18701), false},
      {"时光倒流 round 2", TimeReversal, 2, 300, turnedBack(2, 18000), false},
      {"时光倒流 level 1", TimeReversal, 1, 300, turnedBack(3, 18000), false},
      {"静态风暴 level 3", StaticStorm, 3, 350, nullptr, true},
      {"静态风暴 level 2", StaticStorm, 2, 350, nullptr, false},
  };
  // clang-format on
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, C, k.id, k.level);
    t.computer().fighter.Magic = k.magic;
    // Rows without a setup carry nullptr, which makes an empty std::function. Calling that would
    // throw, hence the test before the call.
    if (k.setup) k.setup(t);
    EXPECT_EQ(FindSkillBlock(k.id)->Gate(t.b), k.holds) << k.name;
  }
}

// 激怒 waits for one of the debuffs that the player's skills can lay, and only
// for those; neither enrage nor silence holds it back.
TEST(Slot3Gates, EnrageWaitsForTheDebuffsThePlayerCanLay) {
  using namespace ActiveSkill;
  // The player's skills decide what the computer waits for, so a row lists all three of them
  // beside the statuses already on the computer.
  struct Case {
    const char* name;
    std::array<SkillId, 3> playerSkills;
    std::vector<StatusId> computerStatuses;
    int magic;
    bool holds;
  };
  // A full set of skills for which the gate does not wait: with it a clean computer passes at
  // once. Rows that need a waiting gate swap one of these for a skill that lays a debuff.
  const std::array<SkillId, 3> layNone = {Baptism, ManaVoid, DeathScythe};
  const Case cases[] = {
      {"the player lays none", layNone, {}, 300, true},
      {"enraged and silenced", layNone, {EnrageTurns, SilenceTurns}, 300, true},
      {"magic short", layNone, {}, 299, false},
      {"frozen", layNone, {FrozenTurns}, 300, false},
      {"the player holds 引燃, nothing on", {Ignite, ManaVoid, DeathScythe}, {}, 300, false},
      {"the player holds 野蛮咆哮, feared", {Baptism, SavageRoar, DeathScythe}, {FearTurns}, 300, true},
      {"the player holds 海象神拳！, attack cut", {Baptism, ManaVoid, WalrusPunch}, {WalrusAttackDownTurns}, 300, true},
      {"the player holds 神灭斩, only the frost curse on",
       {Baptism, ManaVoid, GodSlayingSlash},
       {FrostCurseTurns},
       300,
       false},
      {"the player holds 静态风暴 only", {Baptism, ManaVoid, StaticStorm}, {}, 300, true},
  };
  // The last four rows show which statuses count: with 引燃 and nothing on the computer the gate
  // waits, with 野蛮咆哮 and fear on it opens. A frost curse does not satisfy the wait for 神灭斩, and
  // 静态风暴 causes no wait at all.
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, C, Enrage, 1);
    t.computer().fighter.Magic = k.magic;
    // Replaces the whole set, so the fixture's own skills cannot add a debuff to wait for.
    t.player().fighter.Skills = k.playerSkills;
    for (const StatusId s : k.computerStatuses) t.computer().status[s] = 1;
    EXPECT_EQ(FindSkillBlock(Enrage)->Gate(t.b), k.holds) << k.name;
  }
  test::DuelFixture t;
  Hold(t, C, Enrage, 1);
  t.computer().cooldowns.Set(Enrage, 1);
  EXPECT_FALSE(FindSkillBlock(Enrage)->Gate(t.b));
  // Clears the cooldown again, so the next refusal comes from ComputerActed and not from what the
  // step before left behind.
  t.computer().cooldowns.Set(Enrage, 0);
  t.b.turn.ComputerActed = true;
  EXPECT_FALSE(FindSkillBlock(Enrage)->Gate(t.b));
}

// Runs the whole turn at both sides of the half: 10000 of 20000 casts the skill, 10001 falls
// through to the normal attack. The two paths use different draws, so the queue is filled to match
// the expected path.
TEST(Slot3Skills, TheComputersSlot3ChainCastsDeathScytheOnlyWhileThePlayerIsAtHalf) {
  for (const int health : {10000, 10001}) {
    test::DuelFixture t;
    Hold(t, C, ActiveSkill::DeathScythe, 1);
    t.player().fighter.Health = health;
    const bool casts = health == 10000;
    if (casts) {
      t.NoCrit();
    } else {  // the normal attack's sound, base, critical draw and text
      t.rng.PushDraw(1, 1, 3);
      t.rng.Push(0.0);
      t.NoCrit();
      t.rng.PushDraw(1, 1, 4);
    }
    ComputerTurn(t.b);
    EXPECT_EQ(t.Log().starts_with("\n【普通伤害】乙化身瘟疫法师"), casts) << health;
    // The wait after the turn also tells the paths apart: 2500 after a skill and 300 after a
    // normal attack.
    EXPECT_EQ(t.b.Main().Timer6.Interval(), casts ? 2500 : 300) << health;
  }
}

// A ready 激怒 in slot 3 lets a stunned computer take its turn, and a feared
// player cast it in the click that cleanses.
TEST(Slot3Skills, EnrageIsTheWayOutOfControl) {
  test::DuelFixture t;
  Hold(t, C, ActiveSkill::Enrage, 1);
  t.computer().status[StunTurns] = 2;
  ComputerTurn(t.b);
  EXPECT_EQ(t.computer().status[StunTurns], 0);
  EXPECT_EQ(t.computer().status[EnrageTurns], 3);
  // The exact list shows that the sound was played once.
  EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"33.wav"}));
  EXPECT_EQ(t.b.Main().Timer6.Interval(), 2500);

  // A second fixture, so the player's case starts without the statuses, sounds and log of the
  // computer's turn.
  test::DuelFixture u;
  Hold(u, P, ActiveSkill::Enrage, 2);
  u.player().status[FearTurns] = 2;
  // The action number counts slots from 1, so 3 selects what Hold put at index 2.
  u.b.window.SelectedAction = 3;
  PerformSelectedAction(u.b);
  EXPECT_EQ(u.Log(),
            "\n甲看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高1.8倍，持续2回合。");
  EXPECT_EQ(u.player().status[FearTurns], 0);
  EXPECT_EQ(u.player().status[EnrageTurns], 3);
  // Here the sound does appear for the player, because the click runs the whole action and not
  // just the cast.
  EXPECT_EQ(u.port.sounds, (std::vector<std::string>{"33.wav"}));
  EXPECT_EQ(u.b.Main().Timer2.Interval(), 3000);
}

}  // namespace
}  // namespace qf
