#include "actions/lost_turns.h"

#include <string>

#include "actions/hand_over.h"
#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_point_hint.h"

namespace qf {

namespace {

// What differs between the sides when a turn is lost.
struct LostTurnRules {
  const char* frozen;
  const char* stunned;  // stunned or time-locked
  const char* hexed;
  const char* selfHit;  // between the name and the damage
  const char* selfHitEnd;
  std::string_view selfHitSound;
};

constexpr LostTurnRules kPlayerRules = {"浑身被寒冰冻住，本回合不做行动！",
                                        "处于懵逼的状态，本回合不做行动！",
                                        "处于懵逼的状态，本回合不做行动！",
                                        "处于恐惧状态，疯狂攻击自己，导致自己扣除生命值",
                                        "点。",
                                        kNormalAttackSounds[0]};
constexpr LostTurnRules kComputerRules = {"被寒冰冻得结结实实的，本回合不做行动！",
                                          "晕得七荤八素，本回合不做行动！",
                                          "现在是一只乖巧的小青蛙，本回合不做行动！",
                                          "丧失了心智不断自残，打掉了自己",
                                          "点气血。",
                                          kNormalAttackSounds[1]};

const LostTurnRules& RulesOf(Side side) { return side == Side::Player ? kPlayerRules : kComputerRules; }

// The player's lost turn goes to the computer after 2000 ms; the computer's to
// the player at once; the second of the round ends it.
void PassTurnOn(Battle& b, Side side) {
  if (side == Side::Player) {
    if (!b.turn.ComputerActed) {
      HandToComputer(b, 2000);
    } else {
      RoundEndStep(b);
    }
    return;
  }
  ShowSkillPointHint(b);
  b.Main().Timer2.Disable();
  if (b.turn.PlayerActed) {
    RoundEndStep(b);
  } else {
    b.turn.PlayerTurn = true;
  }
}

void MarkActed(Battle& b, Side side) {
  if (side == Side::Player) {
    b.window.SelectedAction = kSlotNone;
    b.lookup.SkillDetailTitle = {};
    b.lookup.SkillDetailText = {};
    b.turn.PlayerActed = true;
  } else {
    b.turn.ComputerActed = true;
  }
}

}  // namespace

Control ControlOf(const Battle& b, Side side) {
  const FighterStatus& s = b[side].status;
  if (s[FrozenTurns] > 0) return Control::Frozen;
  if (s[StunTurns] > 0 || s[TimeLockTurns] > 0) return Control::Stunned;
  if (s[HexTurns] > 0) return Control::Hexed;
  if (s[FearTurns] > 0) return Control::Feared;
  return Control::None;
}

void LoseTurn(Battle& b, Side side, Control control) {
  const LostTurnRules& rules = RulesOf(side);
  const char* text = control == Control::Frozen  ? rules.frozen
                     : control == Control::Hexed ? rules.hexed
                                                 : rules.stunned;
  if (side == Side::Player) MarkActed(b, side);
  b.Log({b.Name(side), text});
  if (side == Side::Computer) MarkActed(b, side);
  b.RequestRedraw();
  PassTurnOn(b, side);
}

void HitSelf(Battle& b, Side side) {
  const LostTurnRules& rules = RulesOf(side);
  if (side == Side::Player) MarkActed(b, side);
  // Intended: the base draw is taken at single precision; the pipeline sees the
  // side's IsNormalAttack as its last action left it.
  b.hit.Damage = Round(Int(b.rng.NextSingle() * 101.0f) + b[side].fighter.Attack * 2.2 + 100);
  AdjustDamage(b, side);
  DealDamage(b, side, b.hit.Damage);
  b.PlaySound(rules.selfHitSound);
  b.Log({b.hit.HitLabel, b.Name(side), rules.selfHit, Decimal(b.hit.Damage), rules.selfHitEnd});
  b.RequestRedraw();
  if (side == Side::Computer) MarkActed(b, side);
  b.Main().Timer5.Enable();
  if (side == Side::Player) b.turn.PlayerActed = true;
  PassTurnOn(b, side);
}

}  // namespace qf
