#include "battle_window/form/clicks.h"

#include <string>

#include "actions/player_action.h"
#include "battle_window/form/help_overlay.h"
#include "battle_window/form/leave_battle.h"
#include "rules/asset_names.h"
#include "rules/attribute_point.h"
#include "rules/battle.h"
#include "rules/cooldowns.h"
#include "rules/passive_catalogue.h"
#include "rules/skill_catalogue.h"

namespace qf {

namespace {

struct Box {
  int left, right, top, bottom;
  bool Contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

constexpr Box kLeaveBox{472, 540, 80, 104};
constexpr Box kHelpBox{489, 544, 8, 24};
// The skill bar: the normal attack, then the three skill slots.
constexpr Box kSlotBoxes[4] = {{16, 64, 500, 548}, {69, 117, 500, 548}, {122, 170, 500, 548}, {175, 223, 500, 548}};

struct PassiveBox {
  Box box;
  Side owner;
  int which;  // 1 or 2
};
constexpr PassiveBox kPassiveBoxes[] = {
    {{16, 48, 80, 112}, Side::Player, 1},
    {{53, 85, 80, 112}, Side::Player, 2},
    {{960, 992, 80, 112}, Side::Computer, 1},
    {{923, 955, 80, 112}, Side::Computer, 2},
};

// Also after a second click that the action refuses (a skill not learned,
// cooling down or silenced): the screen must not keep the frame and the details
// of a selection that is gone.
void ClearSelection(Battle& b) {
  b.window.SelectedAction = kSlotNone;
  b.lookup.SkillDetailTitle = {};
  b.lookup.SkillDetailText = {};
  b.RequestRedraw();
}

void Notice(Battle& b, std::string text) {
  b.port.ShowMessage({std::move(text), "提示", MessageIcon::Information, MessageButtons::Ok});
}

// The hint while the mode is on, or off.
void ShowPoints(Battle& b, bool allocating) {
  b.SetCaption(LabelId::Label18, {"【", Decimal(b[Side::Player].fighter.SkillPoints), "】点技能点数，",
                                  allocating ? "再次点击此处退出加点状态。" : "点击这里进行加点。"});
}

// After a point is spent: the hint counts down, and the last point ends the mode.
void PointSpent(Battle& b) {
  ShowPoints(b, true);
  b.PlaySound(kClickSound);
  if (b[Side::Player].fighter.SkillPoints == 0) {
    b.window.AllocationMode = false;
    b.SetVisible(LabelId::Label18, false);
  }
}

void ShowPassiveDetails(Battle& b, PassiveId id) {
  GetPassiveDetails(b, id);
  b.port.ShowMessage({"【" + b.lookup.PassiveDetailName + "】" + std::string(kLineBreak) + b.lookup.PassiveDetailText,
                      "被动技能详情", MessageIcon::Information, MessageButtons::Ok});
}

// A first click selects a slot and shows its details.
void Select(Battle& b, int slot, SkillId id) {
  b.PlaySound(kClickSound);
  GetSkillDetails(b, id);
  b.SetVisible(LabelId::Label13, false);
  b.window.SelectedAction = slot;
  b.RequestRedraw();
}

void Act(Battle& b) {
  PerformSelectedAction(b);
  ClearSelection(b);
}

// True when the refusal ends the click.
bool RaiseLevel(Battle& b, int slot) {
  Fighter& f = b[Side::Player].fighter;
  CheckPlayerSkillCooldown(b, f.Skill(slot));
  if (b.lookup.SkillOnCooldown) {
    Notice(b, "技能处于【" + std::to_string(b.lookup.SkillCooldownLeft) + "】回合CD中,无法加点。");
    return true;
  }
  if (f.SkillPoints < 1 || f.Level(slot) >= 4) {
    Notice(b, "技能点数为0或技能级数已满（4级）");
    return true;
  }
  f.Level(slot) += 1;
  b.RequestRedraw();
  f.SkillPoints -= 1;
  PointSpent(b);
  return false;
}

// The skill-38 switch costs no turn: true when the click ends here.
bool SwitchVoodoo(Battle& b) {
  Combatant& p = b[Side::Player];
  if (p.fighter.Level(2) == 0) return true;
  if (p.status[SilenceTurns] > 0) {
    b.PlaySound(kSilenceSound);
    return true;
  }
  // Intended: freezing does not block the switch.
  if (p.status[StunTurns] > 0 || p.status[HexTurns] > 0 || p.status[FearTurns] > 0 || p.status[TimeLockTurns] > 0) {
    return true;
  }
  const bool on = p.status[VoodooActive] == 0;
  p.status[VoodooActive] = on ? 1 : 0;
  ClearSelection(b);
  if (on) b.PlaySound(SkillSound(ActiveSkill::VoodooRestoration));
  return false;
}

// The skill bar; true when the click ends without a drag.
bool SkillBarClick(Battle& b, int x, int y) {
  Fighter& f = b[Side::Player].fighter;
  if (kSlotBoxes[kSlotNormalAttack].Contains(x, y)) {
    if (b.window.SelectedAction != kSlotNormalAttack) {
      if (!b.window.AllocationMode) Select(b, kSlotNormalAttack, kNormalAttack);
      return true;
    }
    Act(b);
  }
  for (int slot = 1; slot <= 3; ++slot) {
    if (!kSlotBoxes[slot].Contains(x, y)) continue;
    if (b.window.AllocationMode) {
      if (RaiseLevel(b, slot)) return true;
    } else if (b.window.SelectedAction != slot) {
      Select(b, slot, f.Skill(slot));
      return true;
    } else if (slot == 2 && f.Skill(2) == ActiveSkill::VoodooRestoration) {
      if (SwitchVoodoo(b)) return true;
    } else {
      Act(b);
    }
  }
  return false;
}

}  // namespace

bool ClickGateOpen(const Battle& b) {
  return b.turn.PlayerTurn && !b.turn.PlayerActed && !b.window.OverlayShown && !b.turn.BattleOver;
}

void Form_MouseDown(Battle& b, MouseButton button, int x, int y) {
  if (kLeaveBox.Contains(x, y)) QuitToStart(b);
  if (!ClickGateOpen(b)) return;
  if (kHelpBox.Contains(x, y)) ShowHelpOverlay(b);
  for (const PassiveBox& p : kPassiveBoxes) {
    if (!p.box.Contains(x, y)) continue;
    const Fighter& f = b[p.owner].fighter;
    ShowPassiveDetails(b, p.which == 1 ? f.Passive1 : f.Passive2);
  }
  if (SkillBarClick(b, x, y)) return;
  if (button == MouseButton::Left) b.port.DragBattleWindow();
}

void Label1_MouseDown(Battle& b) {
  if (!b.window.AllocationMode) return;
  Fighter& f = b[Side::Player].fighter;
  if (f.SkillPoints < 1) {
    Notice(b, "技能点数为0。");
    return;
  }
  SpendPointOnAttributes(b, Side::Player);
  PointSpent(b);
  b.RequestRedraw();
}

void Label14_MouseDown(Battle& b, MouseButton button) {
  if (button == MouseButton::Left) b.port.DragBattleWindow();
}

void Label18_Click(Battle& b) {
  if (!b.turn.PlayerTurn || b.turn.PlayerActed || b.turn.BattleOver) return;
  if (b.window.AllocationMode) {
    b.window.AllocationMode = false;
    ShowPoints(b, false);
    if (b[Side::Player].fighter.SkillPoints == 0) b.SetVisible(LabelId::Label18, false);
    return;
  }
  b.window.AllocationMode = true;
  ShowPoints(b, true);
  ClearSelection(b);
}

}  // namespace qf
