// What the player's skill bar shows in its three skill slots.
#pragma once

#include "platform/core/arith.h"
#include "rules/fighter.h"

namespace qf {

struct Battle;

inline constexpr int kSkillSlots = 3;

struct SkillSlotView {
  SkillId Skill;
  bool OnCooldown;  // the cooldown overlay and, on top, the rounds left
  Int16 RoundsLeft;
  bool Silenced;  // the silence overlay
};

// Slot 1 to 3. Asks CheckPlayerSkillCooldown, whose answer stays in b.lookup.
SkillSlotView ViewSkillSlot(Battle& b, int slot);

}  // namespace qf
