#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/computer_turn.h"
#include "actions/player_action.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

using Arrange = std::function<void(test::DuelFixture&)>;

// 甲 (the player) and 乙 (the computer) with equal agility: the computer moves
// first, so the opponent-first bonus is 1 for the player's casts and 0 for the
// computer's. The pipeline leaves a hit whole but for its critical draw.
void Hold(test::DuelFixture& t, Side side, SkillId id, int level) {
  t.b[side].fighter.Skills[2] = id;
  t.b[side].fighter.Levels[2] = level;
}

void Cast(test::DuelFixture& t, Side caster, SkillId id) {
  const SkillBlock* block = FindSkillBlock(id);
  ASSERT_NE(block, nullptr) << id;
  block->Cast(t.b, caster);
}

std::vector<std::string> CastSounds(Side caster, SkillId id) {
  if (caster == Side::Player) return {};  // the player's comes with the action's tail
  return {SkillSound(id)};
}

TEST(Slot3Skills, Casts13To22) {
  struct Case {
    const char* name;
    SkillId id;
    int level;
    Side caster;
    bool chakra;
    Arrange setup;
    bool hit;      // one critical draw of the pipeline
    int textDraw;  // the player's text, 1 or 2; 0 for none
    const char* log;
    StatusId counter;
    Side holder;
    int rounds;
    int cooldown;
    long long targetHealth;
  };
  const Side P = Side::Player, C = Side::Computer;
  const auto hurt = [](Side side, int health) {
    return [=](test::DuelFixture& t) { t.b[side].fighter.Health = health; };
  };
  // clang-format off
  const Case cases[] = {
      // 5000 lost × 0.2 = 1000, and the lower defence already counts: × 1.04.
      {"13 player L2", 13, 2, P, false, hurt(C, 15000), true, 0,
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成1040点伤害，并永久降低其防御力20点。", StunTurns, C, 0, 9,
       15000 - 1040},
      {"13 computer L4 chakra", 13, 4, C, true, hurt(P, 10000), true, 0,
       "\n【普通伤害】乙化身瘟疫法师，一把巨大的镰刀向甲斩去，造成3120点伤害，并永久降低其防御力20点。", StunTurns, P,
       0, 7, 10000 - 3120},
      {"13 on an unhurt target", 13, 1, P, false, nullptr, true, 0,
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成0点伤害，并永久降低其防御力20点。", StunTurns, C, 0, 9, 20000},
      {"15 player L1", 15, 1, P, false, nullptr, false, 0,
       "\n甲化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害20%，持续3回合。", GuardianAngelTurns, P, 4, 8,
       20000},
      {"15 computer L3 chakra", 15, 3, C, true, nullptr, false, 0,
       "\n乙化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害40%，持续3回合。", GuardianAngelTurns, C, 3, 6,
       20000},
      {"17 player L1", 17, 1, P, false, nullptr, true, 0,
       "\n【普通伤害】甲释放出剧毒之环，乙不幸中招，受到600点伤害，且每回合损失当前生命的3%，持续3回合。", PoisonTurns, C,
       4, 8, 20000 - 600},
      // round(12345 × 0.06 = 740.7)
      {"17 computer L4", 17, 4, C, false, hurt(P, 12345), true, 0,
       "\n【普通伤害】乙释放出剧毒之环，甲不幸中招，受到741点伤害，且每回合损失6%生命值上限的生命，持续3回合。",
       PoisonTurns, P, 3, 8, 12345 - 741},
      {"18 player L2 text 1", 18, 2, P, false, nullptr, true, 1,
       "\n【普通伤害】甲不断搓手掌使得周围空气炙热无比，刹那间便向乙射出一道闪电，造成1000点巨额伤害，且击晕1回合。",
       StunTurns, C, 2, 8, 20000 - 1000},
      {"18 player L1 text 2", 18, 1, P, true, nullptr, true, 2,
       "\n【普通伤害】甲吃了几条朝天椒，火力四射，对着乙就是一道闪电，造成900点巨额伤害，且击晕1回合。", StunTurns, C, 2,
       6, 20000 - 900},
      {"18 computer L4", 18, 4, C, false, nullptr, true, 0,
       "\n【普通伤害】乙不断抠脚使得周围空气炙热无比，刹那间便向甲射出一道闪电，造成1200点巨额伤害，且击晕1回合。",
       StunTurns, P, 1, 8, 20000 - 1200},
      {"19 player L2 text 1", 19, 2, P, false, nullptr, false, 1,
       "\n甲得到了长寿的秘诀，开启了回光返照模式，免疫所有伤害并恢复等值血量，持续2回合。", LastRallyTurns, P, 3, 7,
       20000},
      {"19 player L4 text 2 chakra", 19, 4, P, true, nullptr, false, 2,
       "\n甲化身为亚巴顿并且开启了大招，免疫所有伤害并恢复等值血量，持续2回合。", LastRallyTurns, P, 3, 4, 20000},
      {"19 computer L3", 19, 3, C, false, nullptr, false, 0,
       "\n乙开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。", LastRallyTurns, C, 2, 7,
       20000},
      {"19 computer L1", 19, 1, C, false, nullptr, false, 0,
       "\n乙开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。", LastRallyTurns, C, 2, 8,
       20000},
      {"20 player L3", 20, 3, P, false, nullptr, true, 0,
       "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成1000点巨额伤害。", StunTurns, C, 0, 7, 20000 - 1000},
      {"20 computer L1 chakra", 20, 1, C, true, nullptr, true, 0,
       "\n【普通伤害】乙用现代设备向甲释放出一道超强声波，造成800点巨额伤害。", StunTurns, P, 0, 5, 20000 - 800},
      // Flat rounds by the level, whoever moves first.
      {"21 player L4", 21, 4, P, false, nullptr, false, 0,
       "\n甲向乙丢出一颗爆炸性的冰球，每回合造成随机伤害并阻止其恢复气血，持续6回合。", FrostCurseTurns, C, 7, 9, 20000},
      {"21 computer L1 chakra", 21, 1, C, true, nullptr, false, 0,
       "\n乙向甲奋力丢出一颗爆炸球，每回合造成随机伤害并阻止敌方恢复气血，持续3回合。", FrostCurseTurns, P, 4, 7, 20000},
      // 600, and the defence of −10 already counts: × 1.02.
      {"22 player L1 text 1", 22, 1, P, false, nullptr, true, 1,
       "\n【普通伤害】甲拜师恶魔巫师习得了死亡一指后，把乙当作试验品，瞬间造成612点伤害并永久降低其防御力10点。",
       StunTurns, C, 0, 8, 20000 - 612},
      {"22 player L4 text 2", 22, 4, P, false, nullptr, true, 2,
       "\n【普通伤害】甲决心洗刷落川之屈辱，对着乙一指，瞬间造成918点巨额伤害并永久降低其防御力10点。", StunTurns, C, 0,
       8, 20000 - 918},
      {"22 computer L2", 22, 2, C, false, nullptr, true, 0,
       "\n【普通伤害】乙去了一趟地狱并习得了死亡一指，回来时看见甲便对其一指，瞬间造成714点巨额伤害且永久降低其防御力10点。",
       StunTurns, P, 0, 8, 20000 - 714},
  };
  // clang-format on
  // The costs by id.
  const long long costs[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 400, 0, 300, 0, 300, 300, 300, 250, 350, 250};
  for (const Case& k : cases) {
    test::DuelFixture t;
    const Side target = Foe(k.caster);
    Hold(t, k.caster, k.id, k.level);
    if (k.chakra) t.b[k.caster].status[ChakraTurns] = 2;
    if (k.setup) k.setup(t);
    if (k.hit) t.NoCrit();
    if (k.textDraw != 0) t.rng.PushDraw(k.textDraw, 1, 2);
    Cast(t, k.caster, k.id);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_EQ(t.b[k.holder].status[k.counter], k.rounds) << k.name;
    EXPECT_EQ(t.b[k.caster].cooldowns.Of(k.id), k.cooldown) << k.name;
    EXPECT_EQ(t.b[k.caster].status[ChakraTurns], 0) << k.name;
    EXPECT_EQ(t.b[k.caster].fighter.Magic, 2000 - costs[k.id]) << k.name;
    EXPECT_EQ(t.b[target].fighter.Health, k.targetHealth) << k.name;
    EXPECT_EQ(t.b[k.caster].fighter.Health, 20000) << k.name;
    EXPECT_EQ(t.b[target].fighter.Defence, k.id == 13 ? -20 : k.id == 22 ? -10 : 0) << k.name;
    EXPECT_EQ(t.port.sounds, CastSounds(k.caster, k.id)) << k.name;
    EXPECT_EQ(t.rng.Left(), 0) << k.name;
  }
}

TEST(Slot3Skills, MulticastAddsItsRoundsWithItsLineBeforeOrAfterTheCasts) {
  struct Case {
    const char* name;
    SkillId id;
    Side caster;
    int playerAgility;
    int draw;
    StatusId counter;
    int rounds;
    bool lineFirst;  // the multicast line before the cast's
  };
  const Case cases[] = {
      {"21 L4 doubled", 21, Side::Player, 0, 25, FrostCurseTurns, 13, true},
      {"21 L4, a draw of 26", 21, Side::Computer, 0, 26, FrostCurseTurns, 7, false},
      {"18 on a target that moves first", 18, Side::Computer, 5, 25, StunTurns, 3, false},
      {"15 with the bonus", 15, Side::Player, 0, 25, GuardianAngelTurns, 7, false},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, k.id, 4);
    t.b[k.caster].fighter.Passive2 = 15;
    t.player().fighter.Agility = k.playerAgility;
    if (k.id == 18) t.NoCrit();
    t.rng.PushDraw(k.draw, 1, 100);
    Cast(t, k.caster, k.id);
    const Side holder = k.id == 15 ? k.caster : Foe(k.caster);
    EXPECT_EQ(t.b[holder].status[k.counter], k.rounds) << k.name;
    const std::string line = "\n多重施法使得持续的回合数翻倍了！";
    const std::string log = t.Log();
    if (k.draw > 25) {
      EXPECT_EQ(log.find(line), std::string::npos) << k.name;
    } else if (k.lineFirst) {
      EXPECT_TRUE(log.starts_with(line + "\n甲向乙丢出")) << k.name;
    } else {
      EXPECT_TRUE(log.ends_with(line)) << k.name;
    }
  }
}

