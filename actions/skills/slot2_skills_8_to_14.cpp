// Slot 2's skills 8 to 14: 巫术, 法力虚空, 激光, 极寒之拥, 虚妄之诺 and 自然之助,
// each written once for either caster.
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_steps.h"
#include "actions/skills/slot2_blocks.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf::slot2 {

namespace {

// 巫术: the target becomes a frog for 2 rounds.
void Hex(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Hex);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log({c, "使用了黑魔法，将", t, "变成一只小青蛙，持续2回合。"});
  } else {
    b.Log({c, "拜师莱恩习得了巫术，将", t, "作为试验品并将其变成一只小青蛙，持续2回合。"});
  }
  b[target].status[HexTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, HexTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::Hex, AtLevel<int>(b, caster, {7, 7, 6, 5}));
  SpendMana(b, caster, 250);
}

// The computer keeps 40 % of its magic and never hexes a frozen or stunned player.
bool HexGate(const Battle& b) {
  const Fighter& f = b[Side::Computer].fighter;
  const FighterStatus& player = b[Side::Player].status;
  return f.Magic >= Int(f.MagicMax * 0.4) && CommonGate(b, {.id = ActiveSkill::Hex, .cost = 250}) &&
         player[FrozenTurns] == 0 && player[StunTurns] == 0;
}

// 法力虚空: a hit by the magic that the target is missing.
void ManaVoid(Battle& b, Side caster) {
  const Side target = Foe(caster);
  const Fighter& victim = b[target].fighter;
  CastSound(b, caster, ActiveSkill::ManaVoid);
  b.hit.Damage = Round((victim.MagicMax - victim.Magic) * AtLevel<double>(b, caster, {1.1, 1.2, 1.3, 1.4}));
  AdjustDamage(b, caster);
  StoreCooldown(b, caster, ActiveSkill::ManaVoid, 6);
  const auto& [label, c, t, d] = HitWords(b, caster);
  if (CastText(b, caster, 2, 1) == 1) {
    b.Log(
        {label, c, "觉得既然", t, "如此喜欢使用魔法，那就让他付出代价！", c, "轻吟咒语，瞬间对敌造成", d, "点伤害。"});
  } else {
    b.Log({label, c, "是如此痛恨敌人使用魔法，", t, "使用过的魔法，就是他要扣掉的生命值！", c, "轻吟咒语，瞬间对敌造成",
           d, "点伤害。"});
  }
  PayInPlace(b, caster, 350);
  DealSkillHit(b, caster);
}

// The computer waits until the player has spent 60 % of its magic.
bool ManaVoidGate(const Battle& b) {
  const Fighter& player = b[Side::Player].fighter;
  return player.MagicMax - player.Magic >= Int(player.MagicMax * 0.6) &&
         CommonGate(b, {.id = ActiveSkill::ManaVoid, .cost = 350});
}

// 激光: a hit by Attack and a blindness.
void Laser(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::Laser);
  b.hit.Damage = BaseDamage(Round(b[caster].fighter.Attack * AtLevel<double>(b, caster, {4, 4.5, 5, 5.5})));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({label, c, "对", t, "射出一道动感光波，造成", d, "点伤害，并使其命中率降低25%，持续3回合。"}); break;
    case 2: b.Log({label, c, "对", t, "射出致盲激光，造成", d, "点伤害，并使其命中率降低25%，持续3回合。"}); break;
    default:  // the computer's own, naming only the caster
      b.Log({label, c, "化身奥特曼，在红灯闪动时终于射出具有毁灭性的光波，造成", d,
             "点伤害，并使其命中率降低25%，持续3回合。"});
      break;
  }
  b[target].status[BlindTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, BlindTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::Laser, 6);
  PayInPlace(b, caster, 250);
  DealSkillHit(b, caster);
}

bool LaserGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::Laser, .cost = 250}); }

// 极寒之拥: the caster freezes itself, immune to normal attacks and healing.
void FrostEmbrace(Battle& b, Side caster) {
  // Each side's text and multicast extra: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "把自己丢进了冰箱从而结了一层厚厚的冰保护自己，免疫物理伤害且每回合回血，持续2回合。",
      "喝了几桶冰水，瞬间结了一层厚厚的冰，从而免疫物理伤害且每回合回血，持续2回合。"};
  static constexpr std::array<int, 2> kMulticastExtra = {2, 3};
  CastSound(b, caster, ActiveSkill::FrostEmbrace);
  b.Log({b.Name(caster), kLine[Index(caster)]});
  b[caster].status[FrozenTurns] += 3;
  Multicast(b, caster, caster, FrozenTurns, kMulticastExtra[Index(caster)]);
  StoreCooldown(b, caster, ActiveSkill::FrostEmbrace, 6);
  SpendMana(b, caster, 200);
}

bool FrostEmbraceGate(const Battle& b) {
  return HealthAtMost(b, 0.5) && CommonGate(b, {.id = ActiveSkill::FrostEmbrace, .cost = 200});
}

// 虚妄之诺: no hit can kill the caster and its heals count twice.
void FalsePromise(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::FalsePromise);
  b.Log({b.Name(caster), "念起了古老的咒语，任何伤害都不能置之死地，且恢复技能翻倍，持续3回合。"});
  // Intended: the bonus is taken although the status is the caster's own.
  b[caster].status[FalsePromiseTurns] += 3 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, caster, FalsePromiseTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::FalsePromise, AtLevel<int>(b, caster, {8, 7, 6, 5}));
  SpendMana(b, caster, 300);
}

// With 洗礼 in slot 1 the computer promises early, to heal twice; without it,
// only at the brink, enraged or not.
bool FalsePromiseGate(const Battle& b) {
  const bool withBaptism = b[Side::Computer].fighter.Skill(1) == ActiveSkill::Baptism && HealthAtMost(b, 0.6) &&
                           CommonGate(b, {.id = ActiveSkill::FalsePromise, .cost = 600});
  return withBaptism ||
         (HealthAtMost(b, 0.1) && CommonGate(b, {.id = ActiveSkill::FalsePromise, .cost = 300, .testsEnrage = false}));
}

// 自然之助: the caster heals at every round start for a while.
void NatureAid(Battle& b, Side caster) {
  // Each side's text: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "对着森林精灵跳起了舞，精灵们呕吐不止，只好答应每回合为他回血，持续3回合。",
      "的美貌使得森林精灵们争相每回合为他回血，持续3回合。"};
  CastSound(b, caster, ActiveSkill::NatureAid);
  b.Log({b.Name(caster), kLine[Index(caster)]});
  b[caster].status[NatureAidTurns] += 4;
  Multicast(b, caster, caster, NatureAidTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::NatureAid, 6);
  SpendMana(b, caster, 250);
}

bool NatureAidGate(const Battle& b) {
  return HealthAtMost(b, 0.7) && CommonGate(b, {.id = ActiveSkill::NatureAid, .cost = 250});
}

}  // namespace

const SkillBlock kHex{250, HexGate, Hex};
const SkillBlock kManaVoid{350, ManaVoidGate, ManaVoid};
const SkillBlock kLaser{250, LaserGate, Laser};
const SkillBlock kFrostEmbrace{200, FrostEmbraceGate, FrostEmbrace};
const SkillBlock kFalsePromise{300, FalsePromiseGate, FalsePromise};
const SkillBlock kNatureAid{250, NatureAidGate, NatureAid};

}  // namespace qf::slot2
