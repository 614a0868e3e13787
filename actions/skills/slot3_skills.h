// The skills of slot 3's pool, each written once for a caster side, and what
// their casts and the computer's gates share.
#pragma once

#include <array>
#include <string_view>

#include "actions/skill_blocks.h"
#include "actions/skills/skill_steps.h"
#include "rules/battle.h"
#include "rules/by_level.h"

namespace qf {

// 13 to 22.
extern const SkillBlock kDeathScythe;          // 13 死神镰刀
extern const SkillBlock kGuardianAngel;        // 15 守护天使
extern const SkillBlock kPoisonNova;           // 17 剧毒新星
extern const SkillBlock kGodSlayingSlash;      // 18 神灭斩
extern const SkillBlock kLastRally;            // 19 回光返照
extern const SkillBlock kUltrasonicShockwave;  // 20 超声冲击波
extern const SkillBlock kIceCrystalBlast;      // 21 冰晶爆轰
extern const SkillBlock kFingerOfDeath;        // 22 死亡一指
// 27 to 39.
extern const SkillBlock kWalrusPunch;      // 27 海象神拳！
extern const SkillBlock kInvincibleSlash;  // 30 无敌斩（物理伤害）
extern const SkillBlock kEnrage;           // 33 激怒
extern const SkillBlock kTimeReversal;     // 36 时光倒流
extern const SkillBlock kStaticStorm;      // 39 静态风暴

// The value of the caster's slot-3 level, 1 to 4 at any cast.
template <typename T>
T AtSlot3Level(const Battle& b, Side caster, const std::array<T, 4>& values) {
  return ByLevel(b[caster].fighter.Level(3), values).value();
}

// For the player's texts drawn 1..n; the computer always writes its one text.
template <typename Line, std::size_t N>
const Line& ChooseLine(Battle& b, Side caster, const std::array<Line, N>& playerLines, const Line& computerLine) {
  if (caster == Side::Computer) return computerLine;
  return playerLines[b.rng.Draw(1, static_cast<int>(N)) - 1];
}

// A line that names the caster, then the foe: caster + toFoe + foe + end.
struct FoeLine {
  std::string_view toFoe, end;
};
void LogFoeLine(Battle& b, Side caster, const FoeLine& line);

// The player's 幽灵船 is not up.
bool PlayerGhostShipDown(const Battle& b);

}  // namespace qf
