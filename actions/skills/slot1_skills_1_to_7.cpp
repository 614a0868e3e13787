// Slot 1's skills 1 to 7: 洗礼, 雷击, 月光, 全领域静默, 伤害加深, 化学狂暴 and
// 幽灵船, each written once for either caster.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/slot1_blocks.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf::slot1 {

namespace {

// 洗礼's payment, cooldown and lasting 3 Defence.
void BaptismCost(Battle& b, Side caster) {
  StoreCooldown(b, caster, ActiveSkill::Baptism, 4);
  b[caster].fighter.Defence += 3;
  PayInPlace(b, caster, 300);
}

// 洗礼: a heal by a share of HealthMax and 3 Defence for good.
void Baptism(Battle& b, Side caster) {
  Combatant& c = b[caster];
  // The player pays before the heal; the computer after the heal, its line and
  // its cast sound.
  const bool paysFirst = caster == Side::Player;
  if (paysFirst) BaptismCost(b, caster);
  const long long nominal = Int(c.fighter.HealthMax * AtLevel<double>(b, caster, {0.05, 0.06, 0.07, 0.08}));
  Int32 amount = nominal;
  RestoreHealth(b, caster, amount);
  const bool promised = c.status[FalsePromiseTurns] >= 1;
  // Intended: the line shows the heal worked out again from HealthMax, so a
  // blocked or capped heal still shows it in full.
  const Decimal shown(promised ? 2 * nominal : nominal);
  const std::string_view deed = caster == Side::Computer && promised ? "打开了聚光灯伪装成圣光，为自己恢复了"
                                                                     : "召唤出了闪瞎眼的圣光，为自己恢复了";
  b.Log({b.Name(caster), deed, shown, "点气血，并永久提升防御力3点。"});
  if (!paysFirst) {
    CastSound(b, caster, ActiveSkill::Baptism);
    BaptismCost(b, caster);
  }
}

// The computer keeps 洗礼 for the rounds of its own 虚妄之诺 when it holds that
// skill, and then not while enraged; without it, enraged or not.
bool BaptismGate(const Battle& b) {
  const Combatant& c = b[Side::Computer];
  const Fighter& f = c.fighter;
  const bool holdsFalsePromise = f.Skill(2) == ActiveSkill::FalsePromise;
  return f.Health <= f.HealthMax * 0.8 && (!holdsFalsePromise || c.status[EnrageTurns] == 0) && f.Magic >= 300 &&
         c.cooldowns.Of(ActiveSkill::Baptism) == 0 && c.status[FrostCurseTurns] == 0 && c.status[SilenceTurns] == 0 &&
         !b.turn.ComputerActed && f.Level(1) >= 1 && (!holdsFalsePromise || c.status[FalsePromiseTurns] >= 1);
}

// 雷击: a share of the target's health.
void LightningStrike(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::LightningStrike);
  StoreCooldown(b, caster, ActiveSkill::LightningStrike, 4);
  b.hit.Damage = Round(b[target].fighter.Health * AtLevel<double>(b, caster, {0.05, 0.06, 0.07, 0.08}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 3, 1)) {
    case 1: b.Log({label, c, "召唤出了闪瞎眼的雷电，手指一挥，雷电便向", t, "袭去，造成", d, "点伤害。"}); break;
    case 2: b.Log({label, c, "穿上了宙斯至宝，瞬间千万道RMB之雷电向", t, "袭去，造成", d, "点伤害。"}); break;
    default: b.Log({label, c, "戴上了生电手套，手指一指，", t, "一惊，受到", d, "点伤害。"}); break;
  }
  PayInPlace(b, caster, 250);
  DealSkillHit(b, caster);
}

bool LightningStrikeGate(const Battle& b) {
  const Fighter& player = b[Side::Player].fighter;
  return player.Health >= player.HealthMax * 0.6 && CommonGate(b, {.id = ActiveSkill::LightningStrike, .cost = 250});
}

// 月光: a hit by Attack and a stun, laid whatever became of the hit.
void Moonlight(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Moonlight);
  b.hit.Damage = BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, {3, 4, 5, 6}));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::Moonlight, 4);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log({label, c, "得到月之女神的眷顾，咒语一念，一束月光便向", t, "袭去，造成", d, "点伤害，并击晕1回合。"});
      break;
    case 2:
      b.Log({label, c, "穿上了露娜不朽盾，瞬间月光化身金光，闪瞎了", t, "的眼睛，造成", d, "点伤害，并击晕1回合。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "拿出手电筒，咒语一念，手电筒的光变成月光向", t, "袭去，造成", d, "点伤害，并击晕1回合。"});
      break;
  }
  b[target].status[StunTurns] += 1 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, StunTurns, 1);
  PayInPlace(b, caster, 250);
  DealSkillHit(b, caster);
}

