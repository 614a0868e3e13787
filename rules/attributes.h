// A fighter's attributes from the codes of its name.
#pragma once

#include "rules/side.h"

namespace qf {

struct Battle;

// GeneratePlayerAttributes / GenerateComputerAttributes: health, magic, the five
// attributes and the bar scales from the name, the passive adjustments of both
// fighters, the preset of the two special names, then the name label. Both
// fighters' passives must have been chosen.
void GenerateAttributes(Battle& b, Side side);

}  // namespace qf