TEST(Slot3Skills, AHitIsRefractedThenCountered) {
  test::DuelFixture t;
  Hold(t, Side::Player, 20, 3);
  t.computer().fighter.Passive1 = 3;   // 折射
  t.computer().fighter.Passive2 = 10;  // 反击
  t.NoCrit();
  t.rng.PushDraw(15, 1, 100);
  Cast(t, Side::Player, 20);
  EXPECT_EQ(t.Log(),
            "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成1000点巨额伤害。"
            "\n甲因折射的作用受到100点伤害。"
            "\n乙受到攻击后回手就是一巴掌，甲受到等额1000点伤害。");
  EXPECT_EQ(t.computer().fighter.Health, 20000 - 900);
  EXPECT_EQ(t.player().fighter.Health, 20000 - 100 - 1000);
}

// A negative base would be logged as negative damage and hand the caster
// health through the refraction share.
TEST(Slot3Skills, ANegativeBaseHitsForNothing) {
  struct Case {
    const char* name;
    SkillId id;
    Arrange setup;
    const char* log;
  };
  const Case cases[] = {
      {"20 with Attack below 0", 20, [](test::DuelFixture& t) { t.player().fighter.Attack = -50; },
       "\n【普通伤害】甲向乙吼叫出一道超声波，让人叹为观止，且造成0点巨额伤害。"},
      {"13 on a target above its maximum", 13, [](test::DuelFixture& t) { t.computer().fighter.Health = 20500; },
       "\n【普通伤害】甲向乙挥出一把阴森的死神镰刀，造成0点伤害，并永久降低其防御力20点。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, Side::Player, k.id, 1);
    t.computer().fighter.Passive1 = 3;
    k.setup(t);
    const long long targetBefore = t.computer().fighter.Health;
    t.NoCrit();
    Cast(t, Side::Player, k.id);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_EQ(t.player().fighter.Health, 20000) << k.name;
    EXPECT_EQ(t.computer().fighter.Health, targetBefore) << k.name;
  }
}

TEST(Slot3Skills, CastsOf27To39) {
  struct Case {
    const char* name;
    SkillId id;
    int level;
    Side caster;
    Arrange setup;
    const char* log;
    StatusId counter;
    Side holder;
    int rounds;
    int cooldown;
    int magic;
  };
  const Side P = Side::Player, C = Side::Computer;
  const Case cases[] = {
      {"27 player", 27, 1, P, nullptr, "\n甲的拳头已经充能完毕！乙要小心了！", WalrusPunchReady, P, 1, 8, 1700},
      {"27 computer, charged already", 27, 3, C,
       [](test::DuelFixture& t) { t.computer().status[WalrusPunchReady] = 1; },
       "\n乙的拳头已经巨大化完成！甲吓得瘫坐在地。", WalrusPunchReady, C, 2, 8, 1700},
      // A cleanse, and enrage set back to 3 rounds, not 3 more.
      {"33 player L1, enraged already", 33, 1, P,
       [](test::DuelFixture& t) {
         t.player().status[EnrageTurns] = 2;
         t.player().status[StunTurns] = 1;
         t.player().status[PoisonTurns] = 2;
       },
       "\n甲看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高1.5倍，持续2回合。",
       EnrageTurns, P, 3, 8, 1700},
      {"33 computer L4", 33, 4, C, [](test::DuelFixture& t) { t.computer().status[FearTurns] = 1; },
       "\n乙进入暴怒状态，清除负面状态且受到的伤害降低50%，普通攻击伤害提高2.4倍，持续2回合。", EnrageTurns, C, 3, 8,
       1700},
      // The storm is set back to 4; the silence is added to, with the bonus.
      {"39 player in a running storm", 39, 3, P,
       [](test::DuelFixture& t) {
         t.computer().status[StaticStormTurns] = 2;
         t.computer().status[SilenceTurns] = 1;
       },
       "\n甲召唤出杜鲁德大草原的夏日风暴，乙被吓得无法释放技能，每回合受到伤害且伤害加深10%。", SilenceTurns, C, 5, 9,
       1650},
      {"39 computer on a faster player", 39, 4, C, [](test::DuelFixture& t) { t.player().fighter.Agility = 1; },
       "\n乙默念咒语，一场风暴在甲周围形成，每回合造成伤害且伤害加深10%。", SilenceTurns, P, 4, 9, 1650},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, k.id, k.level);
    if (k.setup) k.setup(t);
    Cast(t, k.caster, k.id);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_EQ(t.b[k.holder].status[k.counter], k.rounds) << k.name;
    EXPECT_EQ(t.b[k.caster].cooldowns.Of(k.id), k.cooldown) << k.name;
    EXPECT_EQ(t.b[k.caster].fighter.Magic, k.magic) << k.name;
    EXPECT_EQ(t.port.sounds, k.id == 27 ? std::vector<std::string>{} : CastSounds(k.caster, k.id)) << k.name;
    if (k.id == 33) {
      for (const StatusId s : kCleansedStatuses) EXPECT_EQ(t.b[k.caster].status[s], 0) << k.name;
    }
    if (k.id == 39) {
      EXPECT_EQ(t.b[k.holder].status[StaticStormTurns], 4) << k.name;
      EXPECT_EQ(t.b[k.caster].cooldowns.Cooldown[37], 9) << k.name;  // the 38th cell
    }
  }
}

