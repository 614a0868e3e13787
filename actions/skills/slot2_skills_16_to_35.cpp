// Slot 2's skills 16 to 35: 神之力量, 阳炎冲击, 黑暗契约, 野蛮咆哮, 查克拉魔法 and
// 秘术异蛇, each written once for either caster.
#include <algorithm>
#include <string>

#include "actions/cast_frame.h"
#include "actions/skills/skill_steps.h"
#include "actions/skills/slot2_blocks.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf::slot2 {

namespace {

// 神之力量: more Attack for 3 rounds.
void GodStrength(Battle& b, Side caster) {
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::GodStrength);
  const int text = CastText(b, caster, 2, 0);
  const int bonus = AtLevel<int>(b, caster, {50, 60, 70, 80});
  // A recast while the status runs adds the bonus again, and its expiry gives
  // back all that was added.
  ApplyTimedChange(c.fighter.Attack, c.effects.Applied.GodStrengthAttack, bonus);
  const std::string& name = b.Name(caster);
  const Decimal shown(bonus);
  switch (text) {
    case 1: b.Log({name, "和神灵签订了契约，使其攻击力提高", shown, "点，持续3回合。"}); break;
    case 2: b.Log({name, "化身斯温并开启了大招，使其攻击力提高", shown, "点，持续3回合。"}); break;
    default: b.Log({name, "得到了神之力量，全身变得通红，攻击力提高", shown, "点，持续3回合。"}); break;
  }
  c.status[GodStrengthTurns] += 4;
  Multicast(b, caster, caster, GodStrengthTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::GodStrength, 7);
  c.effects.GodStrengthActive = true;
  SpendMana(b, caster, 300);
}

bool GodStrengthGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::GodStrength, .cost = 300}); }

// 阳炎冲击: a hit by Intelligence and Attack that takes 1 Agility from the
// target for good, whatever becomes of the hit.
void SunflameImpact(Battle& b, Side caster) {
  const Side target = Foe(caster);
  const Fighter& f = b[caster].fighter;
  CastSound(b, caster, ActiveSkill::SunflameImpact);
  b.hit.Damage = BaseDamage(f.Intelligence * AtLevel<int>(b, caster, {20, 30, 40, 50}) + f.Attack * 2);
  b[target].fighter.Agility -= 1;
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  switch (CastText(b, caster, 2, 0)) {
    case 1:
      b.Log(
          {label, c, "化身祈求者并按下EEER，瞬间一道阳炎之光向", t, "射去，造成", d, "点伤害并永久降低其暴击率1点。"});
      break;
    case 2:
      b.Log({label, c, "拿着一个超级放大镜对着熟睡的", t, "照，造成", d, "点巨额伤害并永久降低其暴击率1点。"});
      break;
    default:  // the computer's own
      b.Log({label, c, "使用了一招不知道从哪里学来的奇怪招式，一道阳炎之光击向", t, "，瞬间造成", d,
             "点巨额伤害且永久降低其暴击率1点。"});
      break;
  }
  StoreCooldown(b, caster, ActiveSkill::SunflameImpact, 6);
  PayInPlace(b, caster, 250);
  DealSkillHit(b, caster);
}

// The computer needs level 2 and casts it enraged too.
bool SunflameImpactGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::SunflameImpact, .cost = 250, .minLevel = 2, .testsEnrage = false});
}

// 黑暗契约: the caster sheds its debuffs and pays in blood; the target pays more.
void DarkPact(Battle& b, Side caster) {
  // Each side's texts: [player, computer].
  static constexpr std::array<std::string_view, 2> kOwnLoss = {"献祭自己的鲜血与黑暗恶魔达成了契约，自损",
                                                               "不惜牺牲自己的鲜血便与黑暗恶魔签订了一次性契约，自损"};
  static constexpr std::array<std::string_view, 2> kFoeLoss = {"因黑暗契约损失", "因黑暗契约而受到诅咒，损失"};
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DarkPact);
  CleanseDebuffs(b[caster].status);
  // Intended: each line shows the amount drawn, before DealDamage may change it.
  Int32 own = b.rng.Draw(350, 400);
  b.Log({b.Name(caster), kOwnLoss[Index(caster)], Decimal(own), "点气血并清除所有负面状态。"});
  DealDamage(b, caster, own);
  Int32 foe = b.rng.Draw(700, 800);
  b.Log({b.Name(target), kFoeLoss[Index(caster)], Decimal(foe), "点气血。"});
  DealDamage(b, target, foe);
  StoreCooldown(b, caster, ActiveSkill::DarkPact, AtLevel<int>(b, caster, {7, 6, 5, 4}));
  SpendMana(b, caster, 250);
}

