// Slot 3: 海象神拳！, 无敌斩（物理伤害）, 激怒, 时光倒流, 静态风暴. None of them deals
// damage in its cast.
#include <initializer_list>

#include "actions/cast_frame.h"
#include "actions/nine_hit_combo.h"
#include "actions/skills/slot3_skills.h"
#include "rules/health.h"
#include "rules/skill_catalogue.h"

namespace qf {

namespace {

// 27 海象神拳！ (WalrusPunch): charges the caster's next normal attack, which
// becomes the charged punch.
constexpr long long kWalrusPunchCost = 300;

void WalrusPunch(Battle& b, Side caster) {
  static constexpr std::array<FoeLine, 2> kLines = {{
      {"的拳头已经充能完毕！", "要小心了！"},
      {"的拳头已经巨大化完成！", "吓得瘫坐在地。"},
  }};
  LogFoeLine(b, caster, kLines[Index(caster)]);
  StoreCooldown(b, caster, ActiveSkill::WalrusPunch, 8);
  b[caster].status[WalrusPunchReady] += 1;
  // Intended: the cast is silent on both sides; the computer has no cast sound
  // and the player's action plays none.
  if (caster == Side::Player) b.hit.PlayerActionSoundOn = false;
  SpendMana(b, caster, kWalrusPunchCost);
}

bool WalrusPunchGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::WalrusPunch, .cost = kWalrusPunchCost}) && PlayerGhostShipDown(b);
}

// 30 无敌斩（物理伤害） (InvincibleSlash): starts the caster's nine-hit combo, whose
// hits log themselves.
constexpr long long kInvincibleSlashCost = 300;

void InvincibleSlash(Battle& b, Side caster) {
  CastSound(b, caster, ActiveSkill::InvincibleSlash);
  StartCombo(b, caster);
  StoreCooldown(b, caster, ActiveSkill::InvincibleSlash, 8);
  SpendMana(b, caster, kInvincibleSlashCost);
}

// A guardian angel or the frost would make every hit 0.
bool InvincibleSlashGate(const Battle& b) {
  const FighterStatus& p = b[Side::Player].status;
  return CommonGate(b, {.id = ActiveSkill::InvincibleSlash, .cost = kInvincibleSlashCost, .minLevel = 3}) &&
         p[GuardianAngelTurns] == 0 && p[FrozenTurns] == 0 && PlayerGhostShipDown(b);
}

// 33 激怒 (Enrage): cleanses the caster, halves the damage it takes and raises
// its normal attack.
constexpr long long kEnrageCost = 300;

void Enrage(Battle& b, Side caster) {
  static constexpr std::array<std::string_view, 2> kLines = {
      "看到伤痕累累的身体，顿时大怒。清除负面状态且受到的伤害降低50%，普通攻击伤害提高",
      "进入暴怒状态，清除负面状态且受到的伤害降低50%，普通攻击伤害提高",
  };
  CastSound(b, caster, ActiveSkill::Enrage);
  Combatant& c = b[caster];
  CleanseDebuffs(c.status);
  b.Log({b.Name(caster), kLines[Index(caster)],
         AtSlot3Level<std::string_view>(b, caster, {"1.5倍", "1.8倍", "2.1倍", "2.4倍"}), "，持续2回合。"});
  StoreCooldown(b, caster, ActiveSkill::Enrage, 8);
  c.status[EnrageTurns] = 3;  // set, not added to
  SpendMana(b, caster, kEnrageCost);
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
  return c.fighter.Magic >= kEnrageCost && c.cooldowns.Of(ActiveSkill::Enrage) == 0 && !b.turn.ComputerActed &&
         c.fighter.Level(3) >= 1 && c.status[FrozenTurns] == 0 &&
         (!PlayerLaysDebuffs(b) || CarriesWaitedForDebuff(c.status));
}

// 36 时光倒流 (TimeReversal): the caster's health as it was at the start of the
// previous round, plus Agility × 20; in the first two rounds, full health.
constexpr long long kTimeReversalCost = 300;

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
  if (order.paysFirst) SpendMana(b, caster, kTimeReversalCost);
  CastSound(b, caster, ActiveSkill::TimeReversal);
  CleanseDebuffs(c.status);
  StoreCooldown(b, caster, ActiveSkill::TimeReversal, AtSlot3Level<long long>(b, caster, {8, 7, 6, 5}));
  if (!order.paysFirst) PayInPlace(b, caster, kTimeReversalCost);
  const long long bonus = f.Agility * 20;
  const auto logLine = [&] { b.Log({b.Name(caster), order.line, Decimal(bonus), "点生命。"}); };
  if (order.logsBeforeHealth) logLine();
  // Intended: written directly, with no cap, heal block or heal factor; it may
  // lower the health, and the line shows the bonus even in the first rounds.
  if (b.turn.RoundNumber <= 2) {
    f.Health = f.HealthMax;
  } else {
    f.Health = f.HealthAtPrevRoundStart + bonus;
  }
  if (!order.logsBeforeHealth) logLine();
}

bool TimeReversalGate(const Battle& b) {
  const Fighter& c = b[Side::Computer].fighter;
  return c.HealthAtPrevRoundStart - c.Health >= 1300 &&
         CommonGate(b, {.id = ActiveSkill::TimeReversal, .cost = kTimeReversalCost, .minLevel = 2}) &&
         b.turn.RoundNumber >= 3;
}

// 39 静态风暴 (StaticStorm): the storm hurts the target each round and deepens the
// damage it takes; the target is silenced as well.
constexpr long long kStaticStormCost = 350;

void StaticStorm(Battle& b, Side caster) {
  static constexpr std::array<FoeLine, 2> kLines = {{
      {"召唤出杜鲁德大草原的夏日风暴，", "被吓得无法释放技能，每回合受到伤害且伤害加深10%。"},
      {"默念咒语，一场风暴在", "周围形成，每回合造成伤害且伤害加深10%。"},
  }};
  static constexpr std::array<bool, 2> kPaysThroughSpendMana = {true, false};
  CastSound(b, caster, ActiveSkill::StaticStorm);
  LogFoeLine(b, caster, kLines[Index(caster)]);
  StoreCooldown(b, caster, ActiveSkill::StaticStorm, 9);
  FighterStatus& t = b[Foe(caster)].status;
  t[StaticStormTurns] = 4;  // set, not added to
  t[SilenceTurns] += 3 + OpponentFirstBonus(b, caster);
  if (kPaysThroughSpendMana[Index(caster)]) {
    SpendMana(b, caster, kStaticStormCost);
  } else {
    PayInPlace(b, caster, kStaticStormCost);
  }
}

bool StaticStormGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::StaticStorm, .cost = kStaticStormCost, .minLevel = 3});
}

}  // namespace

const SkillBlock kWalrusPunch{kWalrusPunchCost, WalrusPunchGate, WalrusPunch};
const SkillBlock kInvincibleSlash{kInvincibleSlashCost, InvincibleSlashGate, InvincibleSlash};
const SkillBlock kEnrage{kEnrageCost, EnrageGate, Enrage};
const SkillBlock kTimeReversal{kTimeReversalCost, TimeReversalGate, TimeReversal};
const SkillBlock kStaticStorm{kStaticStormCost, StaticStormGate, StaticStorm};

}  // namespace qf
