/*
 * Plays one computer turn on scripted random draws and reads the outcome from the log, the sounds,
 * the fighters and the battle's timers. A test queues the draws before it calls ComputerTurn, so a
 * changed draw order shifts the results that follow. An attack, a self-hit and a lost turn hand
 * over in different ways, told apart by which timer runs and whether PlayerTurn is set. The
 * ComputerSkillPoints tests call the spending of points directly, and the last test shows that a
 * turn runs it as well.
 */
#include "actions/computer_turn.h"

#include <gtest/gtest.h>

#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

struct ComputerTurnTest : ::testing::Test, test::DuelFixture {
  Combatant& p = player();
  Combatant& c = computer();
  // The draws of a plain normal attack with its sound: 普通攻击_k, the base, the
  // critical hit, the text.
  void PushPlainAttack(int soundK = 1, int textK = 1) {
    rng.PushDraw(soundK, 1, 3);
    // A base draw of 0.0 takes the lowest damage: 2.2 × 100 attack + 100 = 320, the figure in the
    // log lines below.
    rng.Push(0.0);
    NoCrit();
    rng.PushDraw(textK, 1, 4);
  }
};

TEST_F(ComputerTurnTest, WithNoSkillToCastItAttacksAndHandsBackAfter300ms) {
  PushPlainAttack(3, 1);
  ComputerTurn(b);
  EXPECT_EQ(Log(), "\n【普通伤害】乙拿起键盘对着甲一顿狂敲，造成320点伤害。");
  EXPECT_EQ(p.fighter.Health, 20000 - 320);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"普通攻击_3.wav"}));
  EXPECT_TRUE(b.turn.ComputerActed);
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  EXPECT_TRUE(b.Main().Timer6.Enabled());
  EXPECT_EQ(b.Main().Timer6.Interval(), 300);
  clock.Advance(300);
  EXPECT_TRUE(b.turn.PlayerTurn);
}

TEST_F(ComputerTurnTest, ActingSecondEndsTheRound) {
  b.turn.PlayerActed = true;
  PushPlainAttack();
  ComputerTurn(b);
  // PlayerActed was already set, so the computer's action completes the round: the number rises to
  // 2 and Timer4 runs in place of Timer6.
  EXPECT_EQ(b.turn.RoundNumber, 2);
  EXPECT_TRUE(b.Main().Timer4.Enabled());
  EXPECT_FALSE(b.Main().Timer6.Enabled());
}

// Ranks the causes of a lost turn: frozen wins over a ready Enrage, the stun's text wins over the
// hex's, and a time lock shares the stun's text. The playerActed column picks the ending: false
// passes the turn to the player, true starts Timer4.
TEST_F(ComputerTurnTest, LostTurnMatrix) {
  struct Case {
    const char* name;
    std::vector<StatusId> statuses;
    bool enrageReady;
    bool playerActed;
    const char* log;
  };
  const Case cases[] = {
      {"frozen with 33 ready", {FrozenTurns}, true, false, "\n乙被寒冰冻得结结实实的，本回合不做行动！"},
      {"stunned and hexed", {StunTurns, HexTurns}, false, false, "\n乙晕得七荤八素，本回合不做行动！"},
      {"time-locked", {TimeLockTurns}, false, false, "\n乙晕得七荤八素，本回合不做行动！"},
      {"hexed", {HexTurns}, false, true, "\n乙现在是一只乖巧的小青蛙，本回合不做行动！"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    for (const StatusId s : k.statuses) t.computer().status[s] = 1;
    if (k.enrageReady) t.computer().fighter.Skills[2] = ActiveSkill::Enrage;
    t.player().fighter.SkillPoints = 1;
    t.b.turn.PlayerActed = k.playerActed;
    t.b.Main().Timer2.Enable();
    ComputerTurn(t.b);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_TRUE(t.b.turn.ComputerActed) << k.name;
    EXPECT_FALSE(t.b.Main().Timer2.Enabled()) << k.name;
    EXPECT_TRUE(t.b.Main().Label18.Visible) << k.name;
    EXPECT_EQ(t.b.turn.PlayerTurn, !k.playerActed) << k.name;  // at once, no timer
    EXPECT_EQ(t.b.Main().Timer4.Enabled(), k.playerActed) << k.name;
    EXPECT_FALSE(t.b.Main().Timer6.Enabled()) << k.name;
  }
}

// Skills[2] is slot 3. Enrage there lifts the stun's block on acting even with 100 magic, yet the
// turn itself is spent on a plain attack.
TEST_F(ComputerTurnTest, AReady33LetsAStunnedComputerActWhateverItsMagic) {
  c.status[StunTurns] = 2;
  c.fighter.Skills[2] = ActiveSkill::Enrage;
  c.fighter.Magic = 100;
  PushPlainAttack();
  ComputerTurn(b);
  EXPECT_EQ(Log(), "\n【普通伤害】乙拿起键盘对着甲一顿狂敲，造成320点伤害。");
  EXPECT_EQ(c.status[StunTurns], 2);  // ignored, not cleansed
}

TEST_F(ComputerTurnTest, AFearedComputerHitsItself) {
  c.status[FearTurns] = 1;
  // Only the base and the critical hit are queued: a self-hit has a fixed sound and text, where a
  // plain attack draws both.
  rng.Push(0.0);
  NoCrit();
  ComputerTurn(b);
  EXPECT_EQ(Log(), "\n【普通伤害】乙丧失了心智不断自残，打掉了自己320点气血。");
  EXPECT_EQ(c.fighter.Health, 20000 - 320);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"普通攻击_2.wav"}));
  EXPECT_TRUE(b.Main().Timer5.Enabled());
  EXPECT_TRUE(b.turn.PlayerTurn);
}

