// The round start's bookkeeping: skill points, health history, the passive
// stacks and charges that grow with the rounds, and regeneration.
#include "rules/battle.h"
#include "rules/health.h"
#include "rules/round_start_steps.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The test is on the round number itself, so a step with n = 5 acts at rounds 5, 10 and 15,
// whatever happened in between.
bool Every(long long round, int n) { return round % n == 0; }

// 狂战士之血: the stacks follow the health lost, each +10 Attack and +5 Strength.
void RecountBerserkerStacks(Combatant& c) {
  Fighter& f = c.fighter;
  Int16& stacks = c.status[BerserkerStacks];
  // The old bonus comes off before the new count overwrites stacks, so it cannot pile up from
  // round to round and shrinks again when health is restored. With 1000 of 2000 health left the
  // share lost is 0.5, so stacks becomes 5 and the bonus is 50 Attack and 25 Strength.
  f.Attack -= 10 * stacks;
  f.Strength -= 5 * stacks;
  stacks = Int(static_cast<double>(f.HealthMax - f.Health) / static_cast<double>(f.HealthMax) * 10);
  f.Attack += 10 * stacks;
  f.Strength += 5 * stacks;
}

// 陵卫斗篷: the layers come back at the sixth round start that finds them gone,
// with the Defence they took away.
void RegrowBarrier(Combatant& c) {
  // Calls that find the count at 0 to 4 only raise it; the sixth finds 5, restores the layers and
  // starts the count from 0 again.
  if (c.status[BarrierRegenCount] > 4) {
    c.status[BarrierRegenCount] = 0;
    c.status[BarrierLayers] = 4;
    c.fighter.Defence += 80;
  } else {
    c.status[BarrierRegenCount] += 1;
  }
}

}  // namespace

// Health read here is what the last round left, because Label14_Change calls Regenerate and
// ApplyAurasAndStatuses later.
void CountRoundStacks(Battle& b, long long round) {
  if (round == 1 || round == 2 || Every(round, 3)) {
    for (const Side s : kSides) b[s].fighter.SkillPoints += 1;
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive1 == PassiveSkill::MightyBlow && Every(round, 5)) {
      b[s].status[MightyBlowCharge] += 1;
    }
  }
  for (const Side s : kSides) {
    Fighter& f = b[s].fighter;
    if (round == 1) {
      f.HealthAtRoundStart = f.HealthMax;
      f.HealthAtPrevRoundStart = 0;
    } else if (round > 1) {
      // The old start value moves down before it is overwritten; in the other order both fields
      // would hold the current health.
      f.HealthAtPrevRoundStart = f.HealthAtRoundStart;
      f.HealthAtRoundStart = f.Health;
    }
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive1 == PassiveSkill::Bloodlust) {
      const Fighter& foe = b[Foe(s)].fighter;
      // Set afresh rather than added to, so the stacks drop when the foe heals: 3000 health
      // missing gives 3.
      b[s].status[BloodlustStacks] = Int((foe.HealthMax - foe.Health) / 1000.0);
    }
  }
  for (const Side s : kSides) {
    Combatant& c = b[s];
    // The limit is tested before the increment, so this step can add a ninth layer but not a
    // tenth.
    if (c.fighter.Passive2 == PassiveSkill::ReactiveArmor && Every(round, 3) && c.status[ReactiveArmorLayers] <= 8) {
      c.status[ReactiveArmorLayers] += 1;
      c.fighter.Defence += 5;
    }
  }
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (c.fighter.Passive2 == PassiveSkill::Grow && Every(round, 6) && c.status[GrowStacks] <= 2) {
      c.status[GrowStacks] += 1;
      c.fighter.Attack += 20;
      c.fighter.Strength += 10;
    }
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive2 == PassiveSkill::EmpowerTotem && Every(round, 4)) b[s].status[TotemCharge] += 1;
  }
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (c.fighter.Passive2 == PassiveSkill::DrunkenFist && Every(round, 4) && c.status[DrunkenFistCharge] <= 8) {
      c.status[DrunkenFistCharge] += 1;
    }
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive2 == PassiveSkill::FireShield && Every(round, 5)) b[s].status[FireShieldAmount] += 600;
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive2 == PassiveSkill::BerserkerBlood) RecountBerserkerStacks(b[s]);
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive1 == PassiveSkill::TombGuardCloak && b[s].status[BarrierLayers] == 0) {
      RegrowBarrier(b[s]);
    }
  }
}

void Regenerate(Battle& b) {
  for (const Side s : kSides) RestoreMana(b, s, b[s].fighter.Intelligence);
  for (const Side s : kSides) {
    const Combatant& c = b[s];
    // A layer gained in CountRoundStacks this round already counts. Strength 50 with 3 layers
    // gives 50 * 5 + 3 * 15 = 295, or 445 with DragonBlood.
    const int perStrength = c.fighter.Passive1 == PassiveSkill::DragonBlood ? 8 : 5;
    // Computed in 16 bits, as the attributes are.
    const Int16 regen = c.fighter.Strength * perStrength + c.status[ReactiveArmorLayers] * 15;
    Int32 amount = regen.raw();
    RestoreHealth(b, s, amount);
  }
}

}  // namespace qf
