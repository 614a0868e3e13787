/*
 * Drives the player's half of a duel from a selected slot and checks what it leaves behind: the
 * log text, health, sounds and the timer armed next. Random values are scripted, so a test pushes
 * them in the order in which the code draws them. Some tests click a slot and run the whole
 * action, while others call PlayerAfterAction, DealSkillHit or Refraction directly to check one
 * stage. A finished action arms Timer2 for the computer's turn, or ends the round if the computer
 * has already acted.
 */
#include "actions/player_action.h"

#include <gtest/gtest.h>

#include "actions/after_action.h"
#include "actions/cast_frame.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// PerformSelectedAction reads its slot from the window, so Click stores the slot before the call.
// Slot 0 is the normal attack; slots 1 to 3 stand for entries 0 to 2 of fighter.Skills.
struct PlayerAction : ::testing::Test, test::DuelFixture {
  Combatant& p = player();
  Combatant& c = computer();
  void Click(int slot) {
    b.window.SelectedAction = slot;
    PerformSelectedAction(b);
  }
};

// Every id of the game, the normal attack and the switch included.
TEST(PlayerActionDelays, TheComputersTurnWaitsByTheActionsId) {
  using namespace ActiveSkill;
  struct Case {
    int delay;
    std::vector<SkillId> ids;
  };
  // clang-format off
  const Case cases[] = {
      {5000, {InvincibleSlash}},
      {4000, {GhostShip, DeathScythe, LastRally, IceCrystalBlast, DarkPact, Assault}},
      {3000, {DomainSilence, ChemicalRage, NatureAid, GodStrength, UltrasonicShockwave, FortunesEnd, ChakraMagic,
              Enrage, StaticStorm}},
      {2000, {NormalAttack, Baptism, LightningStrike, Moonlight, DeepenDamage, Hex, ManaVoid, Laser, FrostEmbrace,
              FalsePromise, GuardianAngel, PoisonNova, GodSlayingSlash, FingerOfDeath, SunflameImpact, Ignite,
              DarkShield, WalrusPunch, SavageRoar, LiquidFire, ArcaneSerpent, TimeReversal, ArcaneFalcon,
              VoodooRestoration}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The id goes into the failure message because one row covers several ids.
    for (const SkillId id : c.ids) EXPECT_EQ(PlayerHandOverDelay(id), c.delay) << id;
  }
}

// The pushes must follow the order of the draws: base roll, crit, log text, then the variant of
// the sound. The computer has not acted yet, so Timer2 is armed with the normal attack's wait.
TEST_F(PlayerAction, APlainHitIsDealtThenLoggedAndTheComputersTurnFollows) {
  rng.Push(0.0);  // base: 0 + 2.2 × 100 + 100 = 320
  NoCrit();
  rng.PushDraw(1, 1, 4);  // the first of the player's texts
  rng.PushDraw(2, 1, 3);  // 普通攻击_2
  Click(0);
  EXPECT_EQ(Log(), "\n【普通伤害】甲抡起锤子对乙一顿猛砸，造成320点伤害。");
  EXPECT_EQ(c.fighter.Health, 20000 - 320);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"Click.wav", "普通攻击_2.wav"}));
  EXPECT_TRUE(b.turn.PlayerActed);
  EXPECT_TRUE(b.Main().Timer2.Enabled());
  EXPECT_EQ(b.Main().Timer2.Interval(), 2000);
  // Zero left means that the scripted values were used up; a skipped draw would otherwise go
  // unnoticed.
  EXPECT_EQ(rng.Left(), 0);
}

TEST_F(PlayerAction, ActingSecondEndsTheRound) {
  // This makes the player's action the second one of the round, so it raises RoundNumber from 1 to
  // 2 and starts Timer4 instead of Timer2.
  b.turn.ComputerActed = true;
  rng.Push(0.0);
  NoCrit();
  rng.PushDraw(1, 1, 4);
  port.soundOn = false;  // no draw for the attack's sound
  Click(0);
  EXPECT_EQ(b.Main().Label13.Caption, "3秒后进入下一回合。");
  EXPECT_EQ(b.turn.RoundNumber, 2);
  EXPECT_TRUE(b.Main().Timer4.Enabled());
  EXPECT_FALSE(b.Main().Timer2.Enabled());
  EXPECT_TRUE(port.sounds.empty());
}

