// 自然之助 (NatureAid): the caster heals at every round start for a while.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

// Gives the caster rounds of healing and restores nothing at the cast itself. The computer casts
// it only once it is hurt.
void NatureAid(Battle& b, Side caster) {
  // Each side's text: [player, computer].
  static constexpr std::array<std::string_view, 2> kLine = {
      "对着森林精灵跳起了舞，精灵们呕吐不止，只好答应每回合为他回血，持续3回合。",
      "的美貌使得森林精灵们争相每回合为他回血，持续3回合。"};
  CastSound(b, caster, ActiveSkill::NatureAid);
  // Index picks the side's text, so the order of kLine must match it.
  b.Log({b.Name(caster), kLine[Index(caster)]});
  // A fixed 4 with no first-move bonus, while the line and the multicast say 3; a recast adds to
  // what is left.
  b[caster].status[NatureAidTurns] += 4;
  Multicast(b, caster, caster, NatureAidTurns, 3);
  StoreCooldown(b, caster, ActiveSkill::NatureAid, StoredCooldown(5));
  SpendMana(b, caster, kNatureAid.cost);
}

bool NatureAidGate(const Battle& b) {
  // Of 1000 health, 700 or less passes.
  return HealthAtMost(b, Side::Computer, 0.7) && CommonGate(b, {.id = ActiveSkill::NatureAid, .cost = kNatureAid.cost});
}

}  // namespace

const SkillBlock kNatureAid{.cost = 250, .handOverDelay = 3000, .Gate = NatureAidGate, .Cast = NatureAid};

}  // namespace qf::skills
