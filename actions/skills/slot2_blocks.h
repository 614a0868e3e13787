// The skills of slot 2's pool and what their casts share.
#pragma once

#include <array>

#include "actions/skill_blocks.h"
#include "actions/skills/skill_steps.h"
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

// The computer's health at most a share of its HealthMax, compared as reals.
inline bool HealthAtMost(const Battle& b, double share) {
  const Fighter& f = b[Side::Computer].fighter;
  return f.Health <= f.HealthMax * share;
}

}  // namespace qf::slot2