TEST_F(ComputerTurnTest, ATurnOfAFinishedBattleOrADefeatedComputerOnlyStops) {
  b.turn.BattleOver = true;
  b.Main().Timer2.Enable();
  ComputerTurn(b);
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  // Cleared so that the second call is stopped by the 0 health and not by BattleOver; that path
  // also starts Timer3.
  b.turn.BattleOver = false;
  c.fighter.Health = 0;
  b.Main().Timer2.Enable();
  ComputerTurn(b);
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  EXPECT_TRUE(b.Main().Timer3.Enabled());
  EXPECT_EQ(Log(), "");
}

// Both limits are inclusive: 80 % of 20000 health is 16000 and 15 % of 2000 magic is 300, so 16001
// or 299 turns the switch off. Rows that expect a change start from the opposite state, which
// proves that the turn writes it.
TEST_F(ComputerTurnTest, TheVoodooSwitchFollowsHealthMagicAndLevel) {
  struct Case {
    int health;
    int magic;
    int level;
    bool allFivePlayerControls;
    int before;
    int after;
    bool sound;
  };
  const Case cases[] = {
      {16000, 300, 2, false, 0, 1, true},   // 80 % health and 15 % magic: on
      {16001, 300, 2, false, 1, 0, false},  // above 80 %: off
      {16000, 299, 2, false, 1, 0, false},  // below 15 %: off
      {16000, 300, 1, false, 1, 0, false},  // level 1: off
      {16000, 300, 2, true, 0, 0, false},   // the player held in all five ways: kept
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& cc = t.computer();
    cc.fighter.Skills = {ActiveSkill::Baptism, ActiveSkill::VoodooRestoration, ActiveSkill::GuardianAngel};
    cc.fighter.Levels = {0, Int16(k.level), 0};
    cc.fighter.Health = k.health;
    cc.fighter.Magic = k.magic;
    cc.status[VoodooActive] = k.before;
    if (k.allFivePlayerControls) {
      for (const StatusId s : {SilenceTurns, StunTurns, HexTurns, FearTurns, TimeLockTurns}) t.player().status[s] = 1;
    }
    t.rng.PushDraw(1, 1, 3);
    t.rng.Push(0.0);
    t.NoCrit();
    t.rng.PushDraw(1, 1, 4);
    ComputerTurn(t.b);
    EXPECT_EQ(cc.status[VoodooActive], k.after) << k.health << " " << k.magic << " " << k.level;
    // The switch's sound comes before the attack's, so it is looked for at the front; the empty
    // check is needed because front() is undefined on an empty vector.
    EXPECT_EQ(!t.port.sounds.empty() && t.port.sounds.front() == "38.wav", k.sound);
  }
}

