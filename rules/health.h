// The four changes of a fighter's health and magic that every effect goes
// through: they apply the status rules of the moment (damage that heals,
// undying, rebirth, blocked and scaled heals), keep the values in bounds, start
// the end music on a lethal hit, and ask for a redraw. They never end the
// battle: the death check does that.
#pragma once

#include <string_view>

#include "platform/core/arith.h"
#include "rules/side.h"

namespace qf {

struct Battle;

// Lowers the fighter's Health, to 0 at the lowest (1 under FalsePromiseTurns or
// with a rebirth charge). Under LastRallyTurns the damage heals instead and the
// amount becomes the healed amount. A negative amount deals 0 and becomes 0.
void DealDamage(Battle& b, Side side, Int32& amount);
// Lowers the fighter's Magic, not below 0; a negative cost spends nothing.
void SpendMana(Battle& b, Side side, Int32 cost);
// Raises the fighter's Health, not above HealthMax; the amount becomes the heal
// after the rules (0 under FrostCurseTurns, ×1.1 under GodStrengthTurns, ×2
// under FalsePromiseTurns). A negative amount heals nothing and becomes 0.
void RestoreHealth(Battle& b, Side side, Int32& amount);
// Raises the fighter's Magic, not above MagicMax; a negative amount does nothing.
void RestoreMana(Battle& b, Side side, Int16 amount);

// Writes the fighter's Health directly, outside DealDamage's status rules: no
// undying, rebirth, heal rules or cap. It guards against a health below 0,
// which no death check would ever declare: a result of 0 or less is a lethal
// hit, with health 0, the end music while the sound is on, and a redraw that
// arms the death check.
void SetHealthDirectly(Battle& b, Side side, long long health);

// Main.WMP switches to the end music of a lethal hit, in the order the player
// expects its calls. The caller checks the sound switch.
void PlayEndMusic(Battle& b);

// The same four for a side given as the text "玩家" or "电脑". For any other
// text DealDamage only asks for a redraw and the other three do nothing.
void DealDamage(Battle& b, std::string_view side, Int32& amount);
void SpendMana(Battle& b, std::string_view side, Int32 cost);
void RestoreHealth(Battle& b, std::string_view side, Int32& amount);
void RestoreMana(Battle& b, std::string_view side, Int16 amount);

}  // namespace qf
