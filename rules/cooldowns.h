// Per fighter, the rounds left before each active skill can be cast again.
#pragma once

#include <array>
#include <optional>

#include "platform/core/arith.h"
#include "rules/skill_ids.h"

namespace qf {

struct Battle;

struct CooldownTable {
  // Cell n holds skill n for n = 1..37; the 38th cell holds skill 39. The switch
  // 38 and the normal attack have none.
  std::array<Int16, 38> Cooldown{};

  static std::optional<int> CellOf(SkillId id) {
    if (id >= 1 && id <= 37) return id - 1;
    if (id == ActiveSkill::StaticStorm) return 37;
    return std::nullopt;
  }
  // The skill's counter; 0 for a skill without a cell.
  Int16 Of(SkillId id) const {
    const auto cell = CellOf(id);
    return cell ? Cooldown[*cell] : Int16{};
  }
  void Set(SkillId id, long long rounds) {
    if (const auto cell = CellOf(id)) Cooldown[*cell] = rounds;
  }
  void Reset() { Cooldown.fill(Int16{}); }
};

// The round start's countdown of both tables; a time-locked fighter's stay.
void TickCooldowns(Battle& b);
// Leaves the answer for the player's skill in SkillOnCooldown and SkillCooldownLeft.
void CheckPlayerSkillCooldown(Battle& b, SkillId id);

}  // namespace qf