TEST(Slot3Skills, TheWalrusPunchCastIsSilentForThePlayer) {
  test::DuelFixture t;
  Hold(t, Side::Player, 27, 1);
  DoPlayerAction(t.b, 27);
  EXPECT_TRUE(t.port.sounds.empty());
  EXPECT_TRUE(t.b.hit.PlayerActionSoundOn);  // back on for the next action
  EXPECT_EQ(t.b.Main().Timer2.Interval(), 2000);
}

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
      {"round 2: full health, the bonus still shown", Side::Player, 2, 1, 0, 5000, 7, 20000, 8},
      {"full health before: above the maximum", Side::Computer, 3, 2, 20000, 15000, 7, 20140, 7},
      {"it can lower the health", Side::Player, 3, 4, 8000, 15000, 7, 8140, 5},
      {"no heal block applies", Side::Computer, 4, 3, 10000, 6000, 7, 10140, 6},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, k.caster, 36, k.level);
    Fighter& f = t.b[k.caster].fighter;
    f.HealthAtPrevRoundStart = k.prev;
    f.Health = k.health;
    f.Agility = k.agility;
    t.b[k.caster].status[FrostCurseTurns] = 2;
    t.b[k.caster].status[HexTurns] = 1;
    t.b.turn.RoundNumber = k.round;
    Cast(t, k.caster, 36);
    EXPECT_EQ(f.Health, k.want) << k.name;
    EXPECT_EQ(f.Magic, 1700) << k.name;
    EXPECT_EQ(t.b[k.caster].cooldowns.Of(36), k.cooldown) << k.name;
    EXPECT_EQ(t.b[k.caster].status[HexTurns], 0) << k.name;
    EXPECT_EQ(t.Log(), k.caster == Side::Player
                           ? "\n甲钻入时空漩涡回到2回合以前，获得了当时的血量，清除部分负面状态并额外恢复140点生命。"
                           : "\n乙找到了时光机，于是乘坐着它回到了2回合以前并获得了当时的血量，清除部分负面状态并额外恢复"
                             "140点生命。")
        << k.name;
    EXPECT_EQ(t.port.sounds, CastSounds(k.caster, 36)) << k.name;
  }
}

