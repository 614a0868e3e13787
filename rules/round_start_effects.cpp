// The round start's effects: the passive auras, the expiries that give back
// what a status changed, and the heals and damage that statuses deal at every
// round start. Within a step the player comes first unless the step says
// otherwise. For a status laid by the foe's skill the side handled is the
// victim and the foe the caster, whose level of that skill's slot counts.
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/battle.h"
#include "rules/by_level.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/round_start_steps.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The two sides in the order of the steps that handle the computer first.
constexpr Side kComputerFirst[] = {Side::Computer, Side::Player};

// Undoes a timed attribute change: gives back exactly what was applied.
void GiveBack(Int16& attribute, Int16& applied) {
  attribute = attribute - applied;
  applied = 0;
}

// Ends an undo flag whose counter has run out; true when it did.
bool Expires(bool& active, Int16 counter) {
  if (!active || counter != 0) return false;
  active = false;
  return true;
}

void Auras(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].fighter.Passive1 != PassiveSkill::HeartDrainAura) continue;
    const Side foe = Foe(s);
    Int32 amount = Int(b[foe].fighter.Health * 0.01);
    const long long computed = amount;
    DealDamage(b, foe, amount);
    b[foe].fighter.Defence -= 1;
    b.Log({b.Name(foe), "本回合因竭心光环移除", Decimal(computed), "点生命，1点防御力。"});
  }
  for (const Side s : kSides) {
    if (b[s].fighter.Passive1 != PassiveSkill::ArcaneAura) continue;
    const Int16 amount = Int(b[s].fighter.MagicMax * 0.02);
    RestoreMana(b, s, amount);
    b.Log({b.Name(s), "本回合因奥术光环恢复", Decimal(amount), "点魔法。"});
  }
  for (const Side s : kSides) {
    Fighter& f = b[s].fighter;
    if (f.Passive2 != PassiveSkill::LivingArmor) continue;
    f.Defence += 1;
    Int32 amount = Int(f.HealthMax * 0.005);
    const long long nominal = amount;
    RestoreHealth(b, s, amount);
    b.Log({b.Name(s), "本回合因活体树甲恢复", Decimal(nominal), "点生命，并提高防御力1点。"});
  }
}

void ExpireOverloadShieldAssaultAndSpirit(Battle& b) {
  for (const Side s : kSides) {
    FighterEffects& e = b[s].effects;
    Expires(e.OverloadCharged, b[s].status[OverloadTurns]);
  }
  for (const Side s : kSides) {
    FighterEffects& e = b[s].effects;
    if (!Expires(e.DarkShieldActive, b[s].status[DarkShieldTurns])) continue;
    e.DarkShieldAbsorb = 0;
    DarkShieldBurst(b, s);
  }
  for (const Side s : kComputerFirst) {
    Combatant& c = b[s];
    if (!Expires(c.effects.AssaultActive, c.status[AssaultTurns])) continue;
    GiveBack(c.fighter.Attack, c.effects.Applied.AssaultAttack);
    GiveBack(c.fighter.Defence, c.effects.Applied.AssaultDefence);
  }
  for (const Side s : kComputerFirst) {
    Combatant& c = b[s];
    if (!Expires(c.effects.BattleSpiritActive, c.status[BattleSpiritTurns])) continue;
    GiveBack(c.fighter.Attack, c.effects.Applied.BattleSpiritAttack);
    GiveBack(c.fighter.Agility, c.effects.Applied.BattleSpiritAgility);
  }
}

// 再装填: a 15 % chance for its owner that all its cooldowns end.
void Reload(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].fighter.Passive2 != PassiveSkill::Reload) continue;
    if (b.rng.Draw(1, 100) > 15) continue;
    b[s].cooldowns.Reset();
    const std::string rule = "=========";
    const std::string lb(kLineBreak);
    b.Log({rule, lb, b.Name(s), "的主动技能冷却时间因为再装填而重置了！", lb, rule});
    b.RequestRedraw();
  }
}

