/*
 * Runs the setup steps for both sides in turn; GenerateAttributes reads the foe's Passive1, so
 * neither fighter can be completed alone.
 */
#include "rules/fighters_from_names.h"

#include "rules/attributes.h"
#include "rules/battle.h"
#include "rules/skill_choice.h"

namespace qf {

void CreateFighters(Battle& b) {
  ChoosePassives(b, Side::Player);
  ChoosePassives(b, Side::Computer);
  ChooseSkills(b, Side::Player);
  ChooseSkills(b, Side::Computer);
  GenerateAttributes(b, Side::Player);
  GenerateAttributes(b, Side::Computer);
}

}  // namespace qf