// The player's control statuses, the 激怒 way out, and what each leaves.
TEST_F(PlayerAction, LostTurnMatrix) {
  // Enrage is put in Skills[2], so the way out needs slot 3. The acted field also gives the
  // expected state of Timer2, and statusLeft tells whether the status under test is still nonzero.
  struct Case {
    const char* name;
    StatusId status;
    bool frozenToo;
    bool enrageInSlot3;
    int enrageCooldown;
    int magic;
    int slot;
    const char* log;  // "" for nothing written
    bool acted;
    bool statusLeft;
  };
  // Freezing wins over the way out: a frozen player loses the turn even with Enrage ready.
  // Otherwise slot 3 with 300 magic clears the status and keeps the turn, even at level 0. While
  // Enrage cools, the click does nothing. With 299 magic or another slot the turn is lost.
  const Case cases[] = {
      {"frozen and stunned", StunTurns, true, false, 0, 300, 0, "\n甲浑身被寒冰冻住，本回合不做行动！", true, true},
      {"frozen with 33 ready", StunTurns, true, true, 0, 300, 3, "\n甲浑身被寒冰冻住，本回合不做行动！", true, true},
      {"stunned, 33 ready", StunTurns, false, true, 0, 300, 3, "", false, false},
      {"stunned, 33 cooling", StunTurns, false, true, 2, 300, 3, "", false, true},
      {"stunned, 299 magic", StunTurns, false, true, 0, 299, 3, "\n甲处于懵逼的状态，本回合不做行动！", true, true},
      {"stunned, slot 1", StunTurns, false, true, 0, 300, 1, "\n甲处于懵逼的状态，本回合不做行动！", true, true},
      {"time-locked", TimeLockTurns, false, false, 0, 300, 0, "\n甲处于懵逼的状态，本回合不做行动！", true, true},
      {"hexed", HexTurns, false, false, 0, 300, 2, "\n甲处于懵逼的状态，本回合不做行动！", true, true},
      {"feared, 33 ready at level 0", FearTurns, false, true, 0, 300, 3, "", false, false},
      {"feared, 33 cooling", FearTurns, false, true, 1, 300, 3, "", false, true},
  };
  for (const Case& k : cases) {
    // A fresh duel for each row keeps statuses, cooldowns and log text from leaking into the next
    // one.
    test::DuelFixture t;
    Combatant& pl = t.player();
    pl.status[k.status] = 2;
    if (k.frozenToo) pl.status[FrozenTurns] = 1;
    if (k.enrageInSlot3) pl.fighter.Skills[2] = ActiveSkill::Enrage;
    pl.cooldowns.Set(ActiveSkill::Enrage, k.enrageCooldown);
    pl.fighter.Magic = k.magic;
    t.b.window.SelectedAction = k.slot;
    PerformSelectedAction(t.b);
    EXPECT_EQ(t.Log(), k.log) << k.name;
    EXPECT_EQ(t.b.turn.PlayerActed, k.acted) << k.name;
    EXPECT_EQ(pl.status[k.status] != 0, k.statusLeft) << k.name;
    EXPECT_EQ(t.b.Main().Timer2.Enabled(), k.acted) << k.name;
    // A lost turn waits as long as a normal attack and drops the selection.
    if (k.acted) {
      EXPECT_EQ(t.b.Main().Timer2.Interval(), 2000) << k.name;
      EXPECT_EQ(t.b.window.SelectedAction, kSlotNone) << k.name;
    }
  }
}

TEST_F(PlayerAction, AFearedPlayerHitsItselfThroughItsOwnPipeline) {
  p.status[FearTurns] = 1;
  p.fighter.Skills[2] = ActiveSkill::Enrage;
  // One short of the 300 that Enrage needs, so slot 3 offers no way out and the fear takes effect.
  p.fighter.Magic = 299;
  p.effects.IsNormalAttack = true;  // as the last action left it: the strength factor
  // Strength 40 gives the factor 1.2 that turns the base of 370 into 444.
  p.fighter.Strength = 40;
  b.turn.ComputerActed = true;
  rng.Push(0.5);  // Int(0.5 × 101) = 50: base 370
  NoCrit();
  Click(3);
  // 370 × 1.2 = 444; the feared attacker skips the defence step.
  EXPECT_EQ(Log(), "\n【普通伤害】甲处于恐惧状态，疯狂攻击自己，导致自己扣除生命值444点。");
  EXPECT_EQ(p.fighter.Health, 20000 - 444);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"普通攻击_1.wav"}));
  EXPECT_TRUE(b.Main().Timer5.Enabled());
  EXPECT_EQ(b.turn.RoundNumber, 2);  // the computer had acted: the round ends
}