TEST(Slot3Skills, InvincibleSlashOnlyStartsTheCombo) {
  for (const Side caster : kSides) {
    test::DuelFixture t;
    Hold(t, caster, 30, 3);
    t.b[caster].effects.SlashHits = 9;
    Cast(t, caster, 30);
    const Timer& combo = caster == Side::Player ? t.b.Main().Timer7 : t.b.Main().Timer8;
    EXPECT_TRUE(combo.Enabled());
    EXPECT_EQ(combo.Interval(), 1);
    EXPECT_EQ(t.b[caster].effects.SlashHits, 0);
    EXPECT_EQ(t.b[caster].cooldowns.Of(30), 8);
    EXPECT_EQ(t.b[caster].fighter.Magic, 1700);
    EXPECT_EQ(t.Log(), "");
    EXPECT_EQ(t.port.sounds, CastSounds(caster, 30));
  }
}

// The computer's gates: each starts from a computer that may cast the skill
// (slot 3 at the level, magic exactly the cost) and moves one condition to its edge.
TEST(Slot3Skills, TheComputersGates) {
  struct Case {
    const char* name;
    SkillId id;
    int level;
    int magic;
    Arrange setup;
    bool holds;
  };
  // clang-format on
  const auto player = [](auto change) { return [=](test::DuelFixture& t) { change(t.player()); }; };
  const auto computer = [](auto change) { return [=](test::DuelFixture& t) { change(t.computer()); }; };
  // The computer held 20000 at the previous round start.
  const auto turnedBack = [](int round, int health) {
    return [=](test::DuelFixture& t) {
      t.b.turn.RoundNumber = round;
      t.computer().fighter.HealthAtPrevRoundStart = 20000;
      t.computer().fighter.Health = health;
    };
  };
  const Case cases[] = {
      {"15 free", 15, 1, 300, nullptr, true},
      {"15 magic short", 15, 1, 299, nullptr, false},
      {"15 not learned", 15, 0, 300, nullptr, false},
      {"15 cooling", 15, 1, 300, computer([](Combatant& c) { c.cooldowns.Set(15, 1); }), false},
      {"15 silenced", 15, 1, 300, computer([](Combatant& c) { c.status[SilenceTurns] = 1; }), false},
      {"15 enraged", 15, 1, 300, computer([](Combatant& c) { c.status[EnrageTurns] = 1; }), false},
      {"15 acted", 15, 1, 300, [](test::DuelFixture& t) { t.b.turn.ComputerActed = true; }, false},
      {"13 player at half", 13, 1, 400, player([](Combatant& p) { p.fighter.Health = 10000; }), true},
      {"13 player above half", 13, 1, 400, player([](Combatant& p) { p.fighter.Health = 10001; }), false},
      {"17 level 3", 17, 3, 300, nullptr, true},
      {"17 level 2", 17, 2, 300, nullptr, false},
      {"17 ghost ship", 17, 3, 300, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"18 ghost ship", 18, 3, 300, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"18 level 3", 18, 3, 300, nullptr, true},
      {"19 at 60 %", 19, 1, 300, computer([](Combatant& c) { c.fighter.Health = 12000; }), true},
      {"19 above 60 %", 19, 1, 300, computer([](Combatant& c) { c.fighter.Health = 12001; }), false},
      {"20 level 3", 20, 3, 250, nullptr, true},
      {"20 ghost ship", 20, 3, 250, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"21 player at 80 %", 21, 3, 350, player([](Combatant& p) { p.fighter.Health = 16000; }), true},
      {"21 player above 80 %", 21, 3, 350, player([](Combatant& p) { p.fighter.Health = 16001; }), false},
      {"21 level 2", 21, 2, 350, player([](Combatant& p) { p.fighter.Health = 16000; }), false},
      {"22 level 3", 22, 3, 250, nullptr, true},
      {"22 ghost ship", 22, 3, 250, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"27 level 1", 27, 1, 300, nullptr, true},
      {"27 ghost ship", 27, 1, 300, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"30 level 3", 30, 3, 300, nullptr, true},
      {"30 level 2", 30, 2, 300, nullptr, false},
      {"30 guardian angel", 30, 3, 300, player([](Combatant& p) { p.status[GuardianAngelTurns] = 1; }), false},
      {"30 frozen player", 30, 3, 300, player([](Combatant& p) { p.status[FrozenTurns] = 1; }), false},
      {"30 ghost ship", 30, 3, 300, player([](Combatant& p) { p.status[GhostShipTurns] = 1; }), false},
      {"36 lost 1300 in round 3", 36, 2, 300, turnedBack(3, 18700), true},
      {"36 lost 1299", 36, 2, 300, turnedBack(3, 18701), false},
      {"36 round 2", 36, 2, 300, turnedBack(2, 18000), false},
      {"36 level 1", 36, 1, 300, turnedBack(3, 18000), false},
      {"39 level 3", 39, 3, 350, nullptr, true},
      {"39 level 2", 39, 2, 350, nullptr, false},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, Side::Computer, k.id, k.level);
    t.computer().fighter.Magic = k.magic;
    if (k.setup) k.setup(t);
    EXPECT_EQ(FindSkillBlock(k.id)->Gate(t.b), k.holds) << k.name;
  }
}

