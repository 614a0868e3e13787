// The help picture faded in over the battle window, and out again.
#pragma once

namespace qf {

struct Battle;

// ShowHelpOverlay: during the player's turn, a snapshot of the window and the
// fade-in of the help picture on Main.Timer9.
void ShowHelpOverlay(Battle& b);
// CloseX_Click: the fade-out on Main.Timer10, once the fade-in is complete.
void CloseX_Click(Battle& b);

void Timer9_Timer(Battle& b);   // a fade-in step
void Timer10_Timer(Battle& b);  // a fade-out step

}  // namespace qf
