/*
 * Drives a battle's life through its form on a virtual clock: the start or its refusal, the
 * countdowns, the hand-over, the end and the reset. The tests call the form's functions or set the
 * battle's state, advance the clock so that the timers fire, then read the labels, the log and
 * what the port recorded. Nothing waits in real time, and a timer's effect is visible only after
 * the clock has been advanced far enough.
 */
#include "battle_window/form/battle_form.h"

#include <gtest/gtest.h>

#include "actions/hand_over.h"
#include "start_window/form/start_battle.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// A started battle between 张三 (player) and 李四 (computer).
struct BattleForm : ::testing::Test {
  // The port stands for the window system and records its calls; rng hands out scripted values,
  // and clock moves only when told to.
  test::TestBattle t;
  // Zeros are queued before the start, so its random choices are fixed. ASSERT_TRUE needs a
  // function that returns void, and its failure ends Start, not the test that called it.
  void Start() {
    for (int i = 0; i < 6; ++i) t.rng.Push(0.0);
    ASSERT_TRUE(StartBattle(t.b));
  }
  std::string Log() { return t.b.Main().Text1; }
};

TEST_F(BattleForm, StartingABattleCreatesTheWindowOnceAndCountsDownToRoundOne) {
  Start();
  EXPECT_EQ(t.port.windowsCreated, 1);
  EXPECT_EQ(t.rng.Reseeds(), 2);  // the window's creation and the skill draw
  EXPECT_TRUE(t.port.battleWindowShown);
  EXPECT_EQ(t.port.backgrounds, (std::vector<std::string>{"Pic/Background/Background_1.jpg"}));
  EXPECT_EQ(t.port.music.calls, (std::vector<std::string>{"url Sounds/Battle.mp3", "volume 100", "play", "count 999"}));
  EXPECT_EQ(Log(), "\n\n\n\n\n战场将在3秒后打开，请做好准备。");
  t.clock.Advance(1000);
  EXPECT_EQ(Log(), "\n\n\n\n\n战场将在2秒后打开，请做好准备。");
  t.clock.Advance(1000);
  EXPECT_EQ(Log(), "\n\n\n\n\n战场将在1秒后打开，请做好准备。");
  // Two of the three ticks have passed; the round number moves only with the third, which also
  // stops Timer1.
  EXPECT_EQ(t.b.turn.RoundNumber, 0);
  t.clock.Advance(1000);
  EXPECT_EQ(t.b.turn.RoundNumber, 1);
  EXPECT_EQ(t.b.Main().Label14.Caption, "1");
  EXPECT_TRUE(t.b.Main().Label14.Visible);
  EXPECT_FALSE(t.b.Main().Timer1.Enabled());
}

TEST_F(BattleForm, RefusedNamesLeaveEverythingAsItWas) {
  struct Case {
    const char* player;
    const char* computer;
    const char* notice;
  };
  // The first row breaks two rules at once, equal names and single characters, and so fixes that
  // equality is checked first.
  const Case cases[] = {
      {"张", "张", "提示：\n不能输入相同的姓名。"},
      {"张", "李四", "不能输入单字姓名。"},
      {"张三", "李", "不能输入单字姓名。"},
      {"张a", "李四", "提示：\n姓名中含有无法识别的字符。"},
      {"张三", "李麫", "提示：\n姓名的最后两个字过于生僻，请换一个姓名。"},
  };
  for (const Case& c : cases) {
    // A battle of its own for each row keeps the message count at one and shows that a refusal
    // comes before the main window is loaded.
    test::TestBattle fresh;
    fresh.port.playerName = c.player;
    fresh.port.computerName = c.computer;
    EXPECT_FALSE(StartBattle(fresh.b)) << c.player;
    ASSERT_EQ(fresh.port.messages.size(), 1u);
    EXPECT_EQ(fresh.port.messages[0].text, c.notice);
    EXPECT_EQ(fresh.port.messages[0].title, "提示");
    EXPECT_FALSE(fresh.b.MainLoaded());
    EXPECT_FALSE(fresh.port.battleWindowShown);
  }
}

TEST_F(BattleForm, BackgroundAndMusicFollowTheStartWindowsChoices) {
  // The choices are read during the start, so they have to be set before it.
  t.port.background = "夜魇邪城";
  t.port.soundOn = false;
  Start();
  EXPECT_EQ(t.port.backgrounds, (std::vector<std::string>{"Pic/Background/Background_4.jpg"}));
  EXPECT_TRUE(t.port.music.calls.empty());
  // A name outside the list yields no picture.
  EXPECT_FALSE(BackgroundPicture("别的"));
}

TEST_F(BattleForm, TheRoundEndCountdownStartsTheNextRound) {
  Start();
  // Three ticks of the opening countdown bring the battle to round 1.
  t.clock.Advance(3000);
  t.b.Main().Timer2.Disable();  // both have acted: no turn is pending
  t.b.turn.PlayerActed = t.b.turn.ComputerActed = true;
  RoundEndStep(t.b);
  EXPECT_EQ(t.b.Main().Label13.Caption, "3秒后进入下一回合。");
  // The number goes up at once, while Label14 still shows 1 until the countdown has run out.
  EXPECT_EQ(t.b.turn.RoundNumber, 2);
  t.clock.Advance(1000);
  EXPECT_EQ(t.b.Main().Label13.Caption, "2秒后进入下一回合。");
  t.clock.Advance(1000);
  EXPECT_EQ(t.b.Main().Label13.Caption, "1秒后进入下一回合。");
  EXPECT_EQ(t.b.Main().Label14.Caption, "1");
  t.clock.Advance(1000);
  EXPECT_FALSE(t.b.Main().Label13.Visible);
  EXPECT_EQ(t.b.Main().Label14.Caption, "2");
  EXPECT_FALSE(t.b.Main().Timer4.Enabled());
  // The countdown is back at 3, ready for the next round's end.
  EXPECT_EQ(t.b.window.NextRoundCountdown, 3);
}

