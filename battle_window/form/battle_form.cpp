/*
 * Drives a battle through its phases by timers. Timer1 counts down to round 1 and Timer4 to each
 * later round; both start the round by setting Label14's caption. Timer3 redraws and then arms
 * Timer5, which looks for a defeated fighter, and Timer6 opens the player's turn. The handlers
 * share the BattleOver flag, which stops the countdowns and keeps a decided battle from going on.
 */
#include "battle_window/form/battle_form.h"

#include "actions/computer_turn.h"
#include "actions/nine_hit_combo.h"
#include "battle_window/form/help_overlay.h"
#include "rules/battle.h"
#include "rules/skill_point_hint.h"

namespace qf {

// The handlers keep a reference to the battle, so it must stay at its address for as long as they
// can run. No timer is started here.
void ConnectBattleWindow(Battle& b) {
  b.onMainLoad = [&b] { FormLoad(b); };
  MainControls& m = b.MainForWiring();
  m.Timer1.SetHandler([&b] { Timer1_Timer(b); });
  m.Timer2.SetHandler([&b] { ComputerTurn(b); });
  m.Timer3.SetHandler([&b] { Timer3_Timer(b); });
  m.Timer4.SetHandler([&b] { Timer4_Timer(b); });
  m.Timer5.SetHandler([&b] { Timer5_Timer(b); });
  m.Timer6.SetHandler([&b] { Timer6_Timer(b); });
  m.Timer7.SetHandler([&b] { ComboTick(b, Side::Player); });
  m.Timer8.SetHandler([&b] { ComboTick(b, Side::Computer); });
  m.Timer9.SetHandler([&b] { Timer9_Timer(b); });
  m.Timer10.SetHandler([&b] { Timer10_Timer(b); });
}

std::string OpeningLogText(int seconds) {
  std::string text;
  for (int i = 0; i < 5; ++i) text += kLineBreak;
  return text + "战场将在" + std::to_string(seconds) + "秒后打开，请做好准备。";
}

void FormLoad(Battle& b) {
  b.window.StartCountdown = 3;
  b.window.NextRoundCountdown = 3;
  b.turn.RoundNumber = 0;
  for (const Side s : kSides) {
    b[s].effects.OverloadCharged = false;
    b[s].status[StunTurns] = 0;
  }
  b.turn.PlayerTurn = false;
  b.turn.PlayerActed = false;
  b.window.OverlayShown = false;
  b.window.AllocationMode = false;
  b.turn.ComputerActed = false;
  b.hit.PlayerActionSoundOn = true;
  b.lookup.SkillDetailTitle = {};
  b.lookup.SkillDetailText = {};
  b.window.SelectedAction = kSlotNone;
  b.window.HasKaiTiFont = b.port.HasKaiTiFont();
  // The 3 must match StartCountdown above: Timer1 then shows 2 and 1, and its third tick starts
  // round 1.
  b.ReplaceLog(OpeningLogText(3));
  b.RequestRedraw();
  b.rng.Reseed();
}

// Leaves the timers alone: QuitToStart disables them before calling this, so that no tick works on
// the cleared state.
void ResetBattle(Battle& b) {
  b.port.Music().Stop();
  b.SetCaption(LabelId::Label18, "【1】点技能点数，点击这里进行加点。");
  b.SetCaption(LabelId::Label13, "点击查看技能详情，再次点击施放技能。");
  b.SetVisible(LabelId::Label13, true);
  b.SetCaption(LabelId::Label14, "0");
  b.window.StartCountdown = 3;
  b.window.NextRoundCountdown = 3;
  b.turn.RoundNumber = 0;
  for (const Side s : kSides) {
    Combatant& c = b[s];
    c.effects.OverloadCharged = false;
    c.effects.ChemicalRageActive = false;
    c.effects.GodStrengthActive = false;
    c.effects.DarkShieldActive = false;
    c.effects.WalrusAttackDownActive = false;
    c.effects.AssaultActive = false;
    c.effects.IgniteActive = false;
    c.effects.BattleSpiritActive = false;
    // Guards against an invisible shield in the next battle: the absorb amount
    // goes with the shield.
    c.effects.DarkShieldAbsorb = 0;
    // The changes still to give back go with their flags, or the next battle's
    // expiries would give back this one's too.
    c.effects.Applied = {};
    c.status = FighterStatus{};
    c.cooldowns.Reset();
    c.fighter.Levels = {};
    c.fighter.SkillPoints = 0;
  }
  b.hit.PlayerActionSoundOn = true;
  b.window.SelectedAction = kSlotNone;
  b.lookup.SkillDetailTitle = {};
  b.lookup.SkillDetailText = {};
}

void Timer1_Timer(Battle& b) {
  MainControls& m = b.Main();
  if (b.turn.BattleOver) {
    m.Timer1.Disable();
  } else if (b.window.StartCountdown < 2) {
    b.ReplaceLog("");
    m.Timer1.Disable();
    // Must come before the caption, because the round start that the caption sets off would
    // otherwise still find round 0.
    b.turn.RoundNumber = 1;
    b.SetCaption(LabelId::Label14, "1");  // runs round 1's start
    b.SetVisible(LabelId::Label14, true);
  } else {
    b.window.StartCountdown -= 1;
    b.ReplaceLog(OpeningLogText(static_cast<int>(b.window.StartCountdown)));
    b.RequestRedraw();
  }
}

void Timer3_Timer(Battle& b) {
  b.port.Redraw();
  b.Main().Timer3.Disable();
  // Armed only after the redraw, so the final health values are drawn before a victory notice
  // appears. Once the battle is over it stays off, and the winner is not declared again.
  if (!b.turn.BattleOver) b.Main().Timer5.Enable();
}

// From 3, two ticks show 2 and 1 and the third starts the round. RoundNumber is only read here, so
// it must already hold the coming round.
void Timer4_Timer(Battle& b) {
  MainControls& m = b.Main();
  if (b.turn.BattleOver) {
    m.Timer4.Disable();
  } else if (b.window.NextRoundCountdown < 2) {
    b.SetVisible(LabelId::Label13, false);
    b.SetCaption(LabelId::Label14, Decimal(b.turn.RoundNumber));  // runs the round start
    // Refilled for the next round end; left at 1, the next countdown would start its round on the
    // first tick.
    b.window.NextRoundCountdown = 3;
    m.Timer4.Disable();
  } else {
    b.window.NextRoundCountdown -= 1;
    b.SetCaption(LabelId::Label13, {Decimal(b.window.NextRoundCountdown), "秒后进入下一回合。"});
    b.SetVisible(LabelId::Label13, true);
  }
}

namespace {

void DeclareVictory(Battle& b, Side winner) {
  // Set before the message box is shown, so a handler that runs while the box is open already
  // finds the battle over.
  b.turn.BattleOver = true;
  const std::string text = "恭喜【" + b.Name(winner) + "】获得了胜利！";
  b.Log(text);
  b.RequestRedraw();
  b.SetVisible(LabelId::Label13, false);
  b.SetVisible(LabelId::Label18, false);
  b.port.ShowMessage({text, "提示", MessageIcon::Information, MessageButtons::Ok});
}

}  // namespace

void Timer5_Timer(Battle& b) {
  // A health below 0 counts as a defeat too, so that a battle can never stall
  // without a winner. Both at once: the computer's victory comes first.
  if (b[Side::Player].fighter.Health <= 0) DeclareVictory(b, Side::Computer);
  // A separate test, not an else: with the player at 0 and the computer at -5, both victories are
  // logged and shown.
  if (b[Side::Computer].fighter.Health <= 0) DeclareVictory(b, Side::Player);
  // One check per arming; Timer3 enables it again after a later redraw.
  b.Main().Timer5.Disable();
}

// Fires once per hand-over. In a decided battle PlayerTurn is left as it was and no hint is shown.
void Timer6_Timer(Battle& b) {
  if (!b.turn.BattleOver) {
    b.turn.PlayerTurn = true;
    ShowSkillPointHint(b);
  }
  b.Main().Timer6.Disable();
}

}  // namespace qf
