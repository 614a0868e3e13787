/*
 * Sends mouse presses at window coordinates to a battle in the player's turn and checks what they
 * select, do, refuse or drag. A press on a slot first selects it and a second one acts, so most
 * tests depend on the order of their presses. The port records sounds, messages and drags and
 * returns queued answers; the virtual clock drives the help overlay's fade. Slot 0 is the normal
 * attack, slots 1 to 3 the three skills.
 */
#include "battle_window/form/clicks.h"

#include <gtest/gtest.h>

#include "battle_window/form/help_overlay.h"
#include "tests/support/duel_fixture.h"

namespace qf {
namespace {

// The player's turn in round 1, with 甲 holding skills 5 / 38 / 13.
struct PlayersTurn : test::DuelFixture {
  // Bound once the base fixture is built, so player() already exists; the constructor body below
  // relies on it.
  Fighter& f = player().fighter;
  PlayersTurn() {
    b.turn.PlayerTurn = true;
    f.Skills = {5, 38, 13};
    f.Levels = {1, 2, 1};
  }
  void Press(int x, int y, MouseButton button = MouseButton::Left) { Form_MouseDown(b, button, x, y); }
};
// Kept apart from PlayersTurn so that a test can also create plain PlayersTurn objects, one for
// each row of a table.
struct Clicks : ::testing::Test, PlayersTurn {};

TEST_F(Clicks, HitBoxEdgesAndGaps) {
  struct Case {
    int x, y;
    int selected;
  };
  // The edges are inclusive: slot 0 covers x 16 to 64, slot 1 covers 69 to 117, slot 3 covers 175
  // to 223, with y from 500 to 548. The gaps between them are 4 pixels wide and belong to no slot.
  const Case cases[] = {
      {16, 500, 0},  {64, 548, 0},          {65, 524, kSlotNone},  {68, 524, kSlotNone}, {69, 524, 1},
      {117, 524, 1}, {118, 524, kSlotNone}, {122, 499, kSlotNone}, {170, 524, 2},        {171, 524, kSlotNone},
      {175, 524, 3}, {223, 548, 3},         {224, 524, kSlotNone}, {40, 549, kSlotNone},
  };
  for (const Case& c : cases) {
    // A fresh turn for each row: on a shared one, a second press on the same slot would act
    // instead of selecting.
    PlayersTurn t;
    t.Press(c.x, c.y);
    EXPECT_EQ(t.b.window.SelectedAction, c.selected) << c.x << "," << c.y;
    // A selecting click ends without a drag; a click in a gap drags.
    EXPECT_EQ(t.port.drags, c.selected == kSlotNone ? 1 : 0) << c.x << "," << c.y;
  }
}

TEST_F(Clicks, AFirstClickSelectsAndShowsTheDetailsASecondActsAndDrags) {
  Press(40, 524, MouseButton::Right);
  EXPECT_EQ(b.window.SelectedAction, 0);
  EXPECT_EQ(b.lookup.SkillDetailTitle, "普通攻击(MP:0)");
  EXPECT_FALSE(b.Main().Label13.Visible);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"Click.wav"}));
  // The draws are queued for the second press, the one that attacks.
  rng.Push(0.0);
  NoCrit();
  rng.PushDraw(1, 1, 4);
  rng.PushDraw(1, 1, 3);
  Press(40, 524, MouseButton::Right);
  EXPECT_TRUE(b.turn.PlayerActed);
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  EXPECT_EQ(b.lookup.SkillDetailTitle, "");
  EXPECT_EQ(computer().fighter.Health, 20000 - 320);
  EXPECT_EQ(port.drags, 0);  // the right button never drags
  Press(40, 524);
  EXPECT_EQ(port.drags, 0);  // outside the gate: no drag either
}

TEST_F(Clicks, OutsideTheGateOnlyTheLeaveBoxActs) {
  b.turn.PlayerTurn = false;
  Press(40, 524);
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  EXPECT_TRUE(port.sounds.empty());
  // The answer is queued before the press, because the question is asked and answered within it.
  port.answers.push_back(MessageResult::No);
  Press(500, 90);
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].text, "胜负未分，确定离开？");
  EXPECT_EQ(port.messages[0].buttons, MessageButtons::YesNo);
}

TEST_F(Clicks, PassiveDetails) {
  f.Passive1 = 3;
  computer().fighter.Passive2 = 24;
  // The left side of the window shows the player's passives, the right side the computer's.
  Press(30, 90);
  Press(930, 100);
  ASSERT_EQ(port.messages.size(), 2u);
  EXPECT_EQ(port.messages[0].text, "【折射】\n降低受到的伤害10%，并将其反弹给敌方。");
  EXPECT_EQ(port.messages[0].title, "被动技能详情");
  EXPECT_TRUE(port.messages[1].text.starts_with("【重生】\n"));
}

