#include "actions/after_action.h"

#include <array>
#include <string>

#include "actions/cast_frame.h"
#include "actions/hand_over.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// 海妖外壳 of the foe after a skill: a big hit cleanses the foe.
void SeaMonsterShellCleanse(Battle& b, Side actor) {
  const Side foe = Foe(actor);
  if (b[foe].fighter.Passive1 == PassiveSkill::SeaMonsterShell && b.hit.Damage >= 1200) CleanseDebuffs(b[foe].status);
}

// 超负荷: a cast charges the next hit.
void Overload(Battle& b, Side actor) {
  if (b[actor].fighter.Passive1 != PassiveSkill::Overload) return;
  b[actor].effects.OverloadCharged = true;
  b[actor].status[OverloadTurns] = 4;
}

// 精气光环: 150 magic, 20 in 100.
void EssenceAura(Battle& b, Side actor) {
  if (b[actor].fighter.Passive1 != PassiveSkill::EssenceAura) return;
  if (!b.rng.Percent(20)) return;
  RestoreMana(b, actor, 150);
  b.Log({b.Name(actor), "本回合因精气光环恢复150点魔法值。"});
}

// 盛宴: a fifth of the hit as health.
void Feast(Battle& b, Side actor) {
  const Combatant& c = b[actor];
  if (c.fighter.Passive2 != PassiveSkill::Feast || c.status[FrostCurseTurns] != 0 || b.hit.Damage == 0) return;
  Int32 amount = Int(b.hit.Damage * 0.2);
  RestoreHealth(b, actor, amount);
  b.Log({b.Name(actor), "本回合因盛宴恢复", Decimal(Int(b.hit.Damage * 0.2)), "点气血。"});
}

// 时间锁定: the foe is stunned and its cooldowns stand still, 20 in 100.
void TimeLock(Battle& b, Side actor) {
  if (b[actor].fighter.Passive2 != PassiveSkill::TimeLock) return;
  if (!b.rng.Percent(20)) return;
  const Side foe = Foe(actor);
  b.hit.TimeLockSoundPending = true;
  b[foe].status[TimeLockTurns] += 1 + OpponentFirstBonus(b, actor);
  // Intended: the player's line ends with a doubled full stop.
  b.Log({b.Name(foe), "被", b.Name(actor), "锁定了时间，眩晕一回合且技能不进入减冷却状态。",
         actor == Side::Player ? "。" : ""});
}

// 能量转移: one point of a drawn attribute moves from the foe to the actor.
void EnergyTransfer(Battle& b, Side actor) {
  if (b[actor].fighter.Passive1 != PassiveSkill::EnergyTransfer) return;
  const Side foe = Foe(actor);
  const int k = b.rng.Draw(1, 5);
  auto attribute = [k](Fighter& f) -> Int16& {
    switch (k) {
      case 1: return f.Attack;
      case 2: return f.Defence;
      case 3: return f.Strength;
      case 4: return f.Agility;
      default: return f.Intelligence;
    }
  };
  attribute(b[foe].fighter) -= 1;
  attribute(b[actor].fighter) += 1;
  static constexpr std::array<const char*, 5> kEndings = {"1点攻击力。", "1点防御力。", "1点力量值。", "1点敏捷值。",
                                                          "1点智力值。"};
  b.Log({b.Name(actor), "本回合窃取了", b.Name(foe), kEndings[k - 1]});
}

// 战意: every cast renews it to 3 rounds. The bonus goes with the active flag,
// which guards against a second bonus when the rounds were purged while the
// first still stands.
void RenewBattleSpirit(Battle& b, Side actor) {
  Combatant& c = b[actor];
  if (c.fighter.Passive2 != PassiveSkill::BattleSpirit) return;
  if (!c.effects.BattleSpiritActive) {
    c.effects.BattleSpiritActive = true;
    ApplyTimedChange(c.fighter.Attack, c.effects.Applied.BattleSpiritAttack, 30);
    ApplyTimedChange(c.fighter.Agility, c.effects.Applied.BattleSpiritAgility, 10);
  }
  c.status[BattleSpiritTurns] = 3;
}

// What the choice of an action's sound reads, which differs by side: the
// player's is chosen after its action, from the charges the attack used; the
// computer's at the start of its normal attack, from the charges it holds.
struct SoundCue {
  bool plainAttack;       // a normal attack that is not the charged punch
  bool mayPlay;           // false for the player's charged punch (its own sound) and cast of 海象神拳 (none)
  AttackCharges charges;  // 巨力重击 and 强化图腾
  SkillId skill = kNormalAttack;  // any other action plays the skill's sound,
  bool castFailed = false;        // unless the cast failed
};