// The computer casts it while it carries one of five debuffs. Intended: the
// acted flag is not asked, so the pact can follow another cast or the charged
// punch in the same turn.
bool DarkPactGate(const Battle& b) {
  const FighterStatus& own = b[Side::Computer].status;
  const bool afflicted = own[ArmorCorrodeTurns] > 0 || own[BlindTurns] > 0 || own[PoisonTurns] > 0 ||
                         own[FrostCurseTurns] > 0 || own[IgniteTurns] > 0;
  return CommonGate(b, {.id = ActiveSkill::DarkPact, .cost = 250, .testsActed = false}) && afflicted;
}

// 野蛮咆哮: the target is afraid and hits itself for 2 rounds.
void SavageRoar(Battle& b, Side caster) {
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::SavageRoar);
  const std::string& c = b.Name(caster);
  const std::string& t = b.Name(target);
  switch (CastText(b, caster, 2, 0)) {
    case 1: b.Log({c, "开启河东狮吼模式，气势磅礴，吓得敌人自残自己，持续2回合。"}); break;
    case 2: b.Log({c, "掌握了迷心咒，诱使", t, "攻击自己，持续2回合。"}); break;
    default: b.Log({c, "化身为德鲁伊发出一声野蛮咆哮，将", t, "吓得丧失理智，开始自残，持续2回合。"}); break;
  }
  b[target].status[FearTurns] += 2 + OpponentFirstBonus(b, caster);
  Multicast(b, caster, target, FearTurns, 2);
  StoreCooldown(b, caster, ActiveSkill::SavageRoar, AtLevel<int>(b, caster, {7, 6, 6, 5}));
  SpendMana(b, caster, 250);
}

bool SavageRoarGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::SavageRoar, .cost = 250}); }

// 查克拉魔法: magic by Intelligence, and the next cast's cooldown 2 shorter.
void ChakraMagic(Battle& b, Side caster) {
  Combatant& c = b[caster];
  CastSound(b, caster, ActiveSkill::ChakraMagic);
  // It guards against an Intelligence below 0 making the cost of 50 folded
  // into the gain a larger one.
  const long long gain = std::max(0LL, c.fighter.Intelligence * AtLevel<int>(b, caster, {5, 10, 15, 20}));
  if (gain >= 50) {
    RestoreMana(b, caster, gain - 50);
  } else {
    // A gain below the cost: the rest of the cost is paid, as the gain of
    // n − 50 would; RestoreMana refuses negative amounts.
    SpendMana(b, caster, 50 - gain);
  }
  b.Log({b.Name(caster), "的查克拉魔法为自己恢复了", Decimal(gain), "点魔法值并使得下个技能冷却时间减少2回合。"});
  // Intended: its own cooldown is never shortened, and a running chakra is
  // renewed, not used.
  c.cooldowns.Set(ActiveSkill::ChakraMagic, 6);
  c.status[ChakraTurns] = 4;
}

bool ChakraMagicGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ChakraMagic, .cost = 50, .minLevel = 2});
}

// 秘术异蛇: a hit by Attack and a theft of 15 magic per point of the target's Agility.
void ArcaneSerpent(Battle& b, Side caster) {
  const Side target = Foe(caster);
  // Intended: the computer steals before its hit passes the pipeline, which
  // then sees the player's magic already lowered; the player steals after.
  const bool stealsFirst = caster == Side::Computer;
  CastSound(b, caster, ActiveSkill::ArcaneSerpent);
  SpendMana(b, caster, 200);
  // It guards against an Agility below 0 turning the theft into a gift.
  const long long stolen = std::max(0LL, b[target].fighter.Agility * 15);
  const auto steal = [&] {
    SpendMana(b, target, stolen);
    RestoreMana(b, caster, stolen);
  };
  if (stealsFirst) steal();
  b.hit.Damage = BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, {3, 4, 5, 6}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  const Decimal s(stolen);
  if (caster == Side::Player) {
    b.Log({label, c, "放出一条秘术异蛇，对", t, "造成", d, "点伤害且偷取了", s, "点魔法值。"});
  } else {
    b.Log({label, c, "向", t, "的肩上放了一条蛇，", t, "花容失色，受到", d, "点伤害且被偷取了", s, "点魔法值。"});
  }
  StoreCooldown(b, caster, ActiveSkill::ArcaneSerpent, 6);
  if (!stealsFirst) steal();
  DealSkillHit(b, caster);
}

bool ArcaneSerpentGate(const Battle& b) { return CommonGate(b, {.id = ActiveSkill::ArcaneSerpent, .cost = 200}); }

}  // namespace

const SkillBlock kGodStrength{300, GodStrengthGate, GodStrength};
const SkillBlock kSunflameImpact{250, SunflameImpactGate, SunflameImpact};
const SkillBlock kDarkPact{250, DarkPactGate, DarkPact};
const SkillBlock kSavageRoar{250, SavageRoarGate, SavageRoar};
const SkillBlock kChakraMagic{50, ChakraMagicGate, ChakraMagic};
const SkillBlock kArcaneSerpent{200, ArcaneSerpentGate, ArcaneSerpent};

}  // namespace qf::slot2
