#include "actions/skill_blocks.h"

#include <array>

#include "actions/skills/skill_rows.h"
#include "rules/skill_choice.h"
#include "rules/skill_ids.h"

namespace qf {

namespace {

using namespace skills;

struct IdRow {
  SkillId id;
  const SkillBlock& row;
};

// Each skill's row under its id, in pool order.
// clang-format off
constexpr IdRow kIdRows[] = {
    {ActiveSkill::Baptism, kBaptism},
    {ActiveSkill::LightningStrike, kLightningStrike},
    {ActiveSkill::Moonlight, kMoonlight},
    {ActiveSkill::DomainSilence, kDomainSilence},
    {ActiveSkill::DeepenDamage, kDeepenDamage},
    {ActiveSkill::ChemicalRage, kChemicalRage},
    {ActiveSkill::GhostShip, kGhostShip},
    {ActiveSkill::Ignite, kIgnite},
    {ActiveSkill::DarkShield, kDarkShield},
    {ActiveSkill::Assault, kAssault},
    {ActiveSkill::FortunesEnd, kFortunesEnd},
    {ActiveSkill::LiquidFire, kLiquidFire},
    {ActiveSkill::ArcaneFalcon, kArcaneFalcon},

    {ActiveSkill::Hex, kHex},
    {ActiveSkill::ManaVoid, kManaVoid},
    {ActiveSkill::Laser, kLaser},
    {ActiveSkill::FrostEmbrace, kFrostEmbrace},
    {ActiveSkill::FalsePromise, kFalsePromise},
    {ActiveSkill::NatureAid, kNatureAid},
    {ActiveSkill::GodStrength, kGodStrength},
    {ActiveSkill::SunflameImpact, kSunflameImpact},
    {ActiveSkill::DarkPact, kDarkPact},
    {ActiveSkill::SavageRoar, kSavageRoar},
    {ActiveSkill::ChakraMagic, kChakraMagic},
    {ActiveSkill::ArcaneSerpent, kArcaneSerpent},

    {ActiveSkill::DeathScythe, kDeathScythe},
    {ActiveSkill::GuardianAngel, kGuardianAngel},
    {ActiveSkill::PoisonNova, kPoisonNova},
    {ActiveSkill::GodSlayingSlash, kGodSlayingSlash},
    {ActiveSkill::LastRally, kLastRally},
    {ActiveSkill::UltrasonicShockwave, kUltrasonicShockwave},
    {ActiveSkill::IceCrystalBlast, kIceCrystalBlast},
    {ActiveSkill::FingerOfDeath, kFingerOfDeath},
    {ActiveSkill::WalrusPunch, kWalrusPunch},
    {ActiveSkill::InvincibleSlash, kInvincibleSlash},
    {ActiveSkill::Enrage, kEnrage},
    {ActiveSkill::TimeReversal, kTimeReversal},
    {ActiveSkill::StaticStorm, kStaticStorm},
};
// clang-format on

// Every skill of the pools, which hold every skill, has exactly one row but the
// switch 巫毒恢复术, and the normal attack has none. An id past the last stops
// the compile here.
constexpr bool EveryCastHasOneRow() {
  std::array<int, kSkillIds> rows{};
  for (const IdRow& e : kIdRows) rows.at(e.id) += 1;
  if (rows[kNormalAttack] != 0) return false;
  for (const auto& pool : kSkillPools) {
    for (const SkillId id : pool) {
      if (rows[id] != (id == ActiveSkill::VoodooRestoration ? 0 : 1)) return false;
    }
  }
  return true;
}
static_assert(EveryCastHasOneRow(), "every skill of the pools but the switch must have exactly one row");

// The rows indexed by skill id; nothing at the ids without a cast.
constexpr std::array<const SkillBlock*, kSkillIds> kSkillBlocks = [] {
  std::array<const SkillBlock*, kSkillIds> blocks{};
  for (const IdRow& e : kIdRows) blocks[e.id] = &e.row;
  return blocks;
}();

}  // namespace

const SkillBlock* FindSkillBlock(SkillId id) { return id >= 0 && id < kSkillIds ? kSkillBlocks[id] : nullptr; }

}  // namespace qf