bool MoonlightGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::Moonlight, .cost = 250, .reserve = 0.4});
}

// 全领域静默: a silence.
void DomainSilence(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DomainSilence);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({c, "用胶带粘住了", t, "的嘴巴，使得", t, "无法念咒语，沉默3回合。"}); break;
    case 2: b.Log({c, "折断了", t, "的法杖，导致", t, "无法施放技能，沉默3回合。"}); break;
    default: b.Log({c, "抠掉了", t, "的技能键，使得", t, "无法施放技能，沉默3回合。"}); break;
  }
  b[target].status[SilenceTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, SilenceTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::DomainSilence, AtLevel<int>(b, caster, {8, 7, 6, 5}));
  SpendMana(b, caster, 300);
}

bool DomainSilenceGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DomainSilence, .cost = 300, .reserve = 0.5});
}

// 伤害加深: the target takes more damage while its armour is corroded.
void DeepenDamage(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DeepenDamage);
  const int text = CastText(b, caster, 2, 1);
  const std::string_view share = AtLevel<std::string_view>(b, caster, {"20%", "25%", "30%", "35%"});
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  if (text == 1) {
    b.Log({c, "向", t, "泼了一些强蚀硫酸，使其受到的伤害提高", share, "，持续2回合。"});
  } else {
    // Intended: the doubled "高" is the game's text.
    b.Log({c, "扒掉了", t, "的铠甲，使其受到的伤害提高高", share, "，持续2回合。"});
  }
  b[target].status[ArmorCorrodeTurns] += 3;
  Multicast(b, caster, target, ArmorCorrodeTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::DeepenDamage, 5);
  SpendMana(b, caster, 200);
}

bool DeepenDamageGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::DeepenDamage, .cost = 200, .reserve = 0.3});
}

// 化学狂暴: 30 Attack and a heal every round while the rage lasts.
void ChemicalRage(Battle& b, Side caster) {
  // The lines differ in one word: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定血量并提高30点攻击力，持续3回合。",
      "喝下了散发着奇怪味道的化学药剂，一时间脸色发紫进入了狂暴状态，每回合将恢复一定的血量并提高30点攻击力，持续3回合。"};
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::ChemicalRage);
  b.Log({b.Name(caster), kLine[Index(caster)]});
  // A recast while the rage runs adds 30 more, and its expiry gives back all.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.ChemicalRageAttack, 30);
  c.status[ChemicalRageTurns] += 4;
  Multicast(b, caster, caster, ChemicalRageTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::ChemicalRage, 7);
  SpendMana(b, caster, 300);
  c.effects.ChemicalRageActive = true;
}

bool ChemicalRageGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::ChemicalRage, .cost = 300}); }

// 幽灵船: a hit, and the caster takes less damage for a while.
void GhostShip(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::GhostShip);
  b.hit.Damage = BaseDamage(Int(b.rng.Next() * 101) + 4 * b[caster].fighter.Attack + 200);
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::GhostShip, 5);
  const std::string_view share = AtLevel<std::string_view>(b, caster, {"20%", "30%", "40%", "50%"});
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log({label, c, "驾驶着幽灵船撞向", t, "造成", d, "点伤害，并在2回合内降低受到的伤害", share, "。"});
  } else {
    b.Log({label, c, "指挥无人驾驶的幽灵船撞向", t, "造成", d, "点伤害，并在2回合内降低受到的伤害", share, "。"});
  }
  b[caster].status[GhostShipTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, GhostShipTurns, 2);
  PayInPlace(b, caster, 250);
  DealSkillHit(b, caster);
}

bool GhostShipGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::GhostShip, .cost = 250, .reserve = 0.3});
}

}  // namespace

const SkillBlock kBaptism{300, BaptismGate, Baptism};
const SkillBlock kLightningStrike{250, LightningStrikeGate, LightningStrike};
const SkillBlock kMoonlight{250, MoonlightGate, Moonlight};
const SkillBlock kDomainSilence{300, DomainSilenceGate, DomainSilence};
const SkillBlock kDeepenDamage{200, DeepenDamageGate, DeepenDamage};
const SkillBlock kChemicalRage{300, ChemicalRageGate, ChemicalRage};
const SkillBlock kGhostShip{250, GhostShipGate, GhostShip};

}  // namespace qf::slot1