TEST_F(PlayerAction, SilenceStopsSkillsButNotTheNormalAttackOr33) {
  p.status[SilenceTurns] = 1;
  p.fighter.Skills = {ActiveSkill::DeepenDamage, ActiveSkill::ManaVoid, ActiveSkill::Enrage};
  // Level 0 in the third slot separates two checks: silence lets Enrage through, but the level
  // still stops the cast.
  p.fighter.Levels = {1, 1, 0};
  Click(1);
  Click(2);
  // A silenced click plays its own sound and leaves the turn with the player, who can choose
  // again.
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"Silence.wav", "Silence.wav"}));
  EXPECT_FALSE(b.turn.PlayerActed);
  Click(3);  // "33" gets the click sound; at level 0 it is not cast
  EXPECT_EQ(port.sounds.back(), "Click.wav");
  EXPECT_FALSE(b.turn.PlayerActed);
}

TEST_F(PlayerAction, ASkillOnCooldownOrNotLearnedDoesNothing) {
  p.fighter.Skills = {ActiveSkill::DeepenDamage, ActiveSkill::ManaVoid, ActiveSkill::DeathScythe};
  p.fighter.Levels = {1, 0, 1};
  p.cooldowns.Set(ActiveSkill::DeepenDamage, 2);
  Click(1);
  Click(2);
  EXPECT_FALSE(b.turn.PlayerActed);
  EXPECT_EQ(Log(), "");
  // The crit value is pushed only now, since the two refused clicks above never reach a roll.
  NoCrit();
  Click(3);  // learned and ready: cast, with the id's delay
  EXPECT_TRUE(b.turn.PlayerActed);
  EXPECT_EQ(b.Main().Timer2.Interval(), 4000);
  // A single sound in the list shows that the refused clicks were silent.
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"13.wav"}));
}

TEST_F(PlayerAction, AFailedCastStillRunsThePassivesButPlaysNoSound) {
  p.fighter.Passive1 = 0;   // 超负荷
  p.fighter.Passive2 = 31;  // 战意
  p.fighter.Magic = 299;
  // 299 is one short of 300: MpCheck writes the failure line and takes no magic.
  EXPECT_FALSE(MpCheck(b, Side::Player, 300));
  EXPECT_EQ(p.fighter.Magic, 299);
  // A failed cast still costs the turn. Id 7 keeps its wait of 4000 and both passives start, but
  // the sound is left out.
  PlayerAfterAction(b, 7, {}, /*castFailed=*/true);
  EXPECT_EQ(Log(), "\n甲没注意自己的魔量，施放技能失败，白白浪费了一回合。");
  EXPECT_TRUE(p.effects.OverloadCharged);
  EXPECT_EQ(p.status[OverloadTurns], 4);
  EXPECT_TRUE(p.effects.BattleSpiritActive);
  EXPECT_EQ(p.status[BattleSpiritTurns], 3);
  EXPECT_EQ(p.fighter.Attack, 130);
  EXPECT_TRUE(port.sounds.empty());
  EXPECT_EQ(b.Main().Timer2.Interval(), 4000);
}

TEST_F(PlayerAction, BattleSpiritPurgedWhileItsBonusStandsIsRenewedWithoutASecondBonus) {
  p.fighter.Passive2 = 31;
  PlayerAfterAction(b, 5, {}, false);
  p.status[BattleSpiritTurns] = 0;  // purged: the bonus is still applied
  PlayerAfterAction(b, 5, {}, false);
  // One bonus of 30 on 100; a second would show as 160. A turn counter of 0 therefore must not be
  // read as proof that the bonus is gone.
  EXPECT_EQ(p.fighter.Attack, 130);
  EXPECT_EQ(p.fighter.Agility, 10);
  EXPECT_EQ(p.status[BattleSpiritTurns], 3);
}

TEST_F(PlayerAction, TheFirstSoundRuleThatAppliesPicksTheSound) {
  struct Case {
    const char* name;
    PassiveId passive1, passive2;
    // In the rows below the first flag goes with passive 25 and the second with passive 35.
    AttackCharges used;
    bool timeLockPending;
    SkillId id;
    bool soundOn;
    const char* sound;  // "" for none
    bool pendingAfter;
  };
  // A pending time lock yields to passives 25 and 29 but comes before 32 and the skill's own
  // sound. Its flag is cleared only when its sound plays, so an earlier rule or muted sound leaves
  // it set.
  const Case cases[] = {
      {"mighty blow first", 25, 29, {true, false}, true, 0, true, "巨力重击.wav", true},
      {"wisdom blade before the time lock", 29, kNoPassive, {}, true, 0, true, "智慧之刃.wav", true},
      {"the time lock", kNoPassive, 32, {}, true, 0, true, "时间锁定.wav", false},
      {"the time lock after a skill", kNoPassive, kNoPassive, {}, true, 9, true, "时间锁定.wav", false},
      {"flashing blades", kNoPassive, 32, {}, false, 0, true, "刀光剑影.wav", false},
      {"mighty swing", kNoPassive, 33, {}, false, 0, true, "巨力挥舞.wav", false},
      {"totem", kNoPassive, 35, {false, true}, false, 0, true, "强化图腾.wav", false},
      {"a skill", kNoPassive, kNoPassive, {}, false, 9, true, "9.wav", false},
      {"sound off keeps the time lock pending", kNoPassive, kNoPassive, {}, true, 0, false, "", true},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.player().fighter.Passive1 = k.passive1;
    t.player().fighter.Passive2 = k.passive2;
    t.b.hit.TimeLockSoundPending = k.timeLockPending;
    t.port.soundOn = k.soundOn;
    PlayerAfterAction(t.b, k.id, k.used, false);
    EXPECT_EQ(t.port.sounds, k.sound[0] ? std::vector<std::string>{k.sound} : std::vector<std::string>{}) << k.name;
    EXPECT_EQ(t.b.hit.TimeLockSoundPending, k.pendingAfter) << k.name;
  }
}

