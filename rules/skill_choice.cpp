/*
 * Gives a fighter two passives, read from the decimal digits of the last two character codes of
 * its name, and three active skills, drawn at random with one from each pool. The same pools tell
 * SlotOfSkill where a skill belongs, which has a single answer because the compile-time check
 * allows each skill in one pool only.
 */
#include "rules/skill_choice.h"

#include <algorithm>
#include <span>
#include <string>

#include "rules/battle.h"
#include "rules/names.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

static_assert(
    [] {
      std::array<int, kSkillIds> pools{};
      for (const std::span<const SkillId> pool : kSkillPools) {
        for (const SkillId id : pool) pools.at(id) += 1;  // an id past the last stops the compile here
      }
      return pools[kNormalAttack] == 0 && std::count(pools.begin() + 1, pools.end(), 1) == kSkillIds - 1;
    }(),
    "every skill must lie in exactly one pool, and the normal attack in none");

// Digit k (from 1, counted from the left) of a code of at least four digits.
int Digit(int code, int k) { return std::to_string(code)[k - 1] - '0'; }

}  // namespace

int SlotOfSkill(SkillId id) {
  static constexpr auto kSlots = [] {
    std::array<int, kSkillIds> slots{};
    for (int slot = 1; slot <= 3; ++slot) {
      for (const SkillId s : kSkillPools[slot - 1]) slots[s] = slot;
    }
    return slots;
  }();
  // The range check comes first, so an id outside the table gives 0 like the normal attack.
  return id >= 0 && id < kSkillIds ? kSlots[id] : 0;
}

void ChoosePassives(Battle& b, Side side) {
  const std::vector<int> codes = CheckedNameCodes(b.port.NameBox(side));
  Combatant& c = b[side];
  const int p = codes[codes.size() - 2];
  const int q = codes.back();
  // If p is 29579, its fourth digit 7 is odd and its third is 5, so Passive1 becomes 20 + 5 = 25.
  c.fighter.Passive1 = (Digit(p, 4) % 2 == 1 ? 20 : 0) + Digit(p, 3);
  c.fighter.Passive2 = (Digit(q, 4) % 2 == 1 ? 30 : 10) + Digit(q, 2);
  if (c.fighter.Passive1 == PassiveSkill::Rebirth) c.status[RebirthCharges] = 6;
  if (c.fighter.Passive1 == PassiveSkill::TombGuardCloak) c.status[BarrierLayers] = 4;
}

void ChooseSkills(Battle& b, Side side) {
  if (side == Side::Player) b.rng.Reseed();
  for (int slot = 0; slot < 3; ++slot) {
    // Draws count from 1: in a pool of 13, a draw of 13 takes index 12, the last skill.
    const std::span<const SkillId> pool = kSkillPools[slot];
    b[side].fighter.Skills[slot] = pool[b.rng.Draw(1, static_cast<int>(pool.size())) - 1];
  }
}

}  // namespace qf
