// The rows of the skills with a cast, each defined in the skill's own file;
// the table of actions/skill_blocks.cpp indexes them by skill id.
#pragma once

#include "actions/skill_blocks.h"

namespace qf::skills {

// Slot 1's pool.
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

// Slot 2's pool; its 巫毒恢复术 (38) is a switch without a row.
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

// Slot 3's pool.
extern const SkillBlock kDeathScythe;          // 13 死神镰刀
extern const SkillBlock kGuardianAngel;        // 15 守护天使
extern const SkillBlock kPoisonNova;           // 17 剧毒新星
extern const SkillBlock kGodSlayingSlash;      // 18 神灭斩
extern const SkillBlock kLastRally;            // 19 回光返照
extern const SkillBlock kUltrasonicShockwave;  // 20 超声冲击波
extern const SkillBlock kIceCrystalBlast;      // 21 冰晶爆轰
extern const SkillBlock kFingerOfDeath;        // 22 死亡一指
extern const SkillBlock kWalrusPunch;          // 27 海象神拳！
extern const SkillBlock kInvincibleSlash;      // 30 无敌斩（物理伤害）
extern const SkillBlock kEnrage;               // 33 激怒
extern const SkillBlock kTimeReversal;         // 36 时光倒流
extern const SkillBlock kStaticStorm;          // 39 静态风暴

}  // namespace qf::skills
