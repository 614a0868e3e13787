// Slot 3: 死神镰刀, 守护天使, 剧毒新星, 神灭斩, 回光返照, 超声冲击波, 冰晶爆轰, 死亡一指.
#include <algorithm>

#include "actions/cast_frame.h"
#include "actions/skills/slot3_skills.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf {

namespace {

// The line of a hit: hit label + caster + toTarget + target + toDamage + damage + end.
struct HitLine {
  std::string_view toTarget, toDamage, end;
};

void LogHit(Battle& b, Side caster, const HitLine& line) {
  b.Log({b.hit.HitLabel, b.Name(caster), line.toTarget, b.Name(Foe(caster)), line.toDamage, Decimal(b.hit.Damage),
         line.end});
}

// The hit's amount before the pipeline. Guards against a negative base (an
// Attack cut below 0, a target above its HealthMax after 时光倒流), which would be
// logged as negative damage and give the caster health through the refraction.
void SetBaseDamage(Battle& b, long long base) { b.hit.Damage = std::max(base, 0LL); }

// 13 死神镰刀 (DeathScythe): a share of the target's lost health, and 20 Defence
// off for good, before the pipeline, so that this hit already meets it.
constexpr long long kDeathScytheCost = 400;

void DeathScythe(Battle& b, Side caster) {
  static constexpr std::array<HitLine, 2> kLines = {{
      {"向", "挥出一把阴森的死神镰刀，造成", "点伤害，并永久降低其防御力20点。"},
      {"化身瘟疫法师，一把巨大的镰刀向", "斩去，造成", "点伤害，并永久降低其防御力20点。"},
  }};
  CastSound(b, caster, ActiveSkill::DeathScythe);
  Fighter& t = b[Foe(caster)].fighter;
  SetBaseDamage(b, Round((t.HealthMax - t.Health) * AtSlot3Level<double>(b, caster, {0.15, 0.20, 0.25, 0.30})));
  StoreCooldown(b, caster, ActiveSkill::DeathScythe, 9);
  t.Defence -= 20;
  AdjustDamage(b, caster);
  LogHit(b, caster, kLines[Index(caster)]);
  PayInPlace(b, caster, kDeathScytheCost);
  DealSkillHit(b, caster);
}

bool DeathScytheGate(const Battle& b) {
  const Fighter& p = b[Side::Player].fighter;
  return p.Health <= p.HealthMax * 0.5 && CommonGate(b, {.id = ActiveSkill::DeathScythe, .cost = kDeathScytheCost});
}

// 15 守护天使 (GuardianAngel): the caster is immune to normal attacks and takes
// less skill damage.
constexpr long long kGuardianAngelCost = 300;

void GuardianAngel(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::GuardianAngel);
  b.Log({b.Name(caster), "化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害",
         AtSlot3Level<std::string_view>(b, caster, {"20%", "30%", "40%", "50%"}), "，持续3回合。"});
  b[caster].status[GuardianAngelTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, GuardianAngelTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::GuardianAngel, 8);
  SpendMana(b, caster, kGuardianAngelCost);
}

bool GuardianAngelGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GuardianAngel, .cost = kGuardianAngelCost});
}

// 17 剧毒新星 (PoisonNova): a share of the target's health now, and poison.
constexpr long long kPoisonNovaCost = 300;

void PoisonNova(Battle& b, Side caster) {
  // Intended: the computer's line speaks of the health maximum, though the
  // poison takes its share of the current health on both sides.
  static constexpr std::array<std::array<std::string_view, 2>, 2> kAroundRate = {{
      {"点伤害，且每回合损失当前生命的", "，持续3回合。"},
      {"点伤害，且每回合损失", "生命值上限的生命，持续3回合。"},
  }};
  CastSound(b, caster, ActiveSkill::PoisonNova);
  const Side target = Foe(caster);
  SetBaseDamage(b, Round(b[target].fighter.Health * AtSlot3Level<double>(b, caster, {0.03, 0.04, 0.05, 0.06})));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::PoisonNova, 8);
  const auto& around = kAroundRate[Index(caster)];
  b.Log({b.hit.HitLabel, b.Name(caster), "释放出剧毒之环，", b.Name(target), "不幸中招，受到", Decimal(b.hit.Damage),
         around[0], AtSlot3Level<std::string_view>(b, caster, {"3%", "4%", "5%", "6%"}), around[1]});
  PayInPlace(b, caster, kPoisonNovaCost);
  b[target].status[PoisonTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, PoisonTurns, 3);
  DealSkillHit(b, caster);
}

