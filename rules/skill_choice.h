// The passives from the name, and the three active skills drawn from the pools.
#pragma once

#include <array>
#include <span>

#include "rules/fighter.h"
#include "rules/side.h"
#include "rules/skill_ids.h"

namespace qf {

struct Battle;

// SkillPool: the three fixed pools, of 13 each, in draw order; slot 1 draws
// from the first, one of as many as its pool holds.
inline constexpr auto kSlot1Pool = std::to_array<SkillId>({1, 2, 3, 4, 5, 6, 7, 24, 25, 28, 31, 34, 37});
inline constexpr auto kSlot2Pool = std::to_array<SkillId>({8, 9, 10, 11, 12, 16, 14, 23, 26, 29, 32, 35, 38});
inline constexpr auto kSlot3Pool = std::to_array<SkillId>({15, 13, 17, 18, 19, 20, 21, 22, 27, 30, 33, 36, 39});
inline constexpr std::array<std::span<const SkillId>, 3> kSkillPools = {kSlot1Pool, kSlot2Pool, kSlot3Pool};

// The slot whose pool holds the skill (1 to 3), or 0 for the normal attack.
int SlotOfSkill(SkillId id);

// ChoosePlayerPassives / ChooseComputerPassives: Passive1 and Passive2 from the
// digits of the last two characters' codes, and the charges that two of them give.
void ChoosePassives(Battle& b, Side side);
// ChoosePlayerSkills / ChooseComputerSkills: one draw per pool. The player's
// reseeds first; the computer's takes the next three values.
void ChooseSkills(Battle& b, Side side);

}  // namespace qf
