#include "battle_window/form/leave_battle.h"

#include "battle_window/form/battle_form.h"
#include "rules/battle.h"

namespace qf {

void QuitToStart(Battle& b) {
  if (b.window.OverlayShown) return;
  if (!b.turn.BattleOver) {
    const MessageResult answer =
        b.port.ShowMessage({"胜负未分，确定离开？", "提示", MessageIcon::Question, MessageButtons::YesNo});
    if (answer != MessageResult::Yes) return;
  }
  b.ReplaceLog("");
  MainControls& m = b.Main();
  // Every timer of the battle stops, the combos and the help's fades too, so that
  // nothing of the battle left goes on in the hidden window or into the next one.
  for (Timer* t : {&m.Timer1, &m.Timer2, &m.Timer3, &m.Timer4, &m.Timer5, &m.Timer6, &m.Timer7, &m.Timer8, &m.Timer9,
                   &m.Timer10}) {
    t->Disable();
  }
  for (const Side s : kSides) b[s].effects.SlashHits = 0;
  b.window.FadeAlpha = 0;
  b.window.OverlayShown = false;
  b.SetVisible(LabelId::CloseX, false);
  b.SetVisible(LabelId::Label18, false);
  b.SetVisible(LabelId::Label14, false);
  ResetBattle(b);
  b.port.ShowStartWindow();
}

}  // namespace qf