SoundCue PlayerSoundCue(const Battle& b, SkillId id, AttackCharges used, bool castFailed) {
  const bool mayPlay = b.hit.PlayerActionSoundOn;
  return {id == kNormalAttack && mayPlay, mayPlay, used, id, castFailed};
}

SoundCue ComputerSoundCue(const Battle& b) {
  const Combatant& c = b[Side::Computer];
  const bool totem = c.fighter.Passive2 == PassiveSkill::EmpowerTotem && c.status[TotemCharge] > 0;
  return {true, true, {c.status[MightyBlowCharge] > 0, totem}};
}

// The first rule that applies picks the sound; a rule that applies ends the
// choice. With the sound switch off nothing is chosen: a pending time lock
// waits for the next choice and no variant is drawn.
void ActionSound(Battle& b, Side actor, const SoundCue& cue) {
  if (!b.port.SoundOn()) return;
  const Fighter& f = b[actor].fighter;
  const bool plain = cue.plainAttack;
  if (plain && cue.charges.mightyBlow) {
    b.PlaySound(PassiveAttackSound(PassiveSkill::MightyBlow));
  } else if (plain && f.Passive1 == PassiveSkill::WisdomBlade) {
    b.PlaySound(PassiveAttackSound(PassiveSkill::WisdomBlade));
  } else if (b.hit.TimeLockSoundPending && cue.mayPlay) {  // after any action, even a skill
    b.PlaySound(PassiveAttackSound(PassiveSkill::TimeLock));
    b.hit.TimeLockSoundPending = false;
  } else if (plain && f.Passive2 == PassiveSkill::FlashingBlades) {
    b.PlaySound(PassiveAttackSound(PassiveSkill::FlashingBlades));
  } else if (plain && f.Passive2 == PassiveSkill::MightySwing) {
    b.PlaySound(PassiveAttackSound(PassiveSkill::MightySwing));
  } else if (plain && cue.charges.totem) {
    b.PlaySound(PassiveAttackSound(PassiveSkill::EmpowerTotem));
  } else if (!plain) {
    if (cue.mayPlay && !cue.castFailed) b.PlaySound(SkillSound(cue.skill));
  } else {
    b.PlaySound(kNormalAttackSounds[b.rng.Draw(1, 3) - 1]);
  }
}

}  // namespace

int PlayerHandOverDelay(SkillId id) {
  const SkillBlock* block = FindSkillBlock(id);
  return block != nullptr ? block->handOverDelay : 2000;  // the normal attack, the charged punch, the switch
}

void PlayerAfterAction(Battle& b, SkillId id, AttackCharges used, bool castFailed) {
  const bool cast = id != kNormalAttack;
  if (cast) SeaMonsterShellCleanse(b, Side::Player);
  if (cast) Overload(b, Side::Player);
  EssenceAura(b, Side::Player);
  Feast(b, Side::Player);
  if (!cast) TimeLock(b, Side::Player);
  EnergyTransfer(b, Side::Player);
  if (cast) RenewBattleSpirit(b, Side::Player);
  ActionSound(b, Side::Player, PlayerSoundCue(b, id, used, castFailed));
  b.hit.PlayerActionSoundOn = true;
  b.turn.PlayerActed = true;
  b.RequestRedraw();
  if (!b.turn.ComputerActed) {
    HandToComputer(b, PlayerHandOverDelay(id));
  } else if (!b.Main().Timer7.Enabled()) {  // a combo just started ends the round itself
    RoundEndStep(b);
  }
}

void ComputerPostSkillPassives(Battle& b) {
  SeaMonsterShellCleanse(b, Side::Computer);
  Overload(b, Side::Computer);
  RenewBattleSpirit(b, Side::Computer);
}

void ComputerAttackStart(Battle& b) {
  TimeLock(b, Side::Computer);
  ActionSound(b, Side::Computer, ComputerSoundCue(b));
}

void ComputerAfterAction(Battle& b) {
  EssenceAura(b, Side::Computer);
  Feast(b, Side::Computer);
  EnergyTransfer(b, Side::Computer);
  b.RequestRedraw();
  MainControls& m = b.Main();
  m.Timer2.Disable();
  if (b.turn.PlayerActed) {
    if (!m.Timer8.Enabled()) RoundEndStep(b);  // a combo just started ends the round itself
  } else {
    HandToPlayerLater(b, m.Timer8.Enabled() ? 5000 : b[Side::Computer].effects.IsNormalAttack ? 300 : 2500);
  }
}

}  // namespace qf
