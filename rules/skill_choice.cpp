/*
 * Derives a fighter's two passives from its name and draws its active skills at random, one from
 * each slot's pool; the same pools tell which slot a skill belongs to.
 */
#include "rules/skill_choice.h"

#include <string>

#include "rules/battle.h"
#include "rules/names.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// Digit k (from 1, counted from the left) of a code of at least four digits.
int Digit(int code, int k) { return std::to_string(code)[k - 1] - '0'; }

}  // namespace

int SlotOfSkill(SkillId id) {
  static constexpr auto kSlots = [] {
    std::array<int, 40> slots{};
    for (int slot = 1; slot <= 3; ++slot) {
      for (const SkillId s : kSkillPools[slot - 1]) slots[s] = slot;
    }
    return slots;
  }();
  return id >= 0 && id < 40 ? kSlots[id] : 0;
}

void ChoosePassives(Battle& b, Side side) {
  const std::vector<int> codes = CheckedNameCodes(b.port.NameBox(side));
  Combatant& c = b[side];
  const int p = codes[codes.size() - 2];
  const int q = codes.back();
  // Passive1 lands in 0 to 9 or 20 to 29 and Passive2 in 10 to 19 or 30 to 39, so the two never
  // coincide. A p of 29579 has 7 as its fourth digit, which is odd, and gives 20 + 5 = 25.
  c.fighter.Passive1 = (Digit(p, 4) % 2 == 1 ? 20 : 0) + Digit(p, 3);
  c.fighter.Passive2 = (Digit(q, 4) % 2 == 1 ? 30 : 10) + Digit(q, 2);
  if (c.fighter.Passive1 == PassiveSkill::Rebirth) c.status[RebirthCharges] = 6;
  if (c.fighter.Passive1 == PassiveSkill::TombGuardCloak) c.status[BarrierLayers] = 4;
}

void ChooseSkills(Battle& b, Side side) {
  if (side == Side::Player) b.rng.Reseed();
  for (int slot = 0; slot < 3; ++slot) {
    b[side].fighter.Skills[slot] = kSkillPools[slot][b.rng.Draw(1, 13) - 1];
  }
}

}  // namespace qf
