/*
 * Resolves the plain attack and the charged punch, building each hit step by step in b.hit.Damage.
 * PlainAttack rolls, runs the damage pipeline, applies the passives in a fixed order, deals, and
 * lets the target counter. It returns the charges it spent, because the counters are already
 * lowered when the player's sound is chosen. ChargedPunch has its own formula and goes straight to
 * DealDamage, without AdjustDamage, Refraction or Counter.
 */
#include "actions/normal_attack.h"

#include <array>
#include <string>
#include <string_view>

#include "actions/cast_frame.h"
#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/by_level.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// One of the attack's texts: the attacker's name, then these parts around the
// target's name (named a second time when afterTargetAgain is not empty), then
// the damage.
struct AttackText {
  std::string_view beforeTarget, afterTarget, afterTargetAgain;
};
using AttackTexts = std::array<AttackText, 4>;

// clang-format off
constexpr AttackTexts kPlayerAttackTexts = {{
    {"抡起锤子对", "一顿猛砸，造成", ""},
    {"对着", "丢过去几天没洗的臭袜子，造成", ""},
    {"开启了嘴炮模式，", "不堪重负，受到", ""},
    {"给", "发出了喜帖，", "看着这个月已经瘪了的钱包，吐血三升，受到"},
}};
constexpr AttackTexts kComputerAttackTexts = {{
    {"拿起键盘对着", "一顿狂敲，造成", ""},
    {"丢给", "几条虫子导致其受到惊吓，造成", ""},
    {"变身", "的妈妈并开启了说教模式，造成", ""},
    {"把", "关在了地下室，", "几天没吃没喝，受到"},
}};
// clang-format on

// The attack's log line: the hit label and one of the side's four texts, drawn.
void LogAttack(Battle& b, Side attacker, long long damage) {
  const AttackTexts& texts = attacker == Side::Player ? kPlayerAttackTexts : kComputerAttackTexts;
  const AttackText& text = texts[b.rng.Draw(1, 4) - 1];
  const std::string& target = b.Name(Foe(attacker));
  const bool again = !text.afterTargetAgain.empty();
  b.Log({b.hit.HitLabel, b.Name(attacker), text.beforeTarget, target, text.afterTarget,
         again ? std::string_view(target) : "", text.afterTargetAgain, Decimal(damage), "点伤害。"});
}

// 海妖外壳 of the target: a flat block, then a cleanse after a big hit.
void SeaMonsterShell(Battle& b, Side target, long long strengthFactor) {
  if (b[target].fighter.Passive1 != PassiveSkill::SeaMonsterShell) return;
  b.hit.Damage -= strengthFactor * b[target].fighter.Strength;
  if (b.hit.Damage < 0) b.hit.Damage = 0;
  // Tests what is left after the block: with Strength 100 and factor 3, a hit of 1500 drops to
  // 1200 and cleanses, one of 1400 drops to 1100 and does not.
  if (b.hit.Damage >= 1200) CleanseDebuffs(b[target].status);
}

// 魔霭诅咒: a stack per attack; the seventh fires.
void MistCurse(Battle& b, Side attacker) {
  const Side target = Foe(attacker);
  Combatant& t = b[target];
  if (t.status[MistCurseStacks] < 6) {
    t.status[MistCurseStacks] += 1;
    return;
  }
  t.status[MistCurseStacks] = 0;
  // Must precede the agility cut below, because the bonus compares agilities as they stand. A
  // player with 50 attacking a computer with 51 gets the bonus; after the cut to 49 it would be
  // lost.
  t.status[StunTurns] += 2 + OpponentFirstBonus(b, attacker);
  t.fighter.Attack -= 2;
  t.fighter.Defence -= 2;
  t.fighter.Strength -= 2;
  t.fighter.Intelligence -= 2;
  t.fighter.Agility -= 2;
  b.Log({"魔霭诅咒生效了！", b.Name(target), "全属性降低2点并眩晕2回合。"});
}

}  // namespace