void AssaultHeal(Battle& b) {
  // The battle cry of each side: [player, computer].
  static constexpr std::array<std::string_view, 2> kCry = {"怒吼吧！战斗吧！", "咆哮吧！决战吧！"};
  for (const Side s : kSides) {
    if (b[s].status[AssaultTurns] < 1) continue;
    Int32 amount = ByLevel<int>(b[s].fighter.Level(1), {200, 300, 400, 500}).value_or(0);
    RestoreHealth(b, s, amount);
    b.Log({kCry[Index(s)], b.Name(s), "本回合因强攻恢复了", Decimal(amount), "点生命。"});
  }
}

// The expiry of a timed change of one attribute, for each side.
void ExpireChange(Battle& b, bool FighterEffects::*active, StatusId counter, Int16 Fighter::*attribute,
                  Int16 AppliedChanges::*applied) {
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (Expires(c.effects.*active, c.status[counter])) GiveBack(c.fighter.*attribute, c.effects.Applied.*applied);
  }
}

void Ignite(Battle& b) {
  for (const Side s : kSides) {
    Combatant& victim = b[s];
    if (victim.status[IgniteTurns] >= 1) {
      // When the computer burns, the player's Agility is what its own expiry
      // just above gave back.
      b.hit.Damage = 15 * std::llabs(b[Foe(s)].fighter.Agility - victim.fighter.Agility);
      DealDamage(b, s, b.hit.Damage);
      b.Log({b.Name(s), "本回合因引燃损失了", Decimal(b.hit.Damage), "点生命。"});
    } else if (Expires(victim.effects.IgniteActive, victim.status[IgniteTurns])) {
      GiveBack(victim.fighter.Agility, victim.effects.Applied.IgniteAgility);
    }
  }
}

void StaticStorm(Battle& b) {
  for (const Side s : kSides) {
    const Int16 left = b[s].status[StaticStormTurns];
    if (left <= 0) continue;
    const Fighter& caster = b[Foe(s)].fighter;
    b.hit.Damage = caster.Attack * ByLevel<int>(caster.Level(3), {2, 3, 4, 5}).value_or(0);
    DealDamage(b, s, b.hit.Damage);
    const Decimal lost(b.hit.Damage);
    if (left == 3) b.Log({b.Name(s), "身处风暴眼，全身被电的麻酥酥的，损失", lost, "点生命。"});
    if (left == 2) b.Log({b.Name(s), "好不容易从风暴眼探出一点身子，但还是损失", lost, "点生命。"});
    if (left == 1) b.Log({b.Name(s), "快摆脱静态风暴的控制了！然而仍损失", lost, "点生命。"});
  }
}

void LiquidFire(Battle& b) {
  // What the victim suffers: [player, computer].
  static constexpr std::array<std::string_view, 2> kBurn = {"全身被火焰所灼烧，损失", "置身一片火海中痛苦万分，损失"};
  for (const Side s : kSides) {
    if (b[s].status[LiquidFireTurns] <= 0) continue;
    const Fighter& caster = b[Foe(s)].fighter;
    b.hit.Damage = caster.Intelligence * ByLevel<int>(caster.Level(1), {9, 12, 15, 18}).value_or(0);
    DealDamage(b, s, b.hit.Damage);
    b.Log({b.Name(s), kBurn[Index(s)], Decimal(b.hit.Damage), "点生命。"});
  }
}

void ChemicalRage(Battle& b) {
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (c.status[ChemicalRageTurns] >= 1) {
      Int32 amount = ByLevel<int>(c.fighter.Level(1), {600, 700, 800, 900}).value_or(0);
      RestoreHealth(b, s, amount);
      b.Log({b.Name(s), "本回合因化学狂暴恢复了", Decimal(amount), "点生命。"});
    } else if (Expires(c.effects.ChemicalRageActive, c.status[ChemicalRageTurns])) {
      GiveBack(c.fighter.Attack, c.effects.Applied.ChemicalRageAttack);
    }
  }
}

void FrozenHeal(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].status[FrozenTurns] <= 0) continue;
    Int32 amount = ByLevel<int>(b[s].fighter.Level(2), {600, 700, 800, 900}).value_or(0);
    RestoreHealth(b, s, amount);
    b.Log({b.Name(s), "本回合因冰封禁制恢复了", Decimal(amount), "点生命。"});
  }
}

