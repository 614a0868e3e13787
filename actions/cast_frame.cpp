/*
 * Supplies the shared steps of a cast. MpCheck tests the magic and logs a failure but takes
 * nothing; PayInPlace subtracts without a test, so the check has to come first. The hit travels in
 * b.hit.Damage: DealSkillHit sends it through Refraction to the target, then lets Counter read the
 * same field.
 */
#include "actions/cast_frame.h"

#include <algorithm>
#include <string>

#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf {

int OpponentFirstBonus(const Battle& b, Side caster) {
  const Int16 playerAgility = b[Side::Player].fighter.Agility;
  const Int16 computerAgility = b[Side::Computer].fighter.Agility;
  const bool playerMovesFirst = playerAgility > computerAgility;
  // Equal agility counts as the computer moving first: at 50 against 50 the player as caster gets
  // 1 and the computer 0.
  return (caster == Side::Player) != playerMovesFirst ? 1 : 0;
}

bool MpCheck(Battle& b, Side caster, long long cost) {
  if (b[caster].fighter.Magic >= cost) return true;
  b.Log({b.Name(caster), "没注意自己的魔量，施放技能失败，白白浪费了一回合。"});
  return false;
}

void PayInPlace(Battle& b, Side caster, long long cost) { b[caster].fighter.Magic -= cost; }

void StoreCooldown(Battle& b, Side caster, SkillId id, long long stored) {
  Combatant& c = b[caster];
  if (c.status[ChakraTurns] > 0) {
    c.status[ChakraTurns] = 0;
    c.cooldowns.Set(id, stored - 2);
  } else {
    c.cooldowns.Set(id, stored);
  }
}

void Multicast(Battle& b, Side caster, Side holder, StatusId counter, long long extra) {
  if (b[caster].fighter.Passive2 != PassiveSkill::Multicast) return;
  if (!b.rng.Percent(25)) return;
  b[holder].status[counter] += extra;
  b.Log("多重施法使得持续的回合数翻倍了！");
}

void Refraction(Battle& b, Side caster) {
  const Side target = Foe(caster);
  if (b[target].fighter.Passive1 != PassiveSkill::Refraction) {
    DealDamage(b, target, b.hit.Damage);
    return;
  }
  // The share is written directly, outside DealDamage's rules. It guards against
  // a negative hit (an attack cut below 0) raising the caster's health: a share
  // is never below 0.
  const long long share = std::max(Int(b.hit.Damage * 0.1), 0LL);
  SetHealthDirectly(b, caster, b[caster].fighter.Health - share);
  // DealDamage gets a variable of its own here, since Counter still reads b.hit.Damage afterwards.
  // A hit of 1000 splits into 100 for the caster and 900 for the target.
  Int32 rest = Int(b.hit.Damage * 0.9);
  DealDamage(b, target, rest);
  if (b.hit.Damage * 0.1 != 0) b.Log({b.Name(caster), "因折射的作用受到", Decimal(share), "点伤害。"});
}

void Counter(Battle& b, Side caster) {
  const Side target = Foe(caster);
  if (b[target].fighter.Passive2 != PassiveSkill::Counterattack) return;
  if (!b.rng.Percent(15)) return;
  b.Log({b.Name(target), "受到攻击后回手就是一巴掌，", b.Name(caster), "受到等额", Decimal(b.hit.Damage), "点伤害。"});
  DealDamage(b, caster, b.hit.Damage);
}

void DealSkillHit(Battle& b, Side caster) {
  Refraction(b, caster);
  Counter(b, caster);
}

void ApplyTimedChange(Int16& attribute, Int16& applied, long long change) {
  const long long before = attribute;
  attribute += change;
  // Measured rather than taken from change, so that expiry returns no more than the attribute
  // really moved; repeated changes add up in applied.
  applied += attribute - before;
}

void CastSound(Battle& b, Side caster, SkillId id) {
  if (caster == Side::Computer) b.PlaySound(SkillSound(id));
}

}  // namespace qf