AttackCharges PlainAttack(Battle& b, Side attacker) {
  const Side target = Foe(attacker);
  Combatant& a = b[attacker];
  Combatant& t = b[target];
  AttackCharges used;

  // With Attack 100 and a draw of 0.5 the base is 50 + 220 + 100 = 370.
  b.hit.Damage = Round(Int(b.rng.Next() * 101) + 2.2 * a.fighter.Attack + 100);
  // Set before AdjustDamage, which sees this flag.
  a.effects.IsNormalAttack = true;
  AdjustDamage(b, attacker);

  // The block comes before the passive bonuses, so it neither reduces them nor counts them towards
  // its cleanse.
  SeaMonsterShell(b, target, 3);
  if (a.fighter.Passive1 == PassiveSkill::WisdomBlade) b.hit.Damage += 3 * a.fighter.Intelligence;
  if (a.fighter.Passive2 == PassiveSkill::FlashingBlades) b.hit.Damage += 3 * a.fighter.Agility;
  if (a.fighter.Passive2 == PassiveSkill::MightySwing) b.hit.Damage += 3 * a.fighter.Strength;
  // Order matters from here: the totem doubles the bonuses above but not 巨力重击, and 激怒 multiplies
  // everything. A hit of 500 becomes 1000, Strength 20 adds 300, and a factor of 1.8 makes 2340.
  if (a.fighter.Passive2 == PassiveSkill::EmpowerTotem && a.status[TotemCharge] > 0) {
    b.hit.Damage = 2 * b.hit.Damage;
    a.status[TotemCharge] -= 1;
    used.totem = true;
  }
  if (a.fighter.Passive1 == PassiveSkill::MightyBlow && a.status[MightyBlowCharge] > 0) {
    b.hit.Damage += 15 * a.fighter.Strength;
    t.status[StunTurns] += 1 + OpponentFirstBonus(b, attacker);
    a.status[MightyBlowCharge] -= 1;
    used.mightyBlow = true;
  }
  if (a.fighter.Passive1 == PassiveSkill::MistCurse) MistCurse(b, attacker);
  const auto enrage = ByLevel<double>(a.fighter.Level(3), {1.5, 1.8, 2.1, 2.4});  // 激怒, by the slot-3 level
  // A level without a factor leaves the hit unchanged.
  if (a.status[EnrageTurns] > 0 && enrage) b.hit.Damage = Round(b.hit.Damage * *enrage);

  if (t.status[GuardianAngelTurns] >= 1 || t.status[FrozenTurns] >= 1) {
    // Only the damage is cancelled: charges spent, stuns and curse stacks from the steps above
    // remain.
    b.hit.Damage = 0;
    b.Log({b.Name(target), (t.status[GuardianAngelTurns] >= 1 ? "有守护天使庇护，面对普通攻击毫发无伤。"
                                                              : "处于冰封状态，普通攻击对其无效。")});
    DealDamage(b, target, b.hit.Damage);
  } else if (t.fighter.Passive1 == PassiveSkill::Refraction) {
    // Logs the nine tenths that Refraction is about to deal to the target, not the full hit.
    LogAttack(b, attacker, Int(b.hit.Damage * 0.9));
    Refraction(b, attacker);
    b.hit.RefractionApplied = true;
  } else if (attacker == Side::Player) {
    // The player's line shows the hit as DealDamage left it, the computer's the
    // hit before it.
    DealDamage(b, target, b.hit.Damage);
    LogAttack(b, attacker, b.hit.Damage);
  } else {
    LogAttack(b, attacker, b.hit.Damage);
    DealDamage(b, target, b.hit.Damage);
  }
  Counter(b, attacker);
  if (attacker == Side::Computer) b.turn.ComputerActed = true;
  return used;
}

void ChargedPunch(Battle& b, Side attacker) {
  const Side target = Foe(attacker);
  Combatant& a = b[attacker];
  Combatant& t = b[target];
  // Keeps PlayerAfterAction from playing a second sound over the punch; it turns the switch back
  // on afterwards.
  if (attacker == Side::Player) b.hit.PlayerActionSoundOn = false;
  b.PlaySound(SkillSound(ActiveSkill::WalrusPunch));
  // With Attack 100, Strength 200 and a draw of 0.5: (50 + 250 + 100) * 2.5 * 2 = 2000.
  b.hit.Damage =
      Round((Int(b.rng.Next() * 101) + 2.5 * a.fighter.Attack + 100) * 2.5 * (a.fighter.Strength / 200.0 + 1));
  // Runs before the stun and the attack cut are laid, so its cleanse cannot remove this punch's
  // own effects.
  SeaMonsterShell(b, target, 5);
  t.status[StunTurns] += 1 + OpponentFirstBonus(b, attacker);
  t.status[WalrusAttackDownTurns] += 4;
  // A level without an entry cuts nothing, and the log line then leaves out the amount.
  const int cut = ByLevel<int>(a.fighter.Level(3), {80, 100, 120, 140}).value_or(0);
  ApplyTimedChange(t.fighter.Attack, t.effects.Applied.WalrusAttack, -cut);
  const Decimal cutText(cut);
  b.Log({"【海象神拳！】", b.Name(attacker), "充了能的拳头狠狠一揍，", b.Name(target), "瞬间飞上了天，造成",
         Decimal(b.hit.Damage), "点伤害并击晕一回合，同时降低其攻击力", cut != 0 ? std::string_view(cutText) : "",
         cut != 0 ? "点" : "", "。"});
  if (b.hit.Damage >= 1300) t.status[NatureAidTurns] = 0;
  // Lowered without a test, so the caller must have found a ready punch, as ComputerTurn does.
  a.status[WalrusPunchReady] -= 1;
  t.effects.WalrusAttackDownActive = true;
  DealDamage(b, target, b.hit.Damage);
  // Stops ComputerTurn from adding a normal attack to the punch; its slot chains still run.
  if (attacker == Side::Computer) b.turn.ComputerActed = true;
}

}  // namespace qf
