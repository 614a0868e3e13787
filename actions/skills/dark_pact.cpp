// 黑暗契约 (DarkPact): the caster sheds its debuffs and pays in blood; the target
// pays more.
#include <array>
#include <string_view>

#include "actions/cast_frame.h"
#include "actions/skills/skill_rows.h"
#include "actions/skills/skill_steps.h"
#include "rules/health.h"
#include "rules/skill_ids.h"

namespace qf::skills {

namespace {

void DarkPact(Battle& b, Side caster) {
  // Each side's texts: [player, computer].
  static constexpr std::array<std::string_view, 2> kOwnLoss = {"献祭自己的鲜血与黑暗恶魔达成了契约，自损",
                                                               "不惜牺牲自己的鲜血便与黑暗恶魔签订了一次性契约，自损"};
  static constexpr std::array<std::string_view, 2> kFoeLoss = {"因黑暗契约损失", "因黑暗契约而受到诅咒，损失"};
  const Side target = Foe(caster);
  CastSound(b, caster, ActiveSkill::DarkPact);
  CleanseDebuffs(b[caster].status);
  // Intended: each line shows the amount drawn, before DealDamage may change it.
  Int32 own = b.rng.Draw(350, 400);
  b.Log({b.Name(caster), kOwnLoss[Index(caster)], Decimal(own), "点气血并清除所有负面状态。"});
  DealDamage(b, caster, own);
  Int32 foe = b.rng.Draw(700, 800);
  b.Log({b.Name(target), kFoeLoss[Index(caster)], Decimal(foe), "点气血。"});
  DealDamage(b, target, foe);
  StoreCooldown(b, caster, ActiveSkill::DarkPact,
                StoredCooldown(AtLevel<int>(b, caster, ActiveSkill::DarkPact, {6, 5, 4, 3})));
  SpendMana(b, caster, kDarkPact.cost);
}

// The computer casts it while it carries one of five debuffs. Intended: the
// acted flag is not asked, so the pact can follow another cast or the charged
// punch in the same turn.
bool DarkPactGate(const Battle& b) {
  const FighterStatus& own = b[Side::Computer].status;
  const bool afflicted = own[ArmorCorrodeTurns] > 0 || own[BlindTurns] > 0 || own[PoisonTurns] > 0 ||
                         own[FrostCurseTurns] > 0 || own[IgniteTurns] > 0;
  return CommonGate(b, {.id = ActiveSkill::DarkPact, .cost = kDarkPact.cost, .testsActed = false}) && afflicted;
}

}  // namespace

const SkillBlock kDarkPact{.cost = 250, .handOverDelay = 4000, .Gate = DarkPactGate, .Cast = DarkPact};

}  // namespace qf::skills
