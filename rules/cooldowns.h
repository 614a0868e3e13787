// Per fighter, the rounds left before each active skill can be cast again.
#pragma once

#include <array>
#include <optional>

#include "platform/core/arith.h"
#include "rules/skill_ids.h"

namespace qf {

struct Battle;

struct CooldownTable {
  // One cell per skill but the switch 巫毒恢复术 (38), in id order: cell n - 1
  // holds skill n up to 37, and the skills after the switch move down one cell
  // (skill 39 in the 38th). The normal attack has none.
  static constexpr int kCells = kSkillIds - 2;
  std::array<Int16, kCells> Cooldown{};

  static constexpr std::optional<int> CellOf(SkillId id) {
    if (id <= kNormalAttack || id >= kSkillIds || id == ActiveSkill::VoodooRestoration) return std::nullopt;
    return id < ActiveSkill::VoodooRestoration ? id - 1 : id - 2;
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
static_assert(CooldownTable::CellOf(ActiveSkill::ArcaneFalcon) == 36 &&
                  CooldownTable::CellOf(ActiveSkill::StaticStorm) == 37,
              "skills 1 to 37 keep cells 1 to 37 and skill 39 the 38th");

// The round start's countdown of both tables; a time-locked fighter's stay.
void TickCooldowns(Battle& b);
// Leaves the answer for the player's skill in SkillOnCooldown and SkillCooldownLeft.
void CheckPlayerSkillCooldown(Battle& b, SkillId id);

}  // namespace qf