bool PoisonNovaGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::PoisonNova, .cost = kPoisonNovaCost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

// 18 神灭斩 (GodSlayingSlash): a big hit by the caster's Attack, and a stun.
constexpr long long kGodSlayingSlashCost = 300;

void GodSlayingSlash(Battle& b, Side caster) {
  static constexpr std::array<HitLine, 2> kPlayerLines = {{
      {"不断搓手掌使得周围空气炙热无比，刹那间便向", "射出一道闪电，造成", "点巨额伤害，且击晕1回合。"},
      {"吃了几条朝天椒，火力四射，对着", "就是一道闪电，造成", "点巨额伤害，且击晕1回合。"},
  }};
  static constexpr HitLine kComputerLine = {"不断抠脚使得周围空气炙热无比，刹那间便向", "射出一道闪电，造成",
                                            "点巨额伤害，且击晕1回合。"};
  CastSound(b, caster, ActiveSkill::GodSlayingSlash);
  SetBaseDamage(b, b[caster].fighter.Attack * AtSlot3Level<long long>(b, caster, {9, 10, 11, 12}));
  AdjustDamage(b, caster);
  LogHit(b, caster, ChooseLine(b, caster, kPlayerLines, kComputerLine));
  PayInPlace(b, caster, kGodSlayingSlashCost);
  StoreCooldown(b, caster, ActiveSkill::GodSlayingSlash, 8);
  const Side target = Foe(caster);
  b[target].status[StunTurns] += 1 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, StunTurns, 1);
  DealSkillHit(b, caster);
}

bool GodSlayingSlashGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GodSlayingSlash, .cost = kGodSlayingSlashCost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

// 19 回光返照 (LastRally): damage dealt to the caster heals it instead.
constexpr long long kLastRallyCost = 300;

void LastRally(Battle& b, Side caster) {
  static constexpr std::array<std::string_view, 2> kPlayerLines = {
      "得到了长寿的秘诀，开启了回光返照模式，免疫所有伤害并恢复等值血量，持续2回合。",
      "化身为亚巴顿并且开启了大招，免疫所有伤害并恢复等值血量，持续2回合。",
  };
  static constexpr std::string_view kComputerLine =
      "开启了回光返照模式，并大吼着【来打我呀！】，免疫所有伤害并恢复等值血量，持续2回合。";
  CastSound(b, caster, ActiveSkill::LastRally);
  b.Log({b.Name(caster), ChooseLine(b, caster, kPlayerLines, kComputerLine)});
  b[caster].status[LastRallyTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, LastRallyTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::LastRally, AtSlot3Level<long long>(b, caster, {8, 7, 7, 6}));
  SpendMana(b, caster, kLastRallyCost);
}

bool LastRallyGate(const Battle& b) {
  const Fighter& c = b[Side::Computer].fighter;
  return c.Health <= c.HealthMax * 0.6 && CommonGate(b, {.id = ActiveSkill::LastRally, .cost = kLastRallyCost});
}

// 20 超声冲击波 (UltrasonicShockwave): a big hit by the caster's Attack.
constexpr long long kUltrasonicShockwaveCost = 250;

void UltrasonicShockwave(Battle& b, Side caster) {
  static constexpr std::array<HitLine, 2> kLines = {{
      {"向", "吼叫出一道超声波，让人叹为观止，且造成", "点巨额伤害。"},
      {"用现代设备向", "释放出一道超强声波，造成", "点巨额伤害。"},
  }};
  CastSound(b, caster, ActiveSkill::UltrasonicShockwave);
  SetBaseDamage(b, b[caster].fighter.Attack * AtSlot3Level<long long>(b, caster, {8, 9, 10, 11}));
  AdjustDamage(b, caster);
  LogHit(b, caster, kLines[Index(caster)]);
  PayInPlace(b, caster, kUltrasonicShockwaveCost);
  StoreCooldown(b, caster, ActiveSkill::UltrasonicShockwave, 7);
  DealSkillHit(b, caster);
}

bool UltrasonicShockwaveGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::UltrasonicShockwave, .cost = kUltrasonicShockwaveCost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

