#include "rules/damage.h"

#include <array>

#include "rules/battle.h"
#include "rules/by_level.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

void Scale(Int32& damage, double factor) { damage = Round(damage * factor); }

// Main.Timer7 / Main.Timer8: the attacker's nine-hit combo is running.
bool ComboRunning(Battle& b, Side attacker) {
  MainControls& m = b.Main();
  return (attacker == Side::Player ? m.Timer7 : m.Timer8).Enabled();
}

// The target's reductions, dodges and misses: an attacker with Precision
// ignores them all.
void Reductions(Battle& b, const Combatant& attacker, Combatant& target, bool feared) {
  HitContext& hit = b.hit;
  const Fighter& t = target.fighter;
  if (!feared) {
    if (target.status[EnrageTurns] > 0) Scale(hit.Damage, 0.5);
    if (target.status[VoodooActive] > 0 && t.Magic >= 100) Scale(hit.Damage, 0.9);
    static constexpr std::array<double, 4> kProtection = {0.8, 0.7, 0.6, 0.5};
    if (target.status[GhostShipTurns] > 0) {
      if (const auto f = ByLevel(t.Level(1), kProtection)) Scale(hit.Damage, *f);
    }
    if (target.status[GuardianAngelTurns] > 0) {
      if (const auto f = ByLevel(t.Level(3), kProtection)) Scale(hit.Damage, *f);
    }
    if (t.Passive2 == PassiveSkill::NullField) Scale(hit.Damage, 0.8);
    if (t.Passive1 == PassiveSkill::Blur && b.rng.Percent(20)) {
      hit.Damage = 0;
      hit.HitLabel = HitKind::DodgedHit;
    }
  }
  if (attacker.status[BlindTurns] > 0 && b.rng.Percent(25)) {
    hit.Damage = 0;
    hit.HitLabel = HitKind::BlindMiss;
  }
  if (!feared && target.status[DrunkenFistCharge] > 0) {
    // Intended: the charge is used even by a hit that is already 0.
    target.status[DrunkenFistCharge] -= 1;
    hit.Damage = 0;
    hit.HitLabel = HitKind::DrunkenFistMiss;
  }
}

// The fire shield, then the dark shield, each absorbing what it can.
void Shields(Battle& b, Side attacker, Combatant& target) {
  HitContext& hit = b.hit;
  Int16& fire = target.status[FireShieldAmount];
  if (hit.Damage > 0 && fire > 0) {
    if (hit.Damage <= fire) {
      fire = fire - hit.Damage;
      hit.Damage = 0;
    } else {
      hit.Damage = hit.Damage - fire;
      fire = 0;
    }
  }
  FighterEffects& e = target.effects;
  // Only a shield that is up absorbs: an absorb amount left behind by a shield
  // that is gone must not turn into an invisible one.
  if (hit.Damage > 0 && e.DarkShieldActive && e.DarkShieldAbsorb > 0) {
    if (hit.Damage <= e.DarkShieldAbsorb) {
      e.DarkShieldAbsorb = e.DarkShieldAbsorb - hit.Damage;
      hit.Damage = 0;
    } else {
      hit.Damage = hit.Damage - e.DarkShieldAbsorb;
      target.status[DarkShieldTurns] = 0;
      e.DarkShieldAbsorb = 0;
      e.DarkShieldActive = false;
      DarkShieldBurst(b, Foe(attacker));
    }
  }
}

}  // namespace

void DarkShieldBurst(Battle& b, Side owner) {
  const Side foe = Foe(owner);
  b.Log({b.Name(owner), "的无光之盾破碎，对", b.Name(foe), "造成500点伤害。"});
  Int32 burst = 500;
  DealDamage(b, foe, burst);
}

void AdjustDamage(Battle& b, Side attackerSide) {
  Combatant& attacker = b[attackerSide];
  Combatant& target = b[Foe(attackerSide)];
  const Fighter& a = attacker.fighter;
  Fighter& t = target.fighter;
  HitContext& hit = b.hit;
  Int32& damage = hit.Damage;
  const bool feared = attacker.status[FearTurns] > 0;

  b.rng.Reseed();
  hit.HitLabel = HitKind::NormalHit;

  // Normal attacks and combo slashes scale with Strength, everything else with
  // Intelligence.
  if (attacker.effects.IsNormalAttack || ComboRunning(b, attackerSide)) {
    Scale(damage, a.Strength / 200.0 + 1);
  } else {
    Scale(damage, a.Intelligence / 200.0 + 1);
  }

  if (a.Passive1 == PassiveSkill::Overload && attacker.effects.OverloadCharged) {
    damage += b.rng.Draw(300, 400);
    attacker.effects.OverloadCharged = false;
    attacker.status[OverloadTurns] = 0;
  }
  if (a.Passive1 == PassiveSkill::Bloodlust) {
    Scale(damage, Int((t.HealthMax - t.Health) / 1000.0) * 0.03 + 1);
  }

  if (!feared) {
    if (target.status[SilenceTurns] > 0) Scale(damage, 1.2);
    if (target.status[HexTurns] > 0) Scale(damage, 1.2);
    if (target.status[StaticStormTurns] > 0) Scale(damage, 1.1);
    if (target.status[ArmorCorrodeTurns] > 0) {
      if (const auto f = ByLevel<double>(a.Level(1), {1.2, 1.25, 1.3, 1.35})) Scale(damage, *f);
    }
  }

  if (t.Passive2 != PassiveSkill::RuggedExterior && a.Passive2 == PassiveSkill::ChaosStrike && b.rng.Percent(20)) {
    Scale(damage, 1.5);
    hit.HitLabel = HitKind::ChaosHit;
  }
  // Intended: the critical draw is made on every run, even against a rugged exterior.
  if (b.rng.Draw(1, 100) <= a.Agility && t.Passive2 != PassiveSkill::RuggedExterior) {
    Scale(damage, 1.7);
    hit.HitLabel = HitKind::CriticalHit;
  }

  if (!feared) {
    // Intended: a Defence of 500 blocks everything, one above it nothing.
    if (t.Defence <= 500) damage = Int((1 - t.Defence / 500.0) * damage);
    if (t.Passive1 == PassiveSkill::TombGuardCloak && target.status[BarrierLayers] > 0) {
      Scale(damage, 1 - target.status[BarrierLayers] * 0.05);
      target.status[BarrierLayers] -= 1;
      t.Defence -= 20;
    }
  }

  if (a.Passive2 != PassiveSkill::Precision) Reductions(b, attacker, target, feared);
  if (!feared) Shields(b, attackerSide, target);

  if (damage >= 1300) target.status[NatureAidTurns] = 0;
}

}  // namespace qf