TEST_F(BattleForm, BothFightersDownGiveTheComputersVictoryFirst) {
  Start();
  // Exactly 0 is the boundary of defeat for one side, a negative value covers the other.
  t.b[Side::Player].fighter.Health = 0;
  t.b[Side::Computer].fighter.Health = -5;  // below 0 is a defeat too
  t.b.RequestRedraw();
  t.clock.Advance(2);  // the redraw, then the death check
  // ASSERT rather than EXPECT, since the lines below index both messages.
  ASSERT_EQ(t.port.messages.size(), 2u);
  EXPECT_EQ(t.port.messages[0].text, "恭喜【李四】获得了胜利！");
  EXPECT_EQ(t.port.messages[1].text, "恭喜【张三】获得了胜利！");
  EXPECT_TRUE(Log().ends_with("\n恭喜【李四】获得了胜利！\n恭喜【张三】获得了胜利！"));
  EXPECT_TRUE(t.b.turn.BattleOver);
  EXPECT_FALSE(t.b.Main().Label13.Visible);
  EXPECT_FALSE(t.b.Main().Label18.Visible);
}

// The opening countdown is still running when the flag is set, and Timer4 and both hand-overs are
// armed on top. One second lets them tick: they switch themselves off and do none of their work,
// so the round stays 0 and the player gets no turn.
TEST_F(BattleForm, OnceTheBattleIsOverTheTimersStopAtTheirNextTick) {
  Start();
  t.b.turn.BattleOver = true;
  MainControls& m = t.b.Main();
  m.Timer4.Enable();
  HandToComputer(t.b, 1);
  HandToPlayerLater(t.b, 1);
  t.clock.Advance(1000);
  EXPECT_FALSE(m.Timer1.Enabled());
  EXPECT_FALSE(m.Timer4.Enabled());
  EXPECT_FALSE(m.Timer6.Enabled());
  EXPECT_FALSE(m.Timer5.Enabled());  // a redraw no longer arms the death check
  EXPECT_EQ(t.b.turn.RoundNumber, 0);
  EXPECT_FALSE(t.b.turn.PlayerTurn);
}

TEST_F(BattleForm, TheHandOverToThePlayerShowsTheHintOnlyWithPoints) {
  Start();
  // The first hand-over comes with no points to spend, the second with two, so only the second
  // shows Label18.
  HandToPlayerLater(t.b, 300);
  t.clock.Advance(300);
  EXPECT_TRUE(t.b.turn.PlayerTurn);
  EXPECT_FALSE(t.b.Main().Label18.Visible);
  t.b[Side::Player].fighter.SkillPoints = 2;
  HandToPlayerLater(t.b, 1);
  t.clock.Advance(1);
  EXPECT_TRUE(t.b.Main().Label18.Visible);
  EXPECT_EQ(t.b.Main().Label18.Caption, "【2】点技能点数，点击这里进行加点。");
}

// Dirties one or more values in each group (levels, points, statuses, cooldowns, effects, turn,
// window) so that a group the reset skips shows up. A new piece of battle state needs a line here
// and in the checks below.
TEST_F(BattleForm, ResettingPutsTheBattleBackToItsStart) {
  Start();
  Combatant& p = t.b[Side::Player];
  p.fighter.Levels = {2, 3, 4};
  p.fighter.SkillPoints = 3;
  p.status[TimeLockTurns] = 2;
  p.status[BattleSpiritTurns] = 1;
  p.cooldowns.Set(5, 4);
  p.effects.DarkShieldActive = true;
  p.effects.DarkShieldAbsorb = 700;
  // A bonus recorded as applied has to go with the rest, or it would outlive the battle it belongs
  // to.
  p.effects.Applied.GodStrengthAttack = 60;
  t.b.turn.RoundNumber = 7;
  t.b.turn.BattleOver = true;
  t.b.window.SelectedAction = 2;
  ResetBattle(t.b);
  EXPECT_EQ(t.port.music.calls.back(), "stop");
  EXPECT_EQ(t.b.turn.RoundNumber, 0);
  EXPECT_EQ(t.b.Main().Label14.Caption, "0");
  EXPECT_EQ(p.fighter.Levels, (std::array<Int16, 3>{}));
  EXPECT_EQ(p.fighter.SkillPoints, 0);
  EXPECT_EQ(p.status[TimeLockTurns], 0);
  EXPECT_EQ(p.status[BattleSpiritTurns], 0);
  EXPECT_EQ(p.cooldowns.Of(5), 0);
  EXPECT_FALSE(p.effects.DarkShieldActive);
  EXPECT_EQ(p.effects.DarkShieldAbsorb, 0);
  EXPECT_EQ(p.effects.Applied.GodStrengthAttack, 0);
  EXPECT_EQ(t.b.window.SelectedAction, kSlotNone);
  EXPECT_TRUE(t.b.turn.BattleOver);  // only the next start clears it
  EXPECT_EQ(t.b.Main().Label13.Caption, "点击查看技能详情，再次点击施放技能。");
  EXPECT_TRUE(t.b.Main().Label13.Visible);
}

}  // namespace
}  // namespace qf
