/*
 * Turns the player's unspent skill points into a caption and shows it, but never hides the label.
 */
#include "rules/skill_point_hint.h"

#include <string>

#include "rules/battle.h"

namespace qf {

void ShowSkillPointHint(Battle& b) {
  const Int16 points = b[Side::Player].fighter.SkillPoints;
  if (points <= 0) return;
  b.SetCaption(LabelId::Label18, {"【", Decimal(points), "】点技能点数，点击这里进行加点。"});
  b.SetVisible(LabelId::Label18, true);
}

}  // namespace qf
