// Slot 1's skills 24 to 37: 引燃, 无光之盾, 强攻, 气运之末, 液态火 and
// 秘法鹰隼, each written once for either caster with one fixed text per side.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/slot1_blocks.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf::slot1 {

namespace {

// 引燃: the target's Agility cut for a while, and a burn every round.
void Ignite(Battle& b, Side caster) {
  const Side target = Foe(caster);
  Combatant& t = b[target];
  CastSound(b, caster, ActiveSkill::Ignite);
  // The bonus goes by the agilities before the cut.
  t.status[IgniteTurns] += 3 + OpponentFirstBonus(b, caster);
  const int cut = AtLevel<int>(b, caster, {15, 20, 25, 30});
  // A recast while the ignite runs cuts again, and its expiry gives back all.
  ApplyTimedChange(t.fighter.Agility, t.effects.Applied.IgniteAgility, -cut);
  const Decimal amount(cut);
  const std::string& c = b.Name(caster);
  const std::string& n = b.Name(target);
  if (caster == Side::Player) {
    b.Log({c, "向", n, "丢出一瓶挥发性化学物质，暂时降低其敏捷值", amount, "点，且每回合造成伤害，持续3回合。"});
  } else {
    b.Log({c, "拿着火把点燃了", n, "的衣服，暂时降低其敏捷值", amount, "点，且每回合造成伤害，持续3回合。"});
  }
  Multicast(b, caster, target, IgniteTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::Ignite, 7);
  t.effects.IgniteActive = true;
  SpendMana(b, caster, 250);
}

bool IgniteGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::Ignite, .cost = 250, .reserve = 0.3}); }

// 无光之盾: a shield that absorbs hits and bursts when it breaks or ends.
void DarkShield(Battle& b, Side caster) {
  // What the caster calls up: [player, computer].
  static constexpr std::array<std::string_view, 2> kDeed = {"召唤黑暗能量给自己套上一个可以吸收",
                                                            "使用黑暗力量给自己套上一个可以吸收"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::DarkShield);
  c.status[DarkShieldTurns] += 3 + OpponentFirstBonus(b, caster);
  const int absorb = AtLevel<int>(b, caster, {1000, 1150, 1300, 1450});
  // Set, not added: what is left of an earlier shield is gone.
  c.effects.DarkShieldAbsorb = absorb;
  c.effects.DarkShieldActive = true;
  b.Log({b.Name(caster), kDeed[Index(caster)], Decimal(absorb), "点伤害的盾，持续3回合。"});
  Multicast(b, caster, caster, DarkShieldTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::DarkShield, 6);
  SpendMana(b, caster, 250);
}

bool DarkShieldGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DarkShield, .cost = 250, .reserve = 0.3});
}

// 强攻: a cleanse, then 50 Attack and 50 Defence and a heal every round.
void Assault(Battle& b, Side caster) {
  // The battle call: [player, computer]. Intended: the player's "吹响了的" is the game's text.
  static constexpr std::array<std::string_view, 2> kCall = {
      "吹响了的强攻的号角，清除部分负面状态，提升攻防50点并每回合回血，持续2回合。",
      "发出了强攻的号令，清除部分负面状态，攻防提升50点且每回合回血，持续2回合。"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::Assault);
  CleanseDebuffs(c.status);
  b.Log({b.Name(caster), kCall[Index(caster)]});
  // A recast while the assault runs adds 50 more of each, and its expiry gives back all.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.AssaultAttack, 50);
  ApplyTimedChange(c.fighter.Defence, c.effects.Applied.AssaultDefence, 50);
  c.status[AssaultTurns] += 3;
  c.effects.AssaultActive = true;
  Multicast(b, caster, caster, AssaultTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::Assault, 6);
  SpendMana(b, caster, 200);
}

bool AssaultGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::Assault, .cost = 200, .reserve = 0.3}); }

// 气运之末: the target's buffs purged, then a hit by Strength that they no longer soften.
void FortunesEnd(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::FortunesEnd);
  PurgeBuffs(b[target].status);
  b.hit.Damage = BaseDamage(b[caster].fighter.Strength * AtLevel<int>(b, caster, {10, 20, 30, 40}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "搓热掌心形成了一股激流，", t, "被冲的头昏脑胀，增益状态全部被清除且受到", d, "点伤害。"});
  } else {
    b.Log({label, c, "向", t, "射出一股蕴含荡涤之力的能量，清除敌方全部增益状态且造成", d, "点伤害。"});
  }
  StoreCooldown(b, caster, ActiveSkill::FortunesEnd, 3);
  SpendMana(b, caster, 200);
  DealSkillHit(b, caster);
}

bool FortunesEndGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::FortunesEnd, .cost = 200, .minLevel = 3, .reserve = 0.3});
}

// 液态火: a burn by the caster's Intelligence every round.
void LiquidFire(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::LiquidFire);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  Int16& burning = b[target].status[LiquidFireTurns];
  if (caster == Side::Player) {
    b.Log({c, "对着", t, "喷出了一股热浪使其着火，每回合造成基于智力值的伤害，持续4回合。"});
  } else {
    b.Log({c, "化身双头龙对着", t, "射出一股液态火，每回合造成基于智力值的伤害，持续4回合。"});
  }
  StoreCooldown(b, caster, ActiveSkill::LiquidFire, 7);
  // Intended: the player's cast adds 5 rounds, the computer's sets them to 5.
  if (caster == Side::Player) {
    burning += 5;
  } else {
    burning = 5;
  }
  SpendMana(b, caster, 50);
}

bool LiquidFireGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::LiquidFire, .cost = 50, .minLevel = 3});
}

// 秘法鹰隼: a hit by Intelligence, ready again soon.
void ArcaneFalcon(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::ArcaneFalcon);
  b.hit.Damage = BaseDamage(b[caster].fighter.Intelligence * AtLevel<int>(b, caster, {5, 10, 15, 20}) + 300);
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (caster == Side::Player) {
    b.Log({label, c, "释放出一群鹰隼，", t, "大骂这种CD短的技能却也无济于事，受到", d, "点伤害。"});
  } else {
    b.Log({label, c, "向", t, "放出几只嗷嗷叫要吃人的鹰隼，", t, "吓得腿软，受到", d, "点伤害。"});
  }
  StoreCooldown(b, caster, ActiveSkill::ArcaneFalcon, 2);
  SpendMana(b, caster, 150);
  DealSkillHit(b, caster);
}

bool ArcaneFalconGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ArcaneFalcon, .cost = 150, .minLevel = 3, .reserve = 0.25});
}

}  // namespace

const SkillBlock kIgnite{250, IgniteGate, Ignite};
const SkillBlock kDarkShield{250, DarkShieldGate, DarkShield};
const SkillBlock kAssault{200, AssaultGate, Assault};
const SkillBlock kFortunesEnd{200, FortunesEndGate, FortunesEnd};
const SkillBlock kLiquidFire{50, LiquidFireGate, LiquidFire};
const SkillBlock kArcaneFalcon{150, ArcaneFalconGate, ArcaneFalcon};

}  // namespace qf::slot1
