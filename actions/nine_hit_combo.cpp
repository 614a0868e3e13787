#include "actions/nine_hit_combo.h"

#include <array>

#include "actions/hand_over.h"
#include "rules/battle.h"
#include "rules/by_level.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

constexpr int kHits = 9;
constexpr int kHitIntervalMs = 420;

void HitTick(Battle& b, Side caster, Timer& timer) {
  Combatant& c = b[caster];
  // The charge that the cast's after-action passives may just have set: no hit
  // of the combo gets the overload bonus; the closing tick charges it again.
  c.effects.OverloadCharged = false;
  c.status[OverloadTurns] = 0;
  if (b.turn.BattleOver) {
    timer.Disable();
    return;
  }
  timer.SetInterval(kHitIntervalMs);
  c.effects.SlashHits += 1;
  static constexpr std::array<double, 4> kFactor = {0.9, 1.15, 1.35, 1.55};
  b.hit.Damage = Round(c.fighter.Attack * ByLevel(c.fighter.Level(3), kFactor).value());
  AdjustDamage(b, caster);
  const Side target = Foe(caster);
  const FighterStatus& t = b[target].status;
  // Intended: the label stays what the pipeline set.
  if (t[FrozenTurns] > 0 || t[GuardianAngelTurns] > 0) b.hit.Damage = 0;
  DealDamage(b, target, b.hit.Damage);
  // Logged after the deal: the number is the heal when the target is under 回光返照.
  b.Log({b.hit.HitLabel, "【第 ", Decimal(c.effects.SlashHits), " 斩】", Decimal(b.hit.Damage), "！"});
  b.RequestRedraw();
}

void ClosingTick(Battle& b, Side caster, Timer& timer) {
  timer.Disable();
  // Guards against a round end after a ninth hit that won the battle: its hint
  // would stay shown over the victory, which has just hidden it.
  if (b.turn.BattleOver) return;
  const bool otherActed = caster == Side::Player ? b.turn.ComputerActed : b.turn.PlayerActed;
  if (otherActed) {
    RoundEndStep(b, kComboRoundEndText);
  } else if (caster == Side::Player) {
    // The cast's hand-over armed the computer's turn for after the combo; its
    // count goes on.
    b.Main().Timer2.Enable();
  } else {
    HandToPlayerLater(b, 1);
  }
  Combatant& c = b[caster];
  if (c.fighter.Passive1 == PassiveSkill::Overload) {
    c.effects.OverloadCharged = true;
    c.status[OverloadTurns] = 4;
    b.RequestRedraw();
  }
}

}  // namespace

Timer& ComboTimer(Battle& b, Side caster) { return caster == Side::Player ? b.Main().Timer7 : b.Main().Timer8; }

void StartCombo(Battle& b, Side caster) {
  b[caster].effects.SlashHits = 0;
  Timer& timer = ComboTimer(b, caster);
  timer.SetInterval(1);
  timer.Enable();
}

void ComboTick(Battle& b, Side caster) {
  Timer& timer = ComboTimer(b, caster);
  if (b[caster].effects.SlashHits < kHits) {
    HitTick(b, caster, timer);
  } else {
    ClosingTick(b, caster, timer);
  }
}

}  // namespace qf
