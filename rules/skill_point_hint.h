// The skill-point hint Main.Label18, shown while the player has points to spend.
#pragma once

namespace qf {

struct Battle;

// "【n】点技能点数，点击这里进行加点。", shown when the player has points; with
// none nothing changes.
void ShowSkillPointHint(Battle& b);

}  // namespace qf