TEST_F(PlayerAction, RefractionSendsATenthBackAndTheCounterTheWhole) {
  c.fighter.Passive1 = 3;   // 折射
  c.fighter.Passive2 = 10;  // 反击
  // The refracting side loses 900 and sends 100 back. The counter is worked out from the full 1000
  // and not from the reduced hit, so the attacker loses 1100 in total.
  b.hit.Damage = 1000;
  rng.PushDraw(15, 1, 100);  // the counter fires at 15
  DealSkillHit(b, Side::Player);
  EXPECT_EQ(c.fighter.Health, 20000 - 900);
  EXPECT_EQ(p.fighter.Health, 20000 - 100 - 1000);
  EXPECT_EQ(Log(), "\n甲因折射的作用受到100点伤害。\n乙受到攻击后回手就是一巴掌，甲受到等额1000点伤害。");

  b.Main().Text1.clear();
  // A tenth of 5 is less than one point and becomes 0, yet the refraction line is still written.
  b.hit.Damage = 5;
  rng.PushDraw(16, 1, 100);  // no counter at 16
  DealSkillHit(b, Side::Player);
  EXPECT_EQ(Log(), "\n甲因折射的作用受到0点伤害。");
}

TEST_F(PlayerAction, ARefractionShareNeverLeavesHealthBelowZero) {
  c.fighter.Passive1 = 3;
  p.fighter.Health = 50;
  b.hit.Damage = 1000;
  // The share would be 100 against 50 health, so it stops at 0. The end music starts here, while
  // the winner is declared later by the timers.
  Refraction(b, Side::Player);
  EXPECT_EQ(p.fighter.Health, 0);
  EXPECT_EQ(port.music.calls.front(), "url Sounds/Battle_End.mp3");
  b.Main().Timer5.Disable();
  b.Main().Timer3.Enable();
  clock.Advance(2);  // the redraw arms the death check, which declares the winner
  EXPECT_TRUE(b.turn.BattleOver);
}

// An attack cut below 0 makes a negative hit; its share must not heal the attacker.
TEST_F(PlayerAction, ANegativeHitsRefractionShareIsZero) {
  c.fighter.Passive1 = 3;
  // Nine tenths of −340 is the logged −306. The remaining −34 would add health to the attacker, so
  // the share is raised to 0.
  p.fighter.Attack = -200;  // base 0 − 440 + 100 = −340
  rng.Push(0.0);
  NoCrit();
  rng.PushDraw(1, 1, 4);
  port.soundOn = false;
  Click(0);
  EXPECT_EQ(p.fighter.Health, 20000);
  EXPECT_EQ(c.fighter.Health, 20000);
  EXPECT_EQ(Log(), "\n【普通伤害】甲抡起锤子对乙一顿猛砸，造成-306点伤害。\n甲因折射的作用受到0点伤害。");
}

TEST_F(PlayerAction, TheNormalAttacksRefractionPathLogsNinetenths) {
  c.fighter.Passive1 = 3;
  // The 980 is split into 882 for the target and 98 for the attacker, and the hit's line names the
  // reduced amount.
  p.fighter.Attack = 400;  // base 0 + 880 + 100 = 980
  rng.Push(0.0);
  NoCrit();
  rng.PushDraw(2, 1, 4);
  port.soundOn = false;
  Click(0);
  EXPECT_EQ(Log(), "\n【普通伤害】甲对着乙丢过去几天没洗的臭袜子，造成882点伤害。\n甲因折射的作用受到98点伤害。");
  EXPECT_EQ(c.fighter.Health, 20000 - 882);
  EXPECT_TRUE(b.hit.RefractionApplied);
}

}  // namespace
}  // namespace qf
