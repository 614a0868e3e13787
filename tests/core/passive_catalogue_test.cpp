/*
 * Checks the names and descriptions that GetPassiveDetails writes into the battle's lookup fields.
 * Selected entries are compared word for word, the whole range of ids is checked for missing or
 * badly ended texts, and an unknown id must leave the last result alone. That last rule shapes the
 * other tests: an old result could pass for a new one, so they start from a new battle or clear
 * the name first.
 */
#include "rules/passive_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_battle.h"

namespace qf {
namespace {

// Puts kLineBreak between lines and none after the last, so a trailing break in the catalogue
// makes the comparison fail.
std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += kLineBreak;
    text += line;
  }
  return text;
}

// The text is held line by line, so a row does not depend on which characters kLineBreak consists
// of.
struct PassiveCase {
  PassiveId id;
  std::string name;
  std::vector<std::string> lines;
};

TEST(PassiveCatalogue, NameAndTextLineByLine) {
  // clang-format off
  const PassiveCase cases[] = {
      {PassiveSkill::Overload, "超负荷",
       {"每次使用技能后获得充能，下次普通攻击附加300~400点伤害，该状态最多保留3回合。"}},
      {PassiveSkill::Reload, "再装填", {"每回合有15%的几率重置所有主动技能的冷却时间。"}},
      {PassiveSkill::Rebirth, "重生",
       {"虽然不能让你满血复活，但是当你血量濒临失败时，你有6次机会可以以最低一点血量争取翻盘。",
        "Tips:", "虚妄之诺的优先级比该被动高。"}},
      {PassiveSkill::MightyBlow, "巨力重击",
       {"每5回合获得一次充能，充能后的普通攻击将附加15倍力量值的伤害并击晕敌方一回合。", "Tips:",
        "(1)强化状态不会失效且可以被净化；", "(2)附加的伤害无视减免。"}},
      {PassiveSkill::TombGuardCloak, "陵卫斗篷",
       {"产生4层屏障保护自身，每层屏障提供20点防御力和5%的伤害减免，但是每次受到攻击会减少一层屏障。",
        "Tips:", "(1)屏障失效5回合后将完全恢复；", "(2)该增益无法被净化。"}},
      {PassiveSkill::ReactiveArmor, "活性护甲",
       {"每3回合强化自身护甲，每层护甲将为自身提供5点防御力和15点的回血效果。", "Tips:",
        "(1)最多只能叠加9层，不会失效；", "(2)该效果无法被净化。"}},
      {PassiveSkill::WisdomBlade, "智慧之刃",
       {"提升角色基础智力值5点，同时普通攻击附加3倍智力值的伤害。", "Tip:", "附加的伤害无视减免。"}},
      {PassiveSkill::DrunkenFist, "醉拳",
       {"每4回合可以获得一个醉拳状态，在该状态下敌人的攻击必将落空。", "Tips:",
        "(1)醉拳状态不会失效且可被净化；", "(2)如若敌方存在“精准”被动，则不会触发醉拳效果。"}},
  };
  // clang-format on
  for (const PassiveCase& c : cases) {
    // A new battle per row, so that an id the catalogue does not know cannot pass on the previous
    // row's lookup.
    test::TestBattle t;
    GetPassiveDetails(t.b, c.id);
    EXPECT_EQ(t.b.lookup.PassiveDetailName, c.name) << c.id;
    EXPECT_EQ(t.b.lookup.PassiveDetailText, Lines(c.lines)) << c.id;
  }
}

TEST(PassiveCatalogue, EveryIdHasANameAndATextWithoutATrailingBreak) {
  test::TestBattle t;
  // Known ids run from 0 to 39; raise this bound, and the unknown 40 in the next test, when a
  // passive is added.
  for (PassiveId id = 0; id < 40; ++id) {
    // An id without an entry would leave the previous name standing; emptied first, the name shows
    // the gap.
    t.b.lookup.PassiveDetailName.clear();
    GetPassiveDetails(t.b, id);
    const std::string& text = t.b.lookup.PassiveDetailText;
    EXPECT_FALSE(t.b.lookup.PassiveDetailName.empty()) << id;
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_FALSE(text.ends_with(kLineBreak)) << id;
  }
}

TEST(PassiveCatalogue, AnUnknownIdKeepsThePreviousLookup) {
  test::TestBattle t;
  GetPassiveDetails(t.b, PassiveSkill::Refraction);
  // 40 is the first number past the known ids, and kNoPassive marks an empty choice. Both must
  // leave name and text as the earlier lookup wrote them.
  for (const PassiveId unknown : {40, kNoPassive}) {
    GetPassiveDetails(t.b, unknown);
    EXPECT_EQ(t.b.lookup.PassiveDetailName, "折射") << unknown;
    EXPECT_EQ(t.b.lookup.PassiveDetailText, "降低受到的伤害10%，并将其反弹给敌方。") << unknown;
  }
}

}  // namespace
}  // namespace qf
