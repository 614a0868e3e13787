// Small steps that the skills share beyond the cast frame.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/core/decimal.h"
#include "rules/battle.h"
#include "rules/by_level.h"
#include "rules/skill_choice.h"

namespace qf {

// The caster's level of the skill's slot, 1 to 4 at any cast.
inline Int16 SlotLevel(const Battle& b, Side caster, SkillId id) { return b[caster].fighter.Level(SlotOfSkill(id)); }

// The skill's value for the caster's level of its slot; T{} at a level outside
// 1..4, which no cast meets.
template <typename T>
T AtLevel(const Battle& b, Side caster, SkillId id, const std::array<T, 4>& values) {
  return ByLevel(SlotLevel(b, caster, id), values).value_or(T{});
}

// The text of a cast: the player draws one of its n texts, Int(r × n) + 1; the
// computer always writes the one given.
inline int CastText(Battle& b, Side caster, int playerTexts, int computerText) {
  return caster == Side::Player ? b.rng.Draw(1, playerTexts) : computerText;
}

// A hit's base amount. It guards against a negative base (an attribute cut
// below 0, a target above its HealthMax after 时光倒流), which would be logged
// as negative damage and would heal the caster through the target's refraction.
inline long long BaseDamage(long long amount) { return amount > 0 ? amount : 0; }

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

// The side's health at most a share of its HealthMax, compared as reals.
inline bool HealthAtMost(const Battle& b, Side side, double share) {
  const Fighter& f = b[side].fighter;
  return f.Health <= f.HealthMax * share;
}

// The player's 幽灵船 is not up.
inline bool PlayerGhostShipDown(const Battle& b) { return b[Side::Player].status[GhostShipTurns] == 0; }

}  // namespace qf
