// The passives from the name, and the three active skills drawn from the pools.
#pragma once

#include <array>

#include "rules/fighter.h"
#include "rules/side.h"

namespace qf {

struct Battle;

// SkillPool: the three fixed pools of 13, in draw order; slot 1 draws from the first.
inline constexpr std::array<std::array<SkillId, 13>, 3> kSkillPools = {{
    {1, 2, 3, 4, 5, 6, 7, 24, 25, 28, 31, 34, 37},
    {8, 9, 10, 11, 12, 16, 14, 23, 26, 29, 32, 35, 38},
    {15, 13, 17, 18, 19, 20, 21, 22, 27, 30, 33, 36, 39},
}};

// The slot whose pool holds the skill (1 to 3), or 0 for the normal attack.
int SlotOfSkill(SkillId id);

// ChoosePlayerPassives / ChooseComputerPassives: Passive1 and Passive2 from the
// digits of the last two characters' codes, and the charges that two of them give.
void ChoosePassives(Battle& b, Side side);
// ChoosePlayerSkills / ChooseComputerSkills: one draw per pool. The player's
// reseeds first; the computer's takes the next three values.
void ChooseSkills(Battle& b, Side side);

}  // namespace qf
