// The skills of slot 2's pool and what their casts share.
#pragma once

#include <array>

#include "actions/skill_blocks.h"
#include "rules/battle.h"
#include "rules/by_level.h"

namespace qf::slot2 {

extern const SkillBlock kHex;             // 8 巫术
extern const SkillBlock kManaVoid;        // 9 法力虚空
extern const SkillBlock kLaser;           // 10 激光
extern const SkillBlock kFrostEmbrace;    // 11 极寒之拥
extern const SkillBlock kFalsePromise;    // 12 虚妄之诺
extern const SkillBlock kNatureAid;       // 14 自然之助
extern const SkillBlock kGodStrength;     // 16 神之力量
extern const SkillBlock kSunflameImpact;  // 23 阳炎冲击
extern const SkillBlock kDarkPact;        // 26 黑暗契约
extern const SkillBlock kSavageRoar;      // 29 野蛮咆哮
extern const SkillBlock kChakraMagic;     // 32 查克拉魔法
extern const SkillBlock kArcaneSerpent;   // 35 秘术异蛇

// The value of a slot-2 skill for the caster's level of slot 2.
template <typename T>
T AtLevel(const Battle& b, Side caster, const std::array<T, 4>& values) {
  return ByLevel(b[caster].fighter.Level(2), values).value_or(T{});
}

// The terms that the computer's slot-2 gates share: the skill ready, its cost
// covered, slot 2 at the least level, the computer not silenced, and as a rule
// neither enraged nor done for the turn.
struct GateTerms {
  SkillId id;
  long long cost;
  int minLevel = 1;
  bool testsEnrage = true;
  bool testsActed = true;
};
inline bool CommonGate(const Battle& b, const GateTerms& g) {
  const Combatant& c = b[Side::Computer];
  const Fighter& f = c.fighter;
  return (!g.testsEnrage || c.status[EnrageTurns] == 0) && f.Magic >= g.cost && c.cooldowns.Of(g.id) == 0 &&
         (!g.testsActed || !b.turn.ComputerActed) && c.status[SilenceTurns] == 0 && f.Level(2) >= g.minLevel;
}

// The computer's health at most a share of its HealthMax, compared as reals.
inline bool HealthAtMost(const Battle& b, double share) {
  const Fighter& f = b[Side::Computer].fighter;
  return f.Health <= f.HealthMax * share;
}

}  // namespace qf::slot2
