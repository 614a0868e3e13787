// Small steps that the skills of every slot share beyond the cast frame.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/decimal.h"
#include "rules/battle.h"

namespace qf {

// The text of a cast: the player draws one of its n texts, Int(r × n) + 1; the
// computer always writes the one given.
inline int CastText(Battle& b, Side caster, int playerTexts, int computerText) {
  return caster == Side::Player ? b.rng.Draw(1, playerTexts) : computerText;
}

// A hit's base amount. It guards against an attribute cut below 0 turning the
// hit into a negative one, which would be logged as negative damage and would
// heal the caster through the target's refraction.
inline long long BaseDamage(long long amount) { return amount > 0 ? amount : 0; }

// The conditions that the computer's gates share: the skill ready, its cost
// covered (with a reserve of Int(MagicMax × reserve) kept), the skill's slot at
// its least level, the computer not silenced and, as a rule, neither enraged
// nor done for the turn.
struct GateTerms {
  SkillId id;
  long long cost;
  int minLevel = 1;
  double reserve = 0;
  bool testsEnrage = true;
  bool testsActed = true;
};
bool CommonGate(const Battle& b, const GateTerms& g);

// The words of a hit's line as the pipeline left the hit: its label, the
// caster's and the target's names, and the damage.
struct HitWords {
  HitWords(Battle& b, Side by)
      : label(b.hit.HitLabel), caster(b.Name(by)), target(b.Name(Foe(by))), damage(b.hit.Damage) {}
  std::string_view label;
  const std::string& caster;
  const std::string& target;
  Decimal damage;
};

}  // namespace qf
