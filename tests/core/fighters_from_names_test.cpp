/*
 * Builds both fighters from their names and checks them against worked values. A test puts the
 * names into the port and queues six draws, three skills for each fighter, before it calls
 * CreateFighters. Attributes and passives follow from the characters of a name, and some passives
 * then act on the opponent's figures, so a result depends on the pair and not on one name alone.
 * Names that cannot be used are reported by NameCodes as a problem value and by ChoosePassives as
 * an exception.
 */
#include "rules/fighters_from_names.h"

#include <gtest/gtest.h>

#include "rules/names.h"
#include "rules/skill_choice.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

struct Stats {
  int health, magic, attack, defence, strength, agility, intelligence, passive1, passive2;
};

// The explicit int conversions avoid narrowing inside the braces, which C++ rejects for a wider or
// floating type.
Stats Of(const Fighter& f) {
  return {int(f.HealthMax), int(f.MagicMax),     int(f.Attack), int(f.Defence), int(f.Strength),
          int(f.Agility),   int(f.Intelligence), f.Passive1,    f.Passive2};
}

// Also holds new fighters to full health and magic; who names the fighter when a check fails.
void ExpectStats(const Fighter& f, const Stats& want, const std::string& who) {
  const Stats got = Of(f);
  EXPECT_EQ(f.Health, f.HealthMax) << who;
  EXPECT_EQ(f.Magic, f.MagicMax) << who;
  EXPECT_EQ(got.health, want.health) << who;
  EXPECT_EQ(got.magic, want.magic) << who;
  EXPECT_EQ(got.attack, want.attack) << who;
  EXPECT_EQ(got.defence, want.defence) << who;
  EXPECT_EQ(got.strength, want.strength) << who;
  EXPECT_EQ(got.agility, want.agility) << who;
  EXPECT_EQ(got.intelligence, want.intelligence) << who;
  EXPECT_EQ(got.passive1, want.passive1) << who;
  EXPECT_EQ(got.passive2, want.passive2) << who;
}

TEST(FightersFromNames, WorkedExamples) {
  const Stats zhangSan{23648, 2426, 195, 169, 18, 27, 22, 28, 14};
  const Stats liSi{27916, 2369, 208, 133, 31, 28, 32, 1, 33};
  const Stats preset1{46452, 8403, 2016, 477, 96, 97, 90, 3, 37};
  const Stats preset2{46452, 8403, 2016, 477, 96, 97, 90, 25, 17};
  // 为 gives passive "26": health 25104 raised to round(27614.4); attack from it.
  const Stats weiSan{27614, 2426, 211 - 8, 177 - 8, 22 - 8, 29 - 8, 30 - 8, 26, 14};
  struct Case {
    const char* player;
    const char* computer;
    Stats p, c;
  };
  const Case cases[] = {
      {"张三", "李四", zhangSan, liSi},
      {"李四", "张三", liSi, zhangSan},
      {"柳青禾", "石竹岚", preset1, preset2},
      {"为三", "李四", weiSan, liSi},
  };
  for (const Case& c : cases) {
    test::TestBattle t;
    t.port.playerName = c.player;
    t.port.computerName = c.computer;
    for (int i = 0; i < 6; ++i) t.rng.Push(0.0);
    CreateFighters(t.b);
    ExpectStats(t.player().fighter, c.p, c.player);
    ExpectStats(t.computer().fighter, c.c, c.computer);
    EXPECT_EQ(t.b.Name(Side::Player), c.player);
    EXPECT_EQ(t.b.Name(Side::Computer), c.computer);
  }
}

// The same name on both sides still gives 20 for the player and 17 for the computer before the 8
// is taken off, so the intelligence constant depends on the side.
TEST(FightersFromNames, BarScalesAndTheFourCharacterIntelligenceConstant) {
  test::TestBattle t;
  t.port.playerName = "欧阳小明";
  t.port.computerName = "欧阳小明";
  for (int i = 0; i < 6; ++i) t.rng.Push(0.0);
  CreateFighters(t.b);
  // Both have passive "1", so each is lowered by 8 by the other.
  EXPECT_EQ(t.player().fighter.Intelligence, 20 - 8);
  EXPECT_EQ(t.computer().fighter.Intelligence, 17 - 8);
  EXPECT_DOUBLE_EQ(t.player().fighter.HealthPerPixel, t.player().fighter.HealthMax / 427.0);
  EXPECT_DOUBLE_EQ(t.player().fighter.MagicPerPixel, t.player().fighter.MagicMax / 200.0);
}

