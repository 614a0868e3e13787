// 极寒之拥 (FrostEmbrace): the caster freezes itself, immune to normal attacks
// and healing every round.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void FrostEmbrace(Battle& b, Side caster) {
  // Each side's text and multicast extra: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "把自己丢进了冰箱从而结了一层厚厚的冰保护自己，免疫物理伤害且每回合回血，持续2回合。",
      "喝了几桶冰水，瞬间结了一层厚厚的冰，从而免疫物理伤害且每回合回血，持续2回合。"};
  static constexpr std::array<int, 2> kMulticastExtra = {2, 3};
  CastSound(b, caster, ActiveSkill::FrostEmbrace);
  b.Log({b.Name(caster), kLine[Index(caster)]});
  b[caster].status[FrozenTurns] += 3;
  Multicast(b, caster, caster, FrozenTurns, kMulticastExtra[Index(caster)]);
  StoreCooldown(b, caster, ActiveSkill::FrostEmbrace, StoredCooldown(5));
  SpendMana(b, caster, kFrostEmbrace.cost);
}

bool FrostEmbraceGate(const Battle& b) {
  return HealthAtMost(b, Side::Computer, 0.5) &&
         CommonGate(b, {.id = ActiveSkill::FrostEmbrace, .cost = kFrostEmbrace.cost});
}

}  // namespace

const SkillBlock kFrostEmbrace{.cost = 200, .handOverDelay = 2000, .Gate = FrostEmbraceGate, .Cast = FrostEmbrace};

}  // namespace qf::skills
