// Two names become two fighters, in the order the start of a battle calls for.
#pragma once

namespace qf {

struct Battle;

// Both fighters' passives, then both fighters' active skills, then the player's
// and the computer's attributes (each needs both fighters' passives). The names
// must have passed NameCodes.
void CreateFighters(Battle& b);

}  // namespace qf