// The values set beforehand show the difference: 2 becomes 6 and not 8, and 9 becomes 4 and not
// 13.
TEST(FightersFromNames, PassiveChargesAreSetNotAdded) {
  // 们 and 和 as the first of two characters give "24" and "27".
  test::TestBattle t;
  t.port.playerName = "们三";
  t.port.computerName = "和三";
  t.player().status[RebirthCharges] = 2;
  t.computer().status[BarrierLayers] = 9;
  t.computer().status[RebirthCharges] = 3;
  for (int i = 0; i < 6; ++i) t.rng.Push(0.0);
  CreateFighters(t.b);
  EXPECT_EQ(t.player().fighter.Passive1, 24);
  EXPECT_EQ(t.player().status[RebirthCharges], 6);
  EXPECT_EQ(t.computer().fighter.Passive1, 27);
  EXPECT_EQ(t.computer().status[BarrierLayers], 4);
  EXPECT_EQ(t.computer().status[RebirthCharges], 3);  // untouched without the passive
}

// The result equals that of 张三 in the worked examples, 28 and 14, so the three leading characters
// do not count here.
TEST(FightersFromNames, PassivesComeFromTheLastTwoCharacters) {
  // A five-character name uses its fourth and fifth characters: 张 and 三.
  test::TestBattle t;
  t.port.playerName = "欧阳小张三";
  t.port.computerName = "李四";
  for (int i = 0; i < 6; ++i) t.rng.Push(0.0);
  CreateFighters(t.b);
  EXPECT_EQ(t.player().fighter.Passive1, 28);
  EXPECT_EQ(t.player().fighter.Passive2, 14);
}

TEST(FightersFromNames, SkillsAreDrawnFromThePoolsInOrderAfterOneReseed) {
  test::TestBattle t;
  // Player: slot 1 draw 13, slot 2 draw 6, slot 3 draw 1; computer: 1, 7, 2.
  for (const auto& [r, slot] : {std::pair{13, 1}, {6, 2}, {1, 3}, {1, 1}, {7, 2}, {2, 3}}) {
    // All three slots draw from 1 to 13; the slot number stands in the list for the reader alone.
    t.rng.PushDraw(r, 1, 13);
    (void)slot;
  }
  CreateFighters(t.b);
  EXPECT_EQ(t.rng.Reseeds(), 2);  // the skill draw's, then the new battle window's
  EXPECT_EQ(t.player().fighter.Skills, (std::array<SkillId, 3>{37, 16, 15}));
  EXPECT_EQ(t.computer().fighter.Skills, (std::array<SkillId, 3>{1, 14, 13}));
  EXPECT_EQ(SlotOfSkill(38), 2);
  // Id 0 belongs to no slot, which is reported as 0.
  EXPECT_EQ(SlotOfSkill(0), 0);
}

TEST(FightersFromNames, NamesTheRulesCannotUseAreRefusedClearly) {
  struct Case {
    const char* name;
    NameProblem problem;
  };
  const Case cases[] = {
      {"张", NameProblem::Length},
      {"张三李四王五", NameProblem::Length},
      {"张a", NameProblem::NotDoubleByte},
      {"张😀", NameProblem::NotDoubleByte},
      {"\xFC\x40", NameProblem::NotDoubleByte},  // not UTF-8
      {"张麫", NameProblem::NoFourthDigit},      // 麫 is 0xFC40: CharacterCode 960
      {"麫张", NameProblem::NoFourthDigit},
  };
  for (const Case& c : cases) {
    const auto result = NameCodes(c.name);
    // Checked first because std::get throws when the variant holds another alternative.
    ASSERT_TRUE(std::holds_alternative<NameProblem>(result)) << c.name;
    EXPECT_EQ(std::get<NameProblem>(result), c.problem) << c.name;
  }
  test::TestBattle t;
  t.port.playerName = "张a";
  EXPECT_THROW(ChoosePassives(t.b, Side::Player), std::invalid_argument);
}

}  // namespace
}  // namespace qf
