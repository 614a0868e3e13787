// The battle window's own work that is not drawing: its load, its reset when a
// battle is left, and the handlers of its round and turn timers.
#pragma once

#include <string>

namespace qf {

struct Battle;

// Connects the window's load step and its timers' handlers to the battle.
void ConnectBattleWindow(Battle& b);

// Five line breaks and "战场将在" + seconds + "秒后打开，请做好准备。".
std::string OpeningLogText(int seconds);

// Form_Load: the battle window's state when it is created.
void FormLoad(Battle& b);
// ResetBattle: the battle state back to its starting values when a battle is left.
void ResetBattle(Battle& b);

void Timer1_Timer(Battle& b);  // the opening countdown
void Timer3_Timer(Battle& b);  // the redraw, which arms the death check
void Timer4_Timer(Battle& b);  // the round-end countdown
void Timer5_Timer(Battle& b);  // the death check
void Timer6_Timer(Battle& b);  // the hand-over to the player

}  // namespace qf
