// One fighter's numbers, skills and levels.
#pragma once

#include <array>

#include "platform/core/arith.h"
#include "rules/skill_ids.h"

namespace qf {

struct Fighter {
  Int32 Health, HealthMax, Magic, MagicMax;
  Int16 Attack, Defence, Strength, Agility, Intelligence;
  double HealthPerPixel = 0;  // HealthMax / 427: health shown by one pixel of the bar
  double MagicPerPixel = 0;   // MagicMax / 200
  Int32 HealthAtRoundStart, HealthAtPrevRoundStart;
  PassiveId Passive1 = kNoPassive, Passive2 = kNoPassive;
  std::array<SkillId, 3> Skills{};  // Skill1..Skill3, slot 1 first; 0 until drawn
  std::array<Int16, 3> Levels{};    // Skill1Level..Skill3Level, 0 = not learned
  Int16 SkillPoints;

  SkillId Skill(int slot) const { return Skills[slot - 1]; }
  Int16& Level(int slot) { return Levels[slot - 1]; }
  Int16 Level(int slot) const { return Levels[slot - 1]; }
};

}  // namespace qf