// The nominal heal that a line shows: doubled under a false promise, as the
// heal is, but blind to the frost curse and the god strength bonus.
long long ShownHeal(const Combatant& c, long long nominal) {
  return c.status[FalsePromiseTurns] >= 1 ? nominal * 2 : nominal;
}

void Voodoo(Battle& b) {
  struct Dose {
    int factor, cost;
  };
  static constexpr std::array<Dose, 4> kDoses = {{{6, 40}, {12, 60}, {18, 80}, {24, 100}}};
  // What the healer does: [player, computer].
  static constexpr std::array<std::string_view, 2> kRite = {"服下了秘制巫药，恢复了", "跳起了祭祀之舞，恢复了"};
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (c.status[VoodooActive] <= 0) continue;
    const auto dose = ByLevel(c.fighter.Level(2), kDoses);
    if (!dose) continue;
    // Intended: the player may spend its last magic on it, the computer may not.
    const bool enough = s == Side::Player ? c.fighter.Magic >= dose->cost : c.fighter.Magic > dose->cost;
    if (!enough) continue;
    Int32 amount = c.fighter.Intelligence * dose->factor;
    const long long shown = ShownHeal(c, amount);
    RestoreHealth(b, s, amount);
    SpendMana(b, s, dose->cost);
    b.Log({b.Name(s), kRite[Index(s)], Decimal(shown), "点生命。"});
  }
}

void NatureAid(Battle& b) {
  for (const Side s : kSides) {
    Combatant& c = b[s];
    if (c.status[NatureAidTurns] <= 0) continue;
    const double share = ByLevel<double>(c.fighter.Level(2), {0.02, 0.03, 0.04, 0.05}).value_or(0.0);
    Int32 amount = Int(c.fighter.HealthMax * share);
    const long long shown = ShownHeal(c, amount);
    RestoreHealth(b, s, amount);
    b.Log({b.Name(s), "本回合因自然之助恢复了", Decimal(shown), "点生命。"});
  }
}

void Poison(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].status[PoisonTurns] <= 0) continue;
    const Fighter& caster = b[Foe(s)].fighter;
    const double share = ByLevel<double>(caster.Level(3), {0.03, 0.04, 0.05, 0.06}).value_or(0.0);
    Int32 amount = Int(b[s].fighter.Health * share);
    const long long computed = amount;
    DealDamage(b, s, amount);
    b.Log({b.Name(s), "本回合因中毒扣除", Decimal(computed), "点生命。"});
  }
}

void FrostCurse(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].status[FrostCurseTurns] <= 0) continue;
    Int32 amount = b.rng.Draw(300, 400);
    DealDamage(b, s, amount);
    b.Log({b.Name(s), "本回合因寒霜诅咒扣除", Decimal(amount), "点生命。"});
  }
}

void ManaDestruction(Battle& b) {
  for (const Side s : kSides) {
    if (b[s].fighter.Passive2 != PassiveSkill::ManaDestruction) continue;
    const Side foe = Foe(s);
    const Int32 amount = Int(b[foe].fighter.MagicMax * 0.03);
    SpendMana(b, foe, amount);
    b.Log({b.Name(foe), "本回合被削除魔法", Decimal(amount), "点。"});
  }
}

}  // namespace

void ApplyAurasAndStatuses(Battle& b) {
  Auras(b);
  ExpireOverloadShieldAssaultAndSpirit(b);
  Reload(b);
  AssaultHeal(b);
  ExpireChange(b, &FighterEffects::WalrusAttackDownActive, WalrusAttackDownTurns, &Fighter::Attack,
               &AppliedChanges::WalrusAttack);
  Ignite(b);
  StaticStorm(b);
  LiquidFire(b);
  ChemicalRage(b);
  ExpireChange(b, &FighterEffects::GodStrengthActive, GodStrengthTurns, &Fighter::Attack,
               &AppliedChanges::GodStrengthAttack);
  FrozenHeal(b);
  Voodoo(b);
  NatureAid(b);
  Poison(b);
  FrostCurse(b);
  ManaDestruction(b);
}

}  // namespace qf
