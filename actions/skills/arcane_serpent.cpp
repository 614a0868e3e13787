// 秘术异蛇 (ArcaneSerpent): a hit by Attack and a theft of 15 magic per point of
// the target's Agility.
#include <algorithm>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/damage.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void ArcaneSerpent(Battle& b, Side caster) {
  const Side target = Foe(caster);
  // Intended: the computer steals before its hit passes the pipeline, which
  // then sees the player's magic already lowered; the player steals after.
  const bool stealsFirst = caster == Side::Computer;
  CastSound(b, caster, ActiveSkill::ArcaneSerpent);
  SpendMana(b, caster, kArcaneSerpent.cost);
  // It guards against an Agility below 0 turning the theft into a gift.
  const long long stolen = std::max(0LL, b[target].fighter.Agility * 15);
  const auto steal = [&] {
    SpendMana(b, target, stolen);
    RestoreMana(b, caster, stolen);
  };
  if (stealsFirst) steal();
  b.hit.Damage =
      BaseDamage(b[caster].fighter.Attack * AtLevel<int>(b, caster, ActiveSkill::ArcaneSerpent, {3, 4, 5, 6}));
  AdjustDamage(b, caster);
  const auto& [label, c, t, d] = HitWords(b, caster);
  const Decimal s(stolen);
  if (caster == Side::Player) {
    b.Log({label, c, "放出一条秘术异蛇，对", t, "造成", d, "点伤害且偷取了", s, "点魔法值。"});
  } else {
    b.Log({label, c, "向", t, "的肩上放了一条蛇，", t, "花容失色，受到", d, "点伤害且被偷取了", s, "点魔法值。"});
  }
  StoreCooldown(b, caster, ActiveSkill::ArcaneSerpent, StoredCooldown(5));
  if (!stealsFirst) steal();
  DealSkillHit(b, caster);
}

bool ArcaneSerpentGate(const Battle& b) {
  return CommonGate(b, {.id = ActiveSkill::ArcaneSerpent, .cost = kArcaneSerpent.cost});
}

}  // namespace

const SkillBlock kArcaneSerpent{.cost = 200, .handOverDelay = 2000, .Gate = ArcaneSerpentGate, .Cast = ArcaneSerpent};

}  // namespace qf::skills