// 激怒 waits for one of the debuffs that the player's skills can lay, and only
// for those; neither enrage nor silence holds it back.
TEST(Slot3Skills, TheEnrageGate) {
  struct Case {
    const char* name;
    std::array<SkillId, 3> playerSkills;
    std::vector<StatusId> computerStatuses;
    int magic;
    bool holds;
  };
  const Case cases[] = {
      {"the player lays none", {1, 9, 13}, {}, 300, true},
      {"enraged and silenced", {1, 9, 13}, {EnrageTurns, SilenceTurns}, 300, true},
      {"magic short", {1, 9, 13}, {}, 299, false},
      {"frozen", {1, 9, 13}, {FrozenTurns}, 300, false},
      {"the player holds 24, nothing on", {24, 9, 13}, {}, 300, false},
      {"the player holds 29, feared", {1, 29, 13}, {FearTurns}, 300, true},
      {"the player holds 27, attack cut", {1, 9, 27}, {WalrusAttackDownTurns}, 300, true},
      {"the player holds 18, only the frost curse on", {1, 9, 18}, {FrostCurseTurns}, 300, false},
      {"the player holds 39 only", {1, 9, 39}, {}, 300, true},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Hold(t, Side::Computer, 33, 1);
    t.computer().fighter.Magic = k.magic;
    t.player().fighter.Skills = k.playerSkills;
    for (const StatusId s : k.computerStatuses) t.computer().status[s] = 1;
    EXPECT_EQ(FindSkillBlock(33)->Gate(t.b), k.holds) << k.name;
  }
  test::DuelFixture t;
  Hold(t, Side::Computer, 33, 1);
  t.computer().cooldowns.Set(33, 1);
  EXPECT_FALSE(FindSkillBlock(33)->Gate(t.b));
  t.computer().cooldowns.Set(33, 0);
  t.b.turn.ComputerActed = true;
  EXPECT_FALSE(FindSkillBlock(33)->Gate(t.b));
}