// Points are spent through ordered steps. In the first row 4 points go 1 to slot 3, 2 to slot 1
// and 1 to slot 2, giving {2, 1, 1}. A cooling skill can hold its point back: with 海象神拳！ cooling,
// the 1 point stays unspent.
TEST(ComputerSkillPoints, ThePolicy) {
  using namespace ActiveSkill;
  struct Case {
    const char* name;
    std::array<SkillId, 3> skills;
    std::array<Int16, 3> levels;
    int points;
    std::vector<SkillId> cooling;
    std::array<Int16, 3> wantLevels;
    int wantPoints;
  };
  // clang-format off
  const Case cases[] = {
      {"slot 3 first, then slot 1 twice, then slot 2", {Baptism, Hex, GodSlayingSlash}, {0, 0, 0}, 4, {}, {2, 1, 1}, 0},
      {"秘法鹰隼 gets its first levels ahead", {ArcaneFalcon, Hex, GuardianAngel}, {0, 0, 0}, 1, {}, {1, 0, 0}, 0},
      {"秘法鹰隼 at level 2 waits for step 4", {ArcaneFalcon, Hex, GuardianAngel}, {2, 0, 0}, 1, {}, {3, 0, 0}, 0},
      {"查克拉魔法 gets its first levels ahead", {Baptism, ChakraMagic, GuardianAngel}, {4, 0, 0}, 1, {}, {4, 1, 0}, 0},
      {"海象神拳！ cooling keeps slot 3", {Baptism, Hex, WalrusPunch}, {4, 4, 0}, 1, {WalrusPunch}, {4, 4, 0}, 1},
      {"神之力量 cooling keeps slots 2 and 3 in step 1 and 5", {Baptism, GodStrength, GodSlayingSlash}, {4, 0, 0}, 1,
       {GodStrength}, {4, 0, 1}, 0},
      {"死神镰刀 in slot 3 rises only in step 6", {Baptism, Hex, DeathScythe}, {4, 4, 0}, 1, {}, {4, 4, 1}, 0},
  };
  // clang-format on

  for (const Case& k : cases) {
    test::DuelFixture t;
    Fighter& f = t.computer().fighter;
    f.Skills = k.skills;
    f.Levels = k.levels;
    f.SkillPoints = k.points;
    for (const SkillId id : k.cooling) t.computer().cooldowns.Set(id, 2);
    SpendComputerSkillPoints(t.b);
    EXPECT_EQ(f.Levels, k.wantLevels) << k.name;
    EXPECT_EQ(f.SkillPoints, k.wantPoints) << k.name;
  }
}

TEST(ComputerSkillPoints, AtFullLevelsOnePointGoesToTheAttributes) {
  test::DuelFixture t;
  Fighter& f = t.computer().fighter;
  f.Skills = {ActiveSkill::Baptism, ActiveSkill::Hex, ActiveSkill::GodSlayingSlash};
  f.Levels = {4, 4, 4};
  f.SkillPoints = 3;
  t.rng.PushDraw(2, 1, 3);
  // One call takes just one of the 3 points here, unlike the level-raising rows, where 4 points go
  // at once.
  SpendComputerSkillPoints(t.b);
  EXPECT_EQ(f.SkillPoints, 2);
  EXPECT_EQ(f.Attack, 102);
  EXPECT_EQ(f.Defence, 2);
  EXPECT_EQ(f.Agility, 1);
  EXPECT_EQ(f.Strength, 0);
}

TEST_F(ComputerTurnTest, AFrozenComputerStillSpendsItsPoints) {
  c.status[FrozenTurns] = 1;
  c.fighter.Skills = {ActiveSkill::Baptism, ActiveSkill::Hex, ActiveSkill::GuardianAngel};
  c.fighter.SkillPoints = 1;
  ComputerTurn(b);
  EXPECT_EQ(c.fighter.SkillPoints, 0);
  // Level counts slots from 1, so Level(1) is Levels[0].
  EXPECT_EQ(c.fighter.Level(1), 1);
}

}  // namespace
}  // namespace qf
