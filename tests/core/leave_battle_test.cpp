/*
 * Leaves a running battle through QuitToStart and checks the question, the clean-up and the start
 * that follows. The port supplies the answers to message boxes and records windows and music,
 * while a virtual clock drives the timers. Because the battle window is kept and used again, state
 * left in it would reach the next battle, which is why the last test dirties many fields before
 * leaving.
 */
#include "battle_window/form/leave_battle.h"

#include <gtest/gtest.h>

#include "battle_window/form/clicks.h"
#include "start_window/form/start_battle.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

struct LeaveBattle : ::testing::Test, test::TestBattle {
  void Start() {
    // Six draws of 0.0 are queued before the start so that its outcome does not depend on chance.
    for (int i = 0; i < 6; ++i) rng.Push(0.0);
    // A failed ASSERT returns from this helper only; the calling test would carry on.
    ASSERT_TRUE(StartBattle(b));
  }
};

TEST_F(LeaveBattle, AnUndecidedBattleAsksFirst) {
  Start();
  // With No, the window, the running Timer1 and the log text must all survive.
  port.answers = {MessageResult::No};
  QuitToStart(b);
  EXPECT_TRUE(port.battleWindowShown);
  EXPECT_TRUE(b.Main().Timer1.Enabled());
  EXPECT_FALSE(b.Main().Text1.empty());

  port.answers = {MessageResult::Yes};
  QuitToStart(b);
  // Both attempts asked, so the question answered with Yes is at index 1.
  EXPECT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[1].title, "提示");
  EXPECT_EQ(port.messages[1].icon, MessageIcon::Question);
  EXPECT_FALSE(port.battleWindowShown);
  EXPECT_EQ(b.Main().Text1, "");
  EXPECT_FALSE(b.Main().Timer1.Enabled());
  EXPECT_FALSE(b.Main().Label14.Visible);
  EXPECT_FALSE(b.Main().Label18.Visible);
  EXPECT_EQ(b.Main().Label13.Caption, "点击查看技能详情，再次点击施放技能。");
  EXPECT_EQ(port.music.calls.back(), "stop");
}

TEST_F(LeaveBattle, ADecidedBattleIsLeftWithoutAQuestion) {
  Start();
  // Set by hand in place of a finished fight. No answer is queued, since no question may come.
  b.turn.BattleOver = true;
  QuitToStart(b);
  EXPECT_TRUE(port.messages.empty());
  EXPECT_FALSE(port.battleWindowShown);
}

TEST_F(LeaveBattle, NothingOfALeftBattleGoesOnAndTheNextStartsClean) {
  Start();
  clock.Advance(3000);  // round 1
  // Stays usable after the battle is left: the window is hidden, not created again.
  MainControls& m = b.Main();
  m.Timer7.Enable();  // a combo running
  b[Side::Player].effects.SlashHits = 4;
  m.Timer9.Enable();  // a fade running
  b.window.FadeAlpha = 25;
  b.SetVisible(LabelId::CloseX, true);
  b[Side::Computer].effects.DarkShieldActive = true;
  b[Side::Computer].effects.DarkShieldAbsorb = 900;
  b[Side::Player].status[TimeLockTurns] = 2;
  b[Side::Player].fighter.SkillPoints = 2;
  b[Side::Player].cooldowns.Set(4, 5);
  b.turn.BattleOver = true;
  QuitToStart(b);
  for (Timer* t : {&m.Timer1, &m.Timer2, &m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6, &m.Timer7, &m.Timer8, &m.Timer9,
                   &m.Timer10}) {
    EXPECT_FALSE(t->Enabled()) << t->Name();
  }
  EXPECT_EQ(b[Side::Player].effects.SlashHits, 0);
  EXPECT_EQ(b.window.FadeAlpha, 0);
  EXPECT_FALSE(b.window.OverlayShown);
  EXPECT_FALSE(m.CloseX.Visible);
  // Time enough for a timer that is still armed to fire and write to the log.
  clock.Advance(10000);
  EXPECT_EQ(b.Main().Text1, "");  // the hidden window stays quiet

  for (int i = 0; i < 6; ++i) rng.Push(0.0);
  ASSERT_TRUE(StartBattle(b));
  // One window for two battles, so the zeros below come from resetting it and the battle, not from
  // new objects.
  EXPECT_EQ(port.windowsCreated, 1);
  EXPECT_EQ(b.turn.RoundNumber, 0);
  EXPECT_FALSE(b.turn.BattleOver);
  EXPECT_EQ(b[Side::Player].status[TimeLockTurns], 0);
  EXPECT_EQ(b[Side::Player].fighter.SkillPoints, 0);
  EXPECT_EQ(b[Side::Player].cooldowns.Of(4), 0);
  EXPECT_FALSE(b[Side::Computer].effects.DarkShieldActive);
  EXPECT_EQ(b[Side::Computer].effects.DarkShieldAbsorb, 0);
  EXPECT_EQ(b.Main().Text1, OpeningLogText(3));
  clock.Advance(3000);
  EXPECT_EQ(b.turn.RoundNumber, 1);
  // The 2 points planted before leaving are gone: round 1 gives 1, where a leftover would make it
  // 3.
  EXPECT_EQ(b[Side::Player].fighter.SkillPoints, 1);
}

}  // namespace
}  // namespace qf
