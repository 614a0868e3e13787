/*
 * Checks what GetSkillDetails leaves in b.lookup for a skill id: a title, and a description in
 * which 【】 surrounds the value that belongs to the player's level. Levels 1 to 4 each mark one
 * value per list, level 0 marks none, and other levels keep the previous description. Each case
 * builds a new OpenBattle, sets a level on the player's fighter, calls the lookup and reads the
 * two strings back. The redraw request is observed through Timer3 of the main window.
 */
#include "rules/skill_catalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/skill_choice.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// Each search resumes one byte after the last hit. The bracket counted here is several bytes long
// in UTF-8 and cannot overlap itself, so the result is the number of brackets.
int CountOf(std::string_view text, std::string_view part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The skill bar is clicked only while the battle window is open; its load's redraw
// request is already taken.
struct OpenBattle : test::TestBattle {
  // With the timer off at the start, a later Enabled() shows that the lookup itself asked for the
  // redraw.
  OpenBattle() { b.Main().Timer3.Disable(); }
};

// The text is the whole description, so a mark on a wrong value or one mark too many fails as
// well.
struct MarkCase {
  SkillId id;
  int level;  // the player's level of the skill's slot
  std::string text;
};

// The mark goes by position in the list, not by value: in 7/6/6/5 level 3 must mark the second 6,
// though level 2 has the same number. The Voodoo case has two lists and expects a mark in both.
TEST(SkillCatalogue, ThePlayersLevelMarksItsValueInEveryList) {
  using namespace ActiveSkill;
  // clang-format off
  const MarkCase cases[] = {
      {DomainSilence, 0, "沉默敌人3回合，被沉默者将无法施放技能，且受到的所有类型的伤害提升20%。【7/6/5/4回合冷却】"},
      {DomainSilence, 1, "沉默敌人3回合，被沉默者将无法施放技能，且受到的所有类型的伤害提升20%。【【7】/6/5/4回合冷却】"},
      {DomainSilence, 4, "沉默敌人3回合，被沉默者将无法施放技能，且受到的所有类型的伤害提升20%。【7/6/5/【4】回合冷却】"},
      {Hex, 2, "将敌人变成人畜无害的小动物，无法行动且受到的所有类型的伤害提升20%。持续2回合。【6/【6】/5/4回合冷却】"},
      {GhostShip, 1, "召唤幽灵船撞击敌人，造成(攻击力×4 + 200~300)点伤害并在2回合内降低自身所受伤害【20%】/30%/40%/50%。【4回合冷却】"},
      {GhostShip, 4, "召唤幽灵船撞击敌人，造成(攻击力×4 + 200~300)点伤害并在2回合内降低自身所受伤害20%/30%/40%/【50%】。【4回合冷却】"},
      {SunflameImpact, 3, "对敌人释放毁灭性的阳炎之光能量以灼烧敌人，造成(攻击力*2+智力值*20/30/【40】/50)的伤害，并永久降低敌人敏捷值1点。【5回合冷却】"},
      {Baptism, 2, "召唤圣光洗礼自身，恢复5%/【6%】/7%/8%生命上限的血量，并永久提高防御力3点。【3回合冷却】"},
      {VoodooRestoration, 4, "开启时每回合恢复6/12/18/【24】倍智力值的气血且减少受到的伤害10%(只有魔法值高于100减伤才有效)，同时消耗40/60/80/【100】点魔法值。"},
      {LastRally, 3, "开启回光返照后，受到的所有伤害将无效且自身恢复等值的血量，持续2回合。【7/6/【6】/5回合冷却】"},
      {SavageRoar, 3, "发出野性的咆哮恐吓敌人，使敌人只能使用普通攻击自残（自残伤害无视防御力减免），持续2回合。【6/5/【5】/4回合冷却】"},
      {DeathScythe, 4, "根据敌方损失的血量，对敌方造成0.15/0.20/0.25/【0.30】倍损失的血量的伤害，并击碎其盔甲，永久降低敌方防御力20点。【5回合冷却】"},
      {Laser, 1, "射出激光攻击敌人，造成【4.0】/4.5/5.0/5.5倍攻击力的伤害并使敌人致盲，使敌人所有攻击将有25%的几率落空，持续3回合。【5回合冷却】"},
      {WalrusPunch, 2, "自身拳头做好准备，下一次普攻必定2.5倍暴击（无视敌方所有被动）且击晕敌方1回合，敌方从眩晕恢复后其攻击力将降低80/【100】/120/140点，持续2回合。【7回合冷却】"},
  };
  // clang-format on
  for (const MarkCase& c : cases) {
    OpenBattle t;
    // The slot comes from the skill's id alone, so the case need not say which slot it uses.
    t.player().fighter.Level(SlotOfSkill(c.id)) = c.level;
    GetSkillDetails(t.b, c.id);
    EXPECT_EQ(t.b.lookup.SkillDetailText, c.text) << c.id << " at level " << c.level;
  }
}

TEST(SkillCatalogue, TheNormalAttackIsFixedWhateverTheLevels) {
  // Level 9 would keep back the description of a skill in a slot; the normal attack still sets
  // both texts.
  for (const int level : {0, 4, 9}) {
    OpenBattle t;
    t.player().fighter.Levels = {Int16(level), Int16(level), Int16(level)};
    GetSkillDetails(t.b, ActiveSkill::NormalAttack);
    EXPECT_EQ(t.b.lookup.SkillDetailTitle, "普通攻击(MP:0)");
    EXPECT_EQ(t.b.lookup.SkillDetailText, "拿起受伤……噢不对，是手上的武器狠狠地向对方砸去，不耗魔威力却也颇大。");
  }
}

TEST(SkillCatalogue, EverySkillHasOneListAndVoodooTwo) {
  for (SkillId id = 1; id < kSkillIds; ++id) {
    OpenBattle t;
    GetSkillDetails(t.b, id);
    // A copy is needed, because the next lookups rewrite the same field.
    const std::string unmarked(t.b.lookup.SkillDetailText);
    const int lists = id == ActiveSkill::VoodooRestoration ? 2 : 1;
    for (int level = 1; level <= 4; ++level) {
      t.player().fighter.Level(SlotOfSkill(id)) = level;
      GetSkillDetails(t.b, id);
      // Descriptions have brackets of their own, so the difference is what counts: 【7/6/5/4回合冷却】
      // holds one opening bracket unmarked and two once a level is marked.
      EXPECT_EQ(CountOf(t.b.lookup.SkillDetailText, "【"), CountOf(unmarked, "【") + lists)
          << id << " at level " << level;
    }
  }
}

TEST(SkillCatalogue, TheMarkFollowsTheSlotsLevel) {
  OpenBattle t;
  t.player().fighter.Skills = {ActiveSkill::Ignite, ActiveSkill::GodStrength, ActiveSkill::Enrage};
  // Slots count from 1, so Level(2) and Skill(2) belong to GodStrength, the second entry above.
  t.player().fighter.Level(2) = 1;
  GetSkillDetails(t.b, t.player().fighter.Skill(2));
  EXPECT_EQ(t.b.lookup.SkillDetailTitle, "神之力量(MP:300)");
  EXPECT_EQ(t.b.lookup.SkillDetailText, "天神附体，自身攻击力提升【50】/60/70/80点，持续3回合。【6回合冷却】");
  // The same battle is used again: the mark must move from 50 to 60 and leave nothing behind from
  // the first lookup.
  t.player().fighter.Level(2) = 2;
  t.computer().fighter.Level(2) = 4;  // the computer's levels never mark
  GetSkillDetails(t.b, t.player().fighter.Skill(2));
  EXPECT_EQ(t.b.lookup.SkillDetailText, "天神附体，自身攻击力提升50/【60】/70/80点，持续3回合。【6回合冷却】");
}

TEST(SkillCatalogue, TheLookupAsksForARedraw) {
  OpenBattle t;
  GetSkillDetails(t.b, ActiveSkill::InvincibleSlash);
  EXPECT_EQ(t.b.lookup.SkillDetailTitle, "无敌斩(MP:300)（物理伤害）");
  EXPECT_TRUE(t.b.Main().Timer3.Enabled());
}

TEST(SkillCatalogue, AnUnknownIdChangesNeitherTextButStillRedraws) {
  // These are the nearest ids outside the valid range, one past its end and one before its start.
  for (const SkillId unknown : {kSkillIds, -1}) {
    OpenBattle t;
    // Preset words tell an untouched field from one that was cleared.
    t.b.lookup.SkillDetailTitle = "title";
    t.b.lookup.SkillDetailText = "text";
    GetSkillDetails(t.b, unknown);
    EXPECT_EQ(t.b.lookup.SkillDetailTitle, "title") << unknown;
    EXPECT_EQ(t.b.lookup.SkillDetailText, "text") << unknown;
    EXPECT_TRUE(t.b.Main().Timer3.Enabled()) << unknown;
  }
}

TEST(SkillCatalogue, ALevelOutsideZeroToFourSetsOnlyTheTitle) {
  // Both values lie just outside the accepted levels. The title does not depend on the level, so
  // it still changes, while the description stays as it was before the call.
  for (const int level : {5, -1}) {
    OpenBattle t;
    t.b.lookup.SkillDetailText = "text";
    t.player().fighter.Level(1) = level;
    GetSkillDetails(t.b, ActiveSkill::DarkShield);
    EXPECT_EQ(t.b.lookup.SkillDetailTitle, "无光之盾(MP:250)") << level;
    EXPECT_EQ(t.b.lookup.SkillDetailText, "text") << level;
    EXPECT_TRUE(t.b.Main().Timer3.Enabled()) << level;
  }
}

}  // namespace
}  // namespace qf
