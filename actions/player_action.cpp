#include "actions/player_action.h"

#include "actions/after_action.h"
#include "actions/cast_frame.h"
#include "actions/lost_turns.h"
#include "actions/normal_attack.h"
#include "actions/skill_blocks.h"
#include "rules/asset_names.h"
#include "rules/battle.h"
#include "rules/cooldowns.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

// The way out through 激怒: slot 3 holds it, slot 3 is selected and the magic
// would pay for it. Whether its cooldown lets it out is asked apart.
bool EnrageEscapeOffered(const Battle& b) {
  // The id test guards the lookup behind it: Enrage has a row, so the pointer is not null here.
  const Fighter& p = b[Side::Player].fighter;
  return p.Skill(3) == ActiveSkill::Enrage && b.window.SelectedAction == 3 &&
         p.Magic >= FindSkillBlock(ActiveSkill::Enrage)->cost;
}

bool EnrageReady(const Battle& b) { return b[Side::Player].cooldowns.Of(ActiveSkill::Enrage) == 0; }

}  // namespace

void PerformSelectedAction(Battle& b) {
  if (b.turn.PlayerActed || b.turn.BattleOver) return;
  Combatant& p = b[Side::Player];
  const int slot = b.window.SelectedAction;
  const bool skillSlot = slot >= 1 && slot <= 3;
  // A silenced player hears the refusal on a shut slot and the click on 激怒's.
  if (skillSlot && SlotSilenced(b, slot)) {
    b.PlaySound(kSilenceSound);
  } else if (slot == kSlotNormalAttack || (skillSlot && p.status[SilenceTurns] > 0)) {
    b.PlaySound(kClickSound);
  }

  switch (const Control control = ControlOf(b, Side::Player)) {
    case Control::None: break;
    case Control::Frozen: LoseTurn(b, Side::Player, control); return;
    case Control::Stunned:
    case Control::Hexed:
      if (EnrageEscapeOffered(b)) {
        // Intended: the way out cleanses for free and leaves the turn unused.
        if (EnrageReady(b)) CleanseDebuffs(p.status);
        return;
      }
      LoseTurn(b, Side::Player, control);
      return;
    case Control::Feared:
      if (!EnrageEscapeOffered(b)) {
        HitSelf(b, Side::Player);
        return;
      }
      if (!EnrageReady(b)) return;
      CleanseDebuffs(p.status);
      break;
  }

  if (slot == kSlotNormalAttack) {
    DoPlayerAction(b, kNormalAttack);
    return;
  }
  if (!skillSlot || SlotSilenced(b, slot)) return;
  const SkillId id = p.fighter.Skill(slot);
  CheckPlayerSkillCooldown(b, id);
  if (b.lookup.SkillOnCooldown) return;
  if (p.fighter.Level(slot) == 0) return;
  DoPlayerAction(b, id);
}

bool SlotSilenced(const Battle& b, int slot) {
  const Combatant& p = b[Side::Player];
  return p.status[SilenceTurns] > 0 && !(slot == 3 && p.fighter.Skill(3) == ActiveSkill::Enrage);
}

void DoPlayerAction(Battle& b, SkillId id) {
  Combatant& p = b[Side::Player];
  b.hit.Damage = 0;
  b.hit.RefractionApplied = false;
  p.effects.IsNormalAttack = false;
  AttackCharges used;
  bool castFailed = false;
  if (id == kNormalAttack) {
    if (p.status[WalrusPunchReady] != 0) {
      ChargedPunch(b, Side::Player);
    } else {
      used = PlainAttack(b, Side::Player);
    }
  } else if (const SkillBlock* block = FindSkillBlock(id)) {
    // A cast the magic cannot pay for is skipped, yet the after-action steps still run and learn
    // of it through castFailed.
    castFailed = !MpCheck(b, Side::Player, block->cost);
    if (!castFailed) block->Cast(b, Side::Player);
  }
  PlayerAfterAction(b, id, used, castFailed);
}

}  // namespace qf
