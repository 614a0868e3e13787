// The numbers that a skill's texts show are those that its row and its cast
// use: the title's magic is the row's cost, and a cast stores one round more
// than the text's cooldown at every level, for either caster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "actions/skill_blocks.h"
#include "platform/core/virtual_clock.h"
#include "rules/battle.h"
#include "rules/skill_catalogue.h"
#include "rules/skill_choice.h"
#include "rules/skill_ids.h"
#include "tests/support/fake_port.h"
#include "tests/support/plain_fighters.h"
#include "tests/support/seeded_random.h"

namespace qf {
namespace {

struct Texts {
  std::string title, description;
};

// The catalogue's texts of the skill, at level 0: no value marked.
Texts TextsOf(SkillId id) {
  test::FakePort port;
  VirtualClock clock;
  test::SeededRandom rng(1);
  Battle b{port, rng, clock};
  GetSkillDetails(b, id);
  return {std::string(b.lookup.SkillDetailTitle), std::string(b.lookup.SkillDetailText)};
}

// The number after "(MP:" in a title.
long long TitleCost(std::string_view title) {
  const auto at = title.find("(MP:");
  return at == std::string_view::npos ? -1 : std::stoll(std::string(title.substr(at + 4)));
}

// The rounds of "【6回合冷却】" or, by level, of "【7/6/5/4回合冷却】".
std::vector<int> ShownCooldowns(std::string_view description) {
  const auto end = description.find("回合冷却】");
  if (end == std::string_view::npos) return {};
  auto start = end;
  while (start > 0 &&
         (std::isdigit(static_cast<unsigned char>(description[start - 1])) || description[start - 1] == '/')) {
    --start;
  }
  std::vector<int> rounds;
  for (std::size_t at = start; at < end;) {
    const auto slash = std::min(description.find('/', at), end);
    rounds.push_back(std::stoi(std::string(description.substr(at, slash - at))));
    at = slash + 1;
  }
  return rounds;
}

TEST(SkillNumbers, EveryTitleShowsTheCostOfItsRow) {
  for (SkillId id = 1; id < kSkillIds; ++id) {
    const SkillBlock* row = FindSkillBlock(id);
    if (row == nullptr) continue;  // the switch 巫毒恢复术: its title names no cost
    EXPECT_EQ(TitleCost(TextsOf(id).title), row->cost) << id;
  }
}

TEST(SkillNumbers, EveryCastStoresOneRoundMoreThanItsTextShows) {
  for (SkillId id = 1; id < kSkillIds; ++id) {
    const SkillBlock* row = FindSkillBlock(id);
    if (row == nullptr) continue;
    const std::vector<int> shown = ShownCooldowns(TextsOf(id).description);
    ASSERT_TRUE(shown.size() == 1 || shown.size() == 4) << id;
    for (int level = 1; level <= 4; ++level) {
      // Intended: 死神镰刀 stores 9 whatever its text shows.
      const int stored = id == ActiveSkill::DeathScythe ? 9 : shown[shown.size() == 1 ? 0 : level - 1] + 1;
      for (const Side caster : kSides) {
        test::FakePort port;
        VirtualClock clock;
        test::SeededRandom rng(1);
        Battle b{port, rng, clock};
        test::MakePlainFighters(b);
        const int slot = SlotOfSkill(id);
        b[caster].fighter.Skills[slot - 1] = id;
        b[caster].fighter.Level(slot) = level;
        row->Cast(b, caster);
        EXPECT_EQ(b[caster].cooldowns.Of(id), stored) << id << " at level " << level << ", side " << Index(caster);
      }
    }
  }
}

}  // namespace
}  // namespace qf
