// The skills of slot 1's pool and what their casts share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "actions/skill_blocks.h"
#include "actions/skills/skill_steps.h"
#include "rules/battle.h"
#include "rules/by_level.h"

namespace qf::slot1 {

extern const SkillBlock kBaptism;          // 1 洗礼
extern const SkillBlock kLightningStrike;  // 2 雷击
extern const SkillBlock kMoonlight;        // 3 月光
extern const SkillBlock kDomainSilence;    // 4 全领域静默
extern const SkillBlock kDeepenDamage;     // 5 伤害加深
extern const SkillBlock kChemicalRage;     // 6 化学狂暴
extern const SkillBlock kGhostShip;        // 7 幽灵船
extern const SkillBlock kIgnite;           // 24 引燃
extern const SkillBlock kDarkShield;       // 25 无光之盾
extern const SkillBlock kAssault;          // 28 强攻
extern const SkillBlock kFortunesEnd;      // 31 气运之末
extern const SkillBlock kLiquidFire;       // 34 液态火
extern const SkillBlock kArcaneFalcon;     // 37 秘法鹰隼

// The value of a slot-1 skill for the caster's level of slot 1.
template <typename T>
T AtLevel(const Battle& b, Side caster, const std::array<T, 4>& values) {
  return ByLevel(b[caster].fighter.Level(1), values).value_or(T{});
}

}  // namespace qf::slot1
