/*
 * Moves the battle on by arming timers on Main, so the next turn or round starts from a later
 * tick, not from a nested call.
 */
#include "actions/hand_over.h"

#include "rules/battle.h"

namespace qf {

void HandToComputer(Battle& b, int delayMs) {
  b.Main().Timer2.SetInterval(delayMs);
  b.Main().Timer2.Enable();
}

void HandToPlayerLater(Battle& b, int delayMs) {
  b.Main().Timer6.SetInterval(delayMs);
  b.Main().Timer6.Enable();
}

void RoundEndStep(Battle& b, std::string_view text) {
  b.SetCaption(LabelId::Label13, text);
  b.SetVisible(LabelId::Label13, true);
  b.turn.RoundNumber += 1;
  b.Main().Timer4.Enable();
}

}  // namespace qf