// 21 冰晶爆轰 (IceCrystalBlast): the frost curse hurts the target each round and
// blocks its heals; flat rounds by the level, and the multicast's line first.
constexpr long long kIceCrystalBlastCost = 350;

void IceCrystalBlast(Battle& b, Side caster) {
  static constexpr std::array<FoeLine, 2> kLines = {{
      {"向", "丢出一颗爆炸性的冰球，每回合造成随机伤害并阻止其恢复气血，持续"},
      {"向", "奋力丢出一颗爆炸球，每回合造成随机伤害并阻止敌方恢复气血，持续"},
  }};
  CastSound(b, caster, ActiveSkill::IceCrystalBlast);
  const Side target = Foe(caster);
  const long long level = b[caster].fighter.Level(3);
  b[target].status[FrostCurseTurns] += level + 3;
  Multicast(b, caster, target, FrostCurseTurns, level + 2);
  const FoeLine& line = kLines[Index(caster)];
  b.Log({b.Name(caster), line.toFoe, b.Name(target), line.end,
         AtSlot3Level<std::string_view>(b, caster, {"3回合", "4回合", "5回合", "6回合"}), "。"});
  StoreCooldown(b, caster, ActiveSkill::IceCrystalBlast, 9);
  SpendMana(b, caster, kIceCrystalBlastCost);
}

bool IceCrystalBlastGate(const Battle& b) {
  const Fighter& p = b[Side::Player].fighter;
  return p.Health <= p.HealthMax * 0.8 &&
         CommonGate(b, {.id = ActiveSkill::IceCrystalBlast, .cost = kIceCrystalBlastCost, .minLevel = 3});
}

// 22 死亡一指 (FingerOfDeath): a hit by the caster's Attack, and 10 Defence off
// for good, before the pipeline.
constexpr long long kFingerOfDeathCost = 250;

void FingerOfDeath(Battle& b, Side caster) {
  static constexpr std::array<HitLine, 2> kPlayerLines = {{
      {"拜师恶魔巫师习得了死亡一指后，把", "当作试验品，瞬间造成", "点伤害并永久降低其防御力10点。"},
      {"决心洗刷落川之屈辱，对着", "一指，瞬间造成", "点巨额伤害并永久降低其防御力10点。"},
  }};
  static constexpr HitLine kComputerLine = {"去了一趟地狱并习得了死亡一指，回来时看见", "便对其一指，瞬间造成",
                                            "点巨额伤害且永久降低其防御力10点。"};
  CastSound(b, caster, ActiveSkill::FingerOfDeath);
  SetBaseDamage(b, b[caster].fighter.Attack * AtSlot3Level<long long>(b, caster, {6, 7, 8, 9}));
  b[Foe(caster)].fighter.Defence -= 10;
  AdjustDamage(b, caster);
  LogHit(b, caster, ChooseLine(b, caster, kPlayerLines, kComputerLine));
  PayInPlace(b, caster, kFingerOfDeathCost);
  StoreCooldown(b, caster, ActiveSkill::FingerOfDeath, 8);
  DealSkillHit(b, caster);
}

bool FingerOfDeathGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::FingerOfDeath, .cost = kFingerOfDeathCost, .minLevel = 3}) &&
         PlayerGhostShipDown(b);
}

}  // namespace

const SkillBlock kDeathScythe{kDeathScytheCost, DeathScytheGate, DeathScythe};
const SkillBlock kGuardianAngel{kGuardianAngelCost, GuardianAngelGate, GuardianAngel};
const SkillBlock kPoisonNova{kPoisonNovaCost, PoisonNovaGate, PoisonNova};
const SkillBlock kGodSlayingSlash{kGodSlayingSlashCost, GodSlayingSlashGate, GodSlayingSlash};
const SkillBlock kLastRally{kLastRallyCost, LastRallyGate, LastRally};
const SkillBlock kUltrasonicShockwave{kUltrasonicShockwaveCost, UltrasonicShockwaveGate, UltrasonicShockwave};
const SkillBlock kIceCrystalBlast{kIceCrystalBlastCost, IceCrystalBlastGate, IceCrystalBlast};
const SkillBlock kFingerOfDeath{kFingerOfDeathCost, FingerOfDeathGate, FingerOfDeath};

}  // namespace qf
