// 时光倒流 (TimeReversal): the caster's health as it was at the start of the
// previous round, plus Agility × 20; in the first two rounds, full health.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// What differs between the sides: when and how the cast is paid, and whether
// the line comes before the new health.
struct TimeReversalOrder {
  bool paysFirst;  // through SpendMana before any effect, else in place after the cooldown
  bool logsBeforeHealth;
  std::string_view line;
};

void TimeReversal(Battle& b, Side caster) {
  static constexpr std::array<TimeReversalOrder, 2> kOrders = {{
      {true, true, "钻入时空漩涡回到2回合以前，获得了当时的血量，清除部分负面状态并额外恢复"},
      {false, false, "找到了时光机，于是乘坐着它回到了2回合以前并获得了当时的血量，清除部分负面状态并额外恢复"},
  }};
  const TimeReversalOrder& order = kOrders[Index(caster)];
  Combatant& c = b[caster];
  Fighter& f = c.fighter;
  if (order.paysFirst) SpendMana(b, caster, kTimeReversal.cost);
  CastSound(b, caster, ActiveSkill::TimeReversal);
  CleanseDebuffs(c.status);
  StoreCooldown(b, caster, ActiveSkill::TimeReversal,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::TimeReversal, {7, 6, 5, 4})));
  if (!order.paysFirst) PayInPlace(b, caster, kTimeReversal.cost);
  const long long bonus = f.Agility * 20;
  const auto logLine = [&] { b.Log({b.Name(caster), order.line, Decimal(bonus), "点生命。"}); };
  if (order.logsBeforeHealth) logLine();
  // Intended: written directly, with no cap, heal block or heal factor; it may
  // lower the health, and the line shows the bonus even in the first rounds.
  const long long health =
      b.turn.RoundNumber <= 2 ? static_cast<long long>(f.HealthMax) : f.HealthAtPrevRoundStart + bonus;
  SetHealthDirectly(b, caster, health);
  if (!order.logsBeforeHealth) logLine();
}

bool TimeReversalGate(const Battle& b) {
  const Fighter& c = b[Side::Computer].fighter;
  return c.HealthAtPrevRoundStart - c.Health >= 1300 &&
         CommonGate(b, {.id = ActiveSkill::TimeReversal, .cost = kTimeReversal.cost, .minLevel = 2}) &&
         b.turn.RoundNumber >= 3;
}

}  // namespace

const SkillBlock kTimeReversal{.cost = 300, .handOverDelay = 2000, .Gate = TimeReversalGate, .Cast = TimeReversal};

}  // namespace qf::skills
