#include "actions/computer_turn.h"

#include <algorithm>
#include <array>

#include "actions/after_action.h"
#include "actions/lost_turns.h"
#include "actions/normal_attack.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/attribute_point.h"
#include "rules/battle.h"
#include "rules/skill_choice.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The lost-turn checks; a ready 激怒 in slot 3 lets every control but the
// frost pass, as if the computer were free. True when the turn is lost.
bool LosesTurn(Battle& b) {
  const Combatant& c = b[Side::Computer];
  const Control control = ControlOf(b, Side::Computer);
  if (control == Control::None) return false;
  // Intended: neither the magic nor the slot's level enters the exception.
  const bool enrageReady = c.fighter.Skill(3) == ActiveSkill::Enrage && c.cooldowns.Of(ActiveSkill::Enrage) == 0;
  if (control != Control::Frozen && enrageReady) return false;
  if (control == Control::Feared) {
    HitSelf(b, Side::Computer);
  } else {
    LoseTurn(b, Side::Computer, control);
  }
  return true;
}

// 巫毒恢复术 costs no turn: on while hurt with magic to spare, off otherwise.
void DecideVoodoo(Battle& b) {
  Combatant& c = b[Side::Computer];
  const Fighter& f = c.fighter;
  if (f.Skill(2) != ActiveSkill::VoodooRestoration || f.Health > 0.8 * f.HealthMax || f.Magic < 0.15 * f.MagicMax ||
      f.Level(2) < 2) {
    c.status[VoodooActive] = 0;
    return;
  }
  const FighterStatus& p = b[Side::Player].status;
  if (p[SilenceTurns] > 0 && p[StunTurns] > 0 && p[HexTurns] > 0 && p[FearTurns] > 0 && p[TimeLockTurns] > 0) return;
  c.status[VoodooActive] = 1;
  b.PlaySound(SkillSound(ActiveSkill::VoodooRestoration));
}

// Each slot's chain runs the block of its skill when that skill is of the
// slot's pool and its gate holds.
void RunSlotChains(Battle& b) {
  for (int slot = 1; slot <= 3; ++slot) {
    const SkillId id = b[Side::Computer].fighter.Skill(slot);
    if (SlotOfSkill(id) != slot) continue;
    const SkillBlock* block = FindSkillBlock(id);
    if (block == nullptr || !block->Gate(b)) continue;
    block->Cast(b, Side::Computer);
    b.turn.ComputerActed = true;
  }
}

}  // namespace

void ComputerTurn(Battle& b) {
  MainControls& m = b.Main();
  Combatant& c = b[Side::Computer];
  if (b.turn.BattleOver) {
    m.Timer2.Disable();
    return;
  }
  if (c.fighter.Health < 1) {
    m.Timer2.Disable();
    b.RequestRedraw();
    return;
  }
  SpendComputerSkillPoints(b);
  b.hit.Damage = 0;
  c.effects.IsNormalAttack = false;
  if (LosesTurn(b)) return;
  if (c.status[WalrusPunchReady] > 0) ChargedPunch(b, Side::Computer);
  DecideVoodoo(b);
  b.RequestRedraw();
  RunSlotChains(b);
  if (b.turn.ComputerActed) ComputerPostSkillPassives(b);
  if (!b.turn.ComputerActed) {
    b.hit.RefractionApplied = false;
    c.effects.IsNormalAttack = true;
    ComputerAttackStart(b);
    PlainAttack(b, Side::Computer);
  }
  ComputerAfterAction(b);
}

void SpendComputerSkillPoints(Battle& b) {
  using namespace ActiveSkill;
  // Slot 3's skills raised in the first step: its whole pool but 死神镰刀,
  // 守护天使 and 回光返照, which rise only in the later step.
  static constexpr std::array<SkillId, 10> kSlot3RaisedFirst = {
      PoisonNova,      GodSlayingSlash, UltrasonicShockwave, IceCrystalBlast, FingerOfDeath, WalrusPunch,
      InvincibleSlash, Enrage,          TimeReversal,        StaticStorm};
  Combatant& c = b[Side::Computer];
  Fighter& f = c.fighter;
  const auto ready = [&c](SkillId id) { return c.cooldowns.Of(id) == 0; };
  const auto spend = [&f](int slot) {
    f.Level(slot) += 1;
    f.SkillPoints -= 1;
  };
  const auto points = [&f] { return f.SkillPoints > 0; };

  if (std::ranges::find(kSlot3RaisedFirst, f.Skill(3)) != kSlot3RaisedFirst.end() && f.Level(3) < 4 && points() &&
      ready(GodStrength) && ready(WalrusPunch)) {
    spend(3);
  }
  if (f.Skill(1) == ArcaneFalcon && f.Level(1) < 2 && points()) spend(1);
  if (f.Skill(2) == ChakraMagic && f.Level(2) < 2 && points()) spend(2);
  if (f.Level(1) < 4) {
    if (points() && ready(Ignite)) spend(1);
    if (f.Level(1) < 4 && points() && ready(LiquidFire)) spend(1);
  }
  if (f.Level(2) < 4 && points() && ready(GodStrength)) spend(2);
  if (f.Level(3) < 4) {
    if (!points()) return;
    if (ready(WalrusPunch) && ready(Enrage)) spend(3);
  }
  if (points() && f.Level(1) == 4 && f.Level(2) == 4 && f.Level(3) == 4) SpendPointOnAttributes(b, Side::Computer);
}

}  // namespace qf
