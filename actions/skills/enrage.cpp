// 激怒 (Enrage): cleanses the caster, halves the damage it takes and raises its
// normal attack. Held in slot 3 it is also the way out of control statuses
// (actions/player_action.cpp, actions/computer_turn.cpp).
#include <array>
#include <initializer_list>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void Enrage(Battle& b, Side caster) {
  static constexpr std::array<std::string_view, 2> kLines = {
      "看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高",
      "进入暴怒状态，清除负面状态且受到的伤害降低50%，普通攻击伤害提高",
  };
  CastSound(b, caster, ActiveSkill::Enrage);
  Combatant& c = b[caster];
  CleanseDebuffs(c.status);
  b.Log({b.Name(caster), kLines[Index(caster)],
         AtLevel<std::string_view>(b, caster, ActiveSkill::Enrage, {"1.5倍", "1.8倍", "2.1倍", "2.4倍"}),
         "，持续2回合。"});
  StoreCooldown(b, caster, ActiveSkill::Enrage, StoredCooldown(7));
  c.status[EnrageTurns] = 3;  // set, not added to
  SpendMana(b, caster, kEnrage.cost);
}

bool HoldsOneOf(SkillId id, std::initializer_list<SkillId> ids) {
  for (const SkillId each : ids) {
    if (id == each) return true;
  }
  return false;
}

// The player's skills that lay the debuffs the computer waits for.
// Intended: 静态风暴 is not among them, though its storm silences too.
bool PlayerLaysDebuffs(const Battle& b) {
  const Fighter& p = b[Side::Player].fighter;
  namespace id = ActiveSkill;
  return HoldsOneOf(p.Skill(1), {id::DomainSilence, id::Moonlight, id::DeepenDamage, id::Ignite}) ||
         HoldsOneOf(p.Skill(2), {id::Hex, id::SavageRoar}) ||
         HoldsOneOf(p.Skill(3), {id::PoisonNova, id::WalrusPunch, id::GodSlayingSlash});
}

bool CarriesWaitedForDebuff(const FighterStatus& s) {
  for (const StatusId id : {StunTurns, SilenceTurns, ArmorCorrodeTurns, IgniteTurns, HexTurns, FearTurns, PoisonTurns,
                            WalrusAttackDownTurns}) {
    if (s[id] > 0) return true;
  }
  return false;
}

// Against a player who lays none of the debuffs, at the first chance; otherwise
// only while one is on. Intended: neither enrage nor silence holds it back.
bool EnrageGate(const Battle& b) {
  const Combatant& c = b[Side::Computer];
  return c.fighter.Magic >= kEnrage.cost && c.cooldowns.Of(ActiveSkill::Enrage) == 0 && !b.turn.ComputerActed &&
         SlotLevel(b, Side::Computer, ActiveSkill::Enrage) >= 1 && c.status[FrozenTurns] == 0 &&
         (!PlayerLaysDebuffs(b) || CarriesWaitedForDebuff(c.status));
}

}  // namespace

const SkillBlock kEnrage{.cost = 300, .handOverDelay = 3000, .Gate = EnrageGate, .Cast = Enrage};

}  // namespace qf::skills