TEST(Slot3Skills, TheComputersSlot3ChainCasts13OnlyWhileThePlayerIsAtHalf) {
  for (const int health : {10000, 10001}) {
    test::DuelFixture t;
    Hold(t, Side::Computer, 13, 1);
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
    EXPECT_EQ(t.b.Main().Timer6.Interval(), casts ? 2500 : 300) << health;
  }
}

// A ready 激怒 in slot 3 lets a stunned computer take its turn, and a feared
// player cast it in the click that cleanses.
TEST(Slot3Skills, EnrageIsTheWayOutOfControl) {
  test::DuelFixture t;
  Hold(t, Side::Computer, 33, 1);
  t.computer().status[StunTurns] = 2;
  ComputerTurn(t.b);
  EXPECT_EQ(t.computer().status[StunTurns], 0);
  EXPECT_EQ(t.computer().status[EnrageTurns], 3);
  EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"33.wav"}));
  EXPECT_EQ(t.b.Main().Timer6.Interval(), 2500);

  test::DuelFixture u;
  Hold(u, Side::Player, 33, 2);
  u.player().status[FearTurns] = 2;
  u.b.window.SelectedAction = 3;
  PerformSelectedAction(u.b);
  EXPECT_EQ(u.Log(),
            "\n甲看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高1.8倍，持续2回合。");
  EXPECT_EQ(u.player().status[FearTurns], 0);
  EXPECT_EQ(u.player().status[EnrageTurns], 3);
  EXPECT_EQ(u.port.sounds, (std::vector<std::string>{"33.wav"}));
  EXPECT_EQ(u.b.Main().Timer2.Interval(), 3000);
}

}  // namespace
}  // namespace qf
