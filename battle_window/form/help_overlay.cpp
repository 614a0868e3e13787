#include "battle_window/form/help_overlay.h"

#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/skill_point_hint.h"

namespace qf {

void ShowHelpOverlay(Battle& b) {
  if (!b.turn.PlayerTurn || b.turn.PlayerActed || b.turn.BattleOver) return;
  b.PlaySound(kClickSound);
  b.SetVisible(LabelId::Label18, false);
  b.window.AllocationMode = false;
  b.SetVisible(LabelId::Label13, false);
  b.SetVisible(LabelId::Label14, false);
  b.port.TakeHelpSnapshot();
  b.SetVisible(LabelId::CloseX, true);
  b.Main().Timer9.Enable();
}

void CloseX_Click(Battle& b) {
  // Guards against an overlay that no click could close: a fade-out started
  // during the fade-in would fight it and could leave the overlay up with the
  // close label gone. The label takes clicks once the fade-in is complete.
  if (b.Main().Timer9.Enabled()) return;
  b.PlaySound(kClickSound);
  b.SetVisible(LabelId::CloseX, false);
  b.Main().Timer10.Enable();
  b.SetVisible(LabelId::Label14, true);
}

void Timer9_Timer(Battle& b) {
  b.port.FadeInHelpStep(static_cast<int>(b.window.FadeAlpha));
  if (b.window.FadeAlpha < 50) {
    b.window.FadeAlpha += 5;
  } else {
    b.Main().Timer9.Disable();
    b.window.OverlayShown = true;
  }
}

void Timer10_Timer(Battle& b) {
  b.port.FadeOutHelpStep(static_cast<int>(b.window.FadeAlpha));
  if (b.window.FadeAlpha > 0) {
    b.window.FadeAlpha -= 5;
  } else {
    b.Main().Timer10.Disable();
    ShowSkillPointHint(b);
    b.window.OverlayShown = false;
  }
}

}  // namespace qf