TEST_F(Clicks, AllocationModeRaisesLevelsWithItsRefusals) {
  f.SkillPoints = 2;
  Label18_Click(b);
  EXPECT_TRUE(b.window.AllocationMode);
  EXPECT_EQ(b.Main().Label18.Caption, "【2】点技能点数，再次点击此处退出加点状态。");
  player().cooldowns.Set(5, 3);
  // The refusal costs nothing: both points are still there for the presses that follow.
  Press(93, 524);  // slot 1 cooling down
  ASSERT_EQ(port.messages.size(), 1u);
  EXPECT_EQ(port.messages[0].text, "技能处于【3】回合CD中,无法加点。");
  Press(40, 524);  // the normal attack does nothing in allocation mode
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  Press(146, 524);  // slot 2: level 3, one point left
  // Level counts slots from 1 while Levels counts from 0: slot 2 is Levels[1], which began at 2,
  // and Levels[2] below is slot 3.
  EXPECT_EQ(f.Level(2), 3);
  EXPECT_EQ(b.Main().Label18.Caption, "【1】点技能点数，再次点击此处退出加点状态。");
  f.Levels[2] = 4;
  Press(199, 524);  // slot 3 at level 4
  EXPECT_EQ(port.messages.back().text, "技能点数为0或技能级数已满（4级）");
  rng.PushDraw(3, 1, 3);
  Label1_MouseDown(b);  // the last point on the attributes ends the mode
  EXPECT_EQ(f.Attack, 102);
  EXPECT_EQ(f.Intelligence, 1);
  EXPECT_EQ(f.SkillPoints, 0);
  EXPECT_FALSE(b.window.AllocationMode);
  EXPECT_FALSE(b.Main().Label18.Visible);
  // The mode is forced on again with no points left, to reach the refusal that normal play has
  // just closed off.
  b.window.AllocationMode = true;
  Label1_MouseDown(b);
  EXPECT_EQ(port.messages.back().text, "技能点数为0。");
}

// Skill 38 in slot 2 is a switch, not an attack. Silence refuses it but keeps the selection, so
// the next press acts without selecting again.
TEST_F(Clicks, TheVoodooSwitch) {
  Press(146, 524);  // select slot 2
  player().status[SilenceTurns] = 1;
  Press(146, 524);
  EXPECT_EQ(port.sounds.back(), "Silence.wav");
  EXPECT_EQ(player().status[VoodooActive], 0);
  EXPECT_EQ(b.window.SelectedAction, 2);  // still selected
  player().status[SilenceTurns] = 0;
  player().status[FrozenTurns] = 1;  // freezing does not block it
  Press(146, 524);
  EXPECT_EQ(player().status[VoodooActive], 1);
  EXPECT_EQ(port.sounds.back(), "38.wav");
  EXPECT_EQ(b.window.SelectedAction, kSlotNone);
  EXPECT_FALSE(b.turn.PlayerActed);  // no turn used
}

TEST_F(Clicks, TheHelpOverlayFadesInAndOutAndClosesTheGateWhileShown) {
  f.SkillPoints = 1;
  b.window.AllocationMode = true;
  Press(500, 16);
  EXPECT_FALSE(b.window.AllocationMode);
  EXPECT_TRUE(b.Main().CloseX.Visible);
  CloseX_Click(b);  // refused during the fade-in
  EXPECT_TRUE(b.Main().CloseX.Visible);
  // A step takes 20 ms and adds 5 to the alpha: ten steps draw 0 to 45 and leave 50, and the
  // eleventh marks the overlay as shown.
  clock.Advance(20 * 10);
  EXPECT_FALSE(b.window.OverlayShown);  // ten steps: 0 .. 45
  EXPECT_EQ(b.window.FadeAlpha, 50);
  clock.Advance(20);
  EXPECT_TRUE(b.window.OverlayShown);
  EXPECT_FALSE(ClickGateOpen(b));
  Press(500, 90);  // the leave box refuses while the overlay is shown
  EXPECT_TRUE(port.messages.empty());
  CloseX_Click(b);
  // The controls change back at once on closing, while the overlay counts as shown until the
  // fade-out has run its eleven steps.
  EXPECT_FALSE(b.Main().CloseX.Visible);
  EXPECT_TRUE(b.Main().Label14.Visible);
  clock.Advance(20 * 11);
  EXPECT_FALSE(b.window.OverlayShown);
  EXPECT_EQ(b.window.FadeAlpha, 0);
  EXPECT_TRUE(b.Main().Label18.Visible);
  // The unspent point brings the hint back, worded for entering the mode, since opening the help
  // had ended it.
  EXPECT_EQ(b.Main().Label18.Caption, "【1】点技能点数，点击这里进行加点。");
}

}  // namespace
}  // namespace qf
