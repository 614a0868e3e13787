/*
 * Checks the second-slot skills at three depths: a cast called directly on its skill block, the
 * gate that tells whether the computer may cast, and whole turns started through ComputerTurn,
 * PerformSelectedAction or mouse clicks. Each scenario builds a fresh DuelFixture, changes the
 * fighters and statuses, queues the random results and then compares damage, magic, statuses,
 * cooldowns, sounds and the exact battle log. Queued draws are consumed in order, so they must be
 * pushed in the sequence in which the code under test asks for them. The tables cover both sides
 * because texts, status lengths and the order of steps can differ between player and computer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "actions/computer_turn.h"
#include "actions/player_action.h"
#include "actions/skill_blocks.h"
#include "battle_window/form/clicks.h"
#include "rules/asset_names.h"
#include "rules/skill_ids.h"
#include "tests/support/duel_fixture.h"
#include "tests/support/skill_cast_case.h"

namespace qf {
namespace {

using test::CastCase;
using test::Draw;
using test::kNoCrit;
using test::Laid;
using test::RunCast;

// Fixes the upper bound at 2, since the player's casts that vary their wording here pick between
// two lines. The computer's casts have a single line and queue no such draw.
Draw Text(int k) { return test::Text(k, 2); }

constexpr Side P = Side::Player;
constexpr Side C = Side::Computer;

// One point of Agility is enough to turn the comparison between the two sides. In the tables it
// lengthens a computer's status by one round where the skill takes the bonus: 巫术 lays 3 instead of
// 2, while 极寒之拥 stays at 3.
void PlayerFaster(test::DuelFixture& t) { t.player().fighter.Agility = 1; }

// A row gives the level, caster, queued draws and setup, then the expected hit, the status laid,
// the cooldown, the caster's remaining magic and the log. Magic starts at 2000, so 1750 means a
// cost of 250. The log names the nominal length while the status counter may be higher: 巫术 says 2
// rounds but lays 3 with the bonus. 激光 multiplies Attack by 4 at level 1 and by 0.5 more per
// level, so 101 at level 2 gives 454.5, which rounds to the even 454, and 103 gives 463.5, which
// rounds to 464.
TEST(Slot2Skills, EightToFourteenForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      {"巫术, level 1: the frog with the bonus", Hex, 1, P, {Text(1)}, {},
       0, Laid{C, HexTurns, 3}, 7, 1750, "\n甲使用了黑魔法，将乙变成一只小青蛙，持续2回合。"},
      {"巫术, level 4, the player's second text", Hex, 4, P, {Text(2)}, {},
       0, Laid{C, HexTurns, 3}, 5, 1750,
       "\n甲拜师莱恩习得了巫术，将乙作为试验品并将其变成一只小青蛙，持续2回合。"},
      {"巫术 of the computer, level 3", Hex, 3, C, {}, {},
       0, Laid{P, HexTurns, 2}, 6, 1750, "\n乙使用了黑魔法，将甲变成一只小青蛙，持续2回合。"},
      {"巫术 of the computer on a faster player: the bonus", Hex, 2, C, {}, PlayerFaster,
       0, Laid{P, HexTurns, 3}, 7, 1750, "\n乙使用了黑魔法，将甲变成一只小青蛙，持续2回合。"},
      {"法力虚空, level 1: 1000 missing × 1.1", ManaVoid, 1, P, {kNoCrit, Text(1)},
       [](auto& t) { t.computer().fighter.Magic = 1000; },
       1100, {}, 6, 1650,
       "\n【普通伤害】甲觉得既然乙如此喜欢使用魔法，那就让他付出代价！甲轻吟咒语，瞬间对敌造成1100点伤害。"},
      {"法力虚空, level 3: 5 missing × 1.3 rounds to even", ManaVoid, 3, P, {kNoCrit, Text(2)},
       [](auto& t) { t.computer().fighter.Magic = 1995; },
       6, {}, 6, 1650,
       "\n【普通伤害】甲是如此痛恨敌人使用魔法，乙使用过的魔法，就是他要扣掉的生命值！甲轻吟咒语，瞬间对敌造成6点伤害。"},
      {"法力虚空 of the computer, level 4", ManaVoid, 4, C, {kNoCrit},
       [](auto& t) { t.player().fighter.Magic = 1000; },
       1400, {}, 6, 1650,
       "\n【普通伤害】乙觉得既然甲如此喜欢使用魔法，那就让他付出代价！乙轻吟咒语，瞬间对敌造成1400点伤害。"},
      {"法力虚空 against full magic", ManaVoid, 2, C, {kNoCrit}, {},
       0, {}, 6, 1650,
       "\n【普通伤害】乙觉得既然甲如此喜欢使用魔法，那就让他付出代价！乙轻吟咒语，瞬间对敌造成0点伤害。"},
      {"激光, level 2: Attack 101 × 4.5 rounds to 454", Laser, 2, P, {kNoCrit, Text(1)},
       [](auto& t) { t.player().fighter.Attack = 101; },
       454, Laid{C, BlindTurns, 4}, 6, 1750,
       "\n【普通伤害】甲对乙射出一道动感光波，造成454点伤害，并使其命中率降低25%，持续3回合。"},
      {"激光, level 2: Attack 103 × 4.5 rounds to 464", Laser, 2, P, {kNoCrit, Text(2)},
       [](auto& t) { t.player().fighter.Attack = 103; },
       464, Laid{C, BlindTurns, 4}, 6, 1750,
       "\n【普通伤害】甲对乙射出致盲激光，造成464点伤害，并使其命中率降低25%，持续3回合。"},
      {"激光 of the computer, level 4: its own text", Laser, 4, C, {kNoCrit}, {},
       550, Laid{P, BlindTurns, 3}, 6, 1750,
       "\n【普通伤害】乙化身奥特曼，在红灯闪动时终于射出具有毁灭性的光波，造成550点伤害，并使其命中率降低25%，持续3回合。"},
      {"激光 of the computer, level 1", Laser, 1, C, {kNoCrit}, {},
       400, Laid{P, BlindTurns, 3}, 6, 1750,
       "\n【普通伤害】乙化身奥特曼，在红灯闪动时终于射出具有毁灭性的光波，造成400点伤害，并使其命中率降低25%，持续3回合。"},
      {"极寒之拥: flat", FrostEmbrace, 1, P, {}, {},
       0, Laid{P, FrozenTurns, 3}, 6, 1800,
       "\n甲把自己丢进了冰箱从而结了一层厚厚的冰保护自己，免疫物理伤害且每回合回血，持续2回合。"},
      {"极寒之拥 of the computer on a faster player: still flat", FrostEmbrace, 4, C, {}, PlayerFaster,
       0, Laid{C, FrozenTurns, 3}, 6, 1800,
       "\n乙喝了几桶冰水，瞬间结了一层厚厚的冰，从而免疫物理伤害且每回合回血，持续2回合。"},
      {"虚妄之诺, level 1: its own status takes the bonus", FalsePromise, 1, P, {}, {},
       0, Laid{P, FalsePromiseTurns, 4}, 8, 1700,
       "\n甲念起了古老的咒语，任何伤害都不能置之死地，且恢复技能翻倍，持续3回合。"},
      {"虚妄之诺 of the computer, level 3", FalsePromise, 3, C, {}, {},
       0, Laid{C, FalsePromiseTurns, 3}, 6, 1700,
       "\n乙念起了古老的咒语，任何伤害都不能置之死地，且恢复技能翻倍，持续3回合。"},
      {"虚妄之诺 of the computer, level 4, a faster player", FalsePromise, 4, C, {}, PlayerFaster,
       0, Laid{C, FalsePromiseTurns, 4}, 5, 1700,
       "\n乙念起了古老的咒语，任何伤害都不能置之死地，且恢复技能翻倍，持续3回合。"},
      {"自然之助: flat", NatureAid, 2, P, {}, {},
       0, Laid{P, NatureAidTurns, 4}, 6, 1750,
       "\n甲对着森林精灵跳起了舞，精灵们呕吐不止，只好答应每回合为他回血，持续3回合。"},
      {"自然之助 of the computer", NatureAid, 1, C, {}, PlayerFaster,
       0, Laid{C, NatureAidTurns, 4}, 6, 1750, "\n乙的美貌使得森林精灵们争相每回合为他回血，持续3回合。"},
  };
  // clang-format on
  for (const CastCase& k : cases) RunCast(k);
}

// 神之力量 adds 40 plus 10 per level, hence 50, 60 and 80. 阳炎冲击 multiplies Intelligence by 10 plus 10
// per level, adds twice the Attack and then scales by Intelligence: at level 3 with 10 points, 10
// × 40 + 200 is 600, and 600 × 1.05 is 630. 黑暗契约 queues the caster's own loss first and the foe's
// second; its last column is the foe's loss, as the hit itself stays 0.
TEST(Slot2Skills, SixteenToThirtyFiveForEitherCaster) {
  using namespace ActiveSkill;
  // clang-format off
  const CastCase cases[] = {
      {"神之力量, level 1", GodStrength, 1, P, {Text(1)}, {},
       0, Laid{P, GodStrengthTurns, 4}, 7, 1700, "\n甲和神灵签订了契约，使其攻击力提高50点，持续3回合。"},
      {"神之力量, level 4, the player's second text", GodStrength, 4, P, {Text(2)}, {},
       0, Laid{P, GodStrengthTurns, 4}, 7, 1700, "\n甲化身斯温并开启了大招，使其攻击力提高80点，持续3回合。"},
      {"神之力量 of the computer, level 2", GodStrength, 2, C, {}, {},
       0, Laid{C, GodStrengthTurns, 4}, 7, 1700, "\n乙得到了神之力量，全身变得通红，攻击力提高60点，持续3回合。"},
      {"阳炎冲击, level 2: 20 × 30 + 2 × 100, then Intelligence's 1.1", SunflameImpact, 2, P, {kNoCrit, Text(1)},
       [](auto& t) { t.player().fighter.Intelligence = 20; },
       880, {}, 6, 1750,
       "\n【普通伤害】甲化身祈求者并按下EEER，瞬间一道阳炎之光向乙射去，造成880点伤害并永久降低其暴击率1点。"},
      {"阳炎冲击, level 4, the player's second text", SunflameImpact, 4, P, {kNoCrit, Text(2)}, {},
       200, {}, 6, 1750, "\n【普通伤害】甲拿着一个超级放大镜对着熟睡的乙照，造成200点巨额伤害并永久降低其暴击率1点。"},
      {"阳炎冲击 of the computer, level 3", SunflameImpact, 3, C, {kNoCrit},
       [](auto& t) { t.computer().fighter.Intelligence = 10; },
       630, {}, 6, 1750,
       "\n【普通伤害】乙使用了一招不知道从哪里学来的奇怪招式，一道阳炎之光击向甲，瞬间造成630点巨额伤害且永久降低其暴击率1点。"},
      {"黑暗契约, level 1: no pipeline, Damage stays 0", DarkPact, 1, P, {{375, 350, 400}, {750, 700, 800}}, {},
       0, {}, 7, 1750,
       "\n甲献祭自己的鲜血与黑暗恶魔达成了契约，自损375点气血并清除所有负面状态。\n乙因黑暗契约损失750点气血。", 750},
      {"黑暗契约 of the computer, level 4", DarkPact, 4, C, {{400, 350, 400}, {700, 700, 800}}, {},
       0, {}, 4, 1750,
       "\n乙不惜牺牲自己的鲜血便与黑暗恶魔签订了一次性契约，自损400点气血并清除所有负面状态。"
       "\n甲因黑暗契约而受到诅咒，损失700点气血。", 700},
      {"野蛮咆哮, level 1", SavageRoar, 1, P, {Text(1)}, {},
       0, Laid{C, FearTurns, 3}, 7, 1750, "\n甲开启河东狮吼模式，气势磅礴，吓得敌人自残自己，持续2回合。"},
      {"野蛮咆哮, level 3, the player's second text", SavageRoar, 3, P, {Text(2)}, {},
       0, Laid{C, FearTurns, 3}, 6, 1750, "\n甲掌握了迷心咒，诱使乙攻击自己，持续2回合。"},
      {"野蛮咆哮 of the computer, level 4", SavageRoar, 4, C, {}, {},
       0, Laid{P, FearTurns, 2}, 5, 1750, "\n乙化身为德鲁伊发出一声野蛮咆哮，将甲吓得丧失理智，开始自残，持续2回合。"},
      {"野蛮咆哮 of the computer, level 2, a faster player", SavageRoar, 2, C, {}, PlayerFaster,
       0, Laid{P, FearTurns, 3}, 6, 1750, "\n乙化身为德鲁伊发出一声野蛮咆哮，将甲吓得丧失理智，开始自残，持续2回合。"},
      {"秘术异蛇, level 1: steals 15 per Agility", ArcaneSerpent, 1, P, {kNoCrit},
       [](auto& t) {
         // Starting below the maximum keeps the stolen magic visible: 1000 less the cost of 200
         // plus 150 stolen is 950. From a full 2000 the cap would hide the gain.
         t.player().fighter.Magic = 1000;
         // 10 points at 15 magic each make the 150 named in the log.
         t.computer().fighter.Agility = 10;
       },
       300, {}, 6, 950, "\n【普通伤害】甲放出一条秘术异蛇，对乙造成300点伤害且偷取了150点魔法值。"},
      {"秘术异蛇 of the computer, level 4: its gain stops at MagicMax", ArcaneSerpent, 4, C, {kNoCrit},
       [](auto& t) { t.player().fighter.Agility = 20; },
       600, {}, 6, 2000,
       "\n【普通伤害】乙向甲的肩上放了一条蛇，甲花容失色，受到600点伤害且被偷取了300点魔法值。"},
  };
  // clang-format on
  for (const CastCase& k : cases) RunCast(k);
}

// The theft is limited by both ends. The victim is asked for 1500 but has only 1000 and ends at 0,
// not below. The caster would reach 2000 - 200 + 1000 = 2800 and is held at its maximum of 2000.
TEST(Slot2Skills, TheTheftTakesWhatTheVictimHas) {
  test::DuelFixture t;
  // Index 1 is the second slot, and the cast takes its level from there. Skills can stay unset
  // because the block is looked up by id and called directly, without going through the turn code.
  t.computer().fighter.Levels[1] = 1;
  t.player().fighter.Magic = 1000;
  t.player().fighter.Agility = 100;  // 1500
  t.NoCrit();
  FindSkillBlock(ActiveSkill::ArcaneSerpent)->Cast(t.b, C);
  EXPECT_EQ(t.player().fighter.Magic, 0);
  EXPECT_EQ(t.computer().fighter.Magic, 2000);
}

// The theft and the pipeline's voodoo step (×0.9 while the target keeps 100
// magic): the computer steals first, the player after its hit is adjusted.
TEST(Slot2Skills, TheSerpentsTheftAndThePipelineComeInEachSidesOrder) {
  struct Case {
    Side caster;
    long long damage;
  };
  // The computer empties the victim's magic before the reduction is considered, so the full 300
  // lands. The player's hit is adjusted while the victim still holds 150, which gives 300 × 0.9 =
  // 270, and the theft follows.
  for (const Case k : {Case{C, 300}, Case{P, 270}}) {
    test::DuelFixture t;
    Combatant& victim = t.b[Foe(k.caster)];
    t.b[k.caster].fighter.Levels[1] = 1;
    victim.status[VoodooActive] = 1;
    // It must be at least 100, or the reduction would not apply in the player's case either and
    // the two orders could not be told apart. It must also be no more than the theft of 150, so
    // that both cases end at 0.
    victim.fighter.Magic = 150;
    victim.fighter.Agility = 10;  // steals all 150
    t.NoCrit();
    FindSkillBlock(ActiveSkill::ArcaneSerpent)->Cast(t.b, k.caster);
    EXPECT_EQ(t.b.hit.Damage, k.damage) << int(k.caster);
    EXPECT_EQ(victim.fighter.Magic, 0) << int(k.caster);
  }
}

// Attributes below 0 (cuts by charged punches, 引燃 and 阳炎冲击) give neither a
// negative hit, which would heal the caster through a refracting target, nor a
// negative theft, which would be logged so.
TEST(Slot2Skills, AttributesBelowZeroHitAndStealNothing) {
  using namespace ActiveSkill;
  // The draws are listed per case because the skills consume different ones: 激光 and 阳炎冲击 need a
  // text draw after the crit draw, while 秘术异蛇 has one wording and needs only the crit draw.
  struct Case {
    SkillId id;
    std::function<void(test::DuelFixture&)> setup;
    std::vector<Draw> draws;
    std::string log;
  };
  // clang-format off
  const Case cases[] = {
      {Laser, [](auto& t) { t.player().fighter.Attack = -20; }, {kNoCrit, Text(2)},
       "\n【普通伤害】甲对乙射出致盲激光，造成0点伤害，并使其命中率降低25%，持续3回合。"},
      {SunflameImpact, [](auto& t) { t.player().fighter.Intelligence = -20; }, {kNoCrit, Text(2)},
       "\n【普通伤害】甲拿着一个超级放大镜对着熟睡的乙照，造成0点巨额伤害并永久降低其暴击率1点。"},
      {ArcaneSerpent,
       [](auto& t) {
         // Both attributes are negative because the two effects have separate sources: Attack
         // feeds the hit and the victim's Agility feeds the theft, and each has to stop at 0 by
         // itself.
         t.player().fighter.Attack = -20;
         t.computer().fighter.Agility = -5;
       },
       {kNoCrit}, "\n【普通伤害】甲放出一条秘术异蛇，对乙造成0点伤害且偷取了0点魔法值。"},
  };
  // clang-format on
  for (const Case& k : cases) {
    test::DuelFixture t;
    t.player().fighter.Levels[1] = 1;
    // Health starts below the 20000 it would otherwise have, so that a negative refraction share,
    // which would heal the caster, has room to show.
    t.player().fighter.Health = 15000;
    t.player().fighter.Magic = 1000;
    // Refraction returns part of a hit to its caster, so a hit below 0 would come back as healing.
    // With the hit held at 0 there is no refraction line in the log either, which the full
    // comparison confirms.
    t.computer().fighter.Passive1 = PassiveSkill::Refraction;
    k.setup(t);
    for (const Draw& d : k.draws) t.rng.PushDraw(d.result, d.a, d.b);
    FindSkillBlock(k.id)->Cast(t.b, P);
    EXPECT_EQ(t.b.hit.Damage, 0) << k.id;
    EXPECT_EQ(t.player().fighter.Health, 15000) << k.id;
    EXPECT_EQ(t.computer().fighter.Health, 20000) << k.id;
    EXPECT_EQ(t.computer().fighter.Magic, 2000) << k.id;
    EXPECT_EQ(t.Log(), k.log) << k.id;
  }
}

// Multicast: a draw of 25 or less adds the skill's extra and its line follows
// the cast's; 26 adds nothing. The player's 极寒之拥 doubles by 2, the computer's by 3.
TEST(Slot2Skills, MulticastExtras) {
  using namespace ActiveSkill;
  // clang-format off
  const test::MulticastCase cases[] = {
      {Hex, P, {Text(1)}, C, HexTurns, 3, 2},
      {Laser, P, {kNoCrit, Text(1)}, C, BlindTurns, 4, 3},
      {FrostEmbrace, P, {}, P, FrozenTurns, 3, 2},
      {FrostEmbrace, C, {}, C, FrozenTurns, 3, 3},
      {FalsePromise, P, {}, P, FalsePromiseTurns, 4, 3},
      {NatureAid, C, {}, C, NatureAidTurns, 4, 3},
      {GodStrength, P, {Text(1)}, P, GodStrengthTurns, 4, 3},
      {SavageRoar, C, {}, P, FearTurns, 2, 2},
  };
  for (const test::MulticastCase& k : cases) test::RunMulticast(k);
  // The skills without a timed status of their own draw nothing for it.
  struct Plain { SkillId id; std::vector<Draw> draws; };
  // Each list holds exactly what the cast itself consumes: the crit draw and the text for the
  // hits, the two blood amounts for 黑暗契约 and nothing at all for 查克拉魔法.
  const Plain plain[] = {
      {ManaVoid, {kNoCrit, Text(1)}},
      {SunflameImpact, {kNoCrit, Text(1)}},
      {DarkPact, {{350, 350, 400}, {700, 700, 800}}},
      {ChakraMagic, {}},
      {ArcaneSerpent, {kNoCrit}},
  };
  // clang-format on
  for (const auto& [id, draws] : plain) {
    test::DuelFixture t;
    // The passive is present, so only the skill's lack of a timed status of its own can keep the
    // multicast line out of the log.
    t.player().fighter.Passive2 = PassiveSkill::Multicast;
    t.player().fighter.Levels[1] = 2;
    for (const Draw& d : draws) t.rng.PushDraw(d.result, d.a, d.b);
    FindSkillBlock(id)->Cast(t.b, P);
    // A leftover entry would mean that the cast took fewer draws than the list says, so the list
    // is checked along with the log.
    EXPECT_EQ(t.rng.Left(), 0) << id;
    EXPECT_EQ(t.Log().find("多重施法"), std::string::npos) << id;
  }
}

// The deal step of the damaging skills: refraction on the target, then its counter-hit.
TEST(Slot2Skills, RefractionAndCounterHurtTheCaster) {
  {
    // Refraction splits the hit instead of copying it. Of 400, a tenth, 40, goes back to the
    // caster and the target loses the remaining 360, yet the skill's own line still shows the full
    // 400.
    test::DuelFixture t;  // the player's 激光 of 400 on a refracting computer
    t.player().fighter.Levels[1] = 1;
    t.computer().fighter.Passive1 = PassiveSkill::Refraction;
    t.NoCrit();
    // This is the text draw. It is queued after the crit draw because the cast settles its damage
    // before it chooses the wording.
    t.rng.PushDraw(1, 1, 2);
    FindSkillBlock(ActiveSkill::Laser)->Cast(t.b, P);
    EXPECT_EQ(t.computer().fighter.Health, 20000 - 360);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 40);
    EXPECT_EQ(t.Log(),
              "\n【普通伤害】甲对乙射出一道动感光波，造成400点伤害，并使其命中率降低25%，持续3回合。"
              "\n甲因折射的作用受到40点伤害。");
  }
  {
    // The player's magic is full, so nothing is missing and the hit is 0. Comparing the whole log
    // shows that the skill's line still appears, alone.
    test::DuelFixture t;  // 法力虚空 of 0 on a refracting player: no refraction line
    t.computer().fighter.Levels[1] = 1;
    t.player().fighter.Passive1 = PassiveSkill::Refraction;
    t.NoCrit();
    FindSkillBlock(ActiveSkill::ManaVoid)->Cast(t.b, C);
    EXPECT_EQ(t.Log(),
              "\n【普通伤害】乙觉得既然甲如此喜欢使用魔法，那就让他付出代价！乙轻吟咒语，瞬间对敌造成0点伤害。");
  }
  {
    test::DuelFixture t;  // the computer's 阳炎冲击 on a player that hits back
    t.computer().fighter.Levels[1] = 2;
    t.player().fighter.Passive2 = PassiveSkill::Counterattack;
    t.NoCrit();
    // 15 is the highest result in 1 to 100 that still triggers the counter-hit; the last block
    // uses 16 for the first that does not. Intelligence adds nothing here, so the hit is twice the
    // Attack of 100, and the same 200 is returned.
    t.rng.PushDraw(15, 1, 100);
    FindSkillBlock(ActiveSkill::SunflameImpact)->Cast(t.b, C);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 200);
    EXPECT_EQ(t.computer().fighter.Health, 20000 - 200);
    EXPECT_EQ(
        t.Log(),
        "\n【普通伤害】乙使用了一招不知道从哪里学来的奇怪招式，一道阳炎之光击向甲，瞬间造成200点巨额伤害且永久降低其暴击率1点。"
        "\n甲受到攻击后回手就是一巴掌，乙受到等额200点伤害。");
  }
  {
    // The victim has no Agility, so the theft is nothing and only the 300 of the hit changes a
    // health value. The caster keeps its full health because no counter-hit follows.
    test::DuelFixture t;  // a counter draw of 16 misses
    t.player().fighter.Levels[1] = 1;
    t.computer().fighter.Passive2 = PassiveSkill::Counterattack;
    t.NoCrit();
    t.rng.PushDraw(16, 1, 100);
    FindSkillBlock(ActiveSkill::ArcaneSerpent)->Cast(t.b, P);
    EXPECT_EQ(t.player().fighter.Health, 20000);
    EXPECT_EQ(t.computer().fighter.Health, 20000 - 300);
  }
}

// 阳炎冲击's cut comes before the pipeline and stays, even when the hit is dodged.
TEST(Slot2Skills, ADodgedSunflameStillTakesAgility) {
  test::DuelFixture t;
  t.player().fighter.Levels[1] = 1;
  t.computer().fighter.Agility = 5;
  t.computer().fighter.Passive1 = PassiveSkill::Blur;
  t.NoCrit();
  // The dodge is drawn after the crit and before the text. Swapping these entries would hand each
  // step a result meant for another range.
  t.rng.PushDraw(20, 1, 100);  // the dodge
  t.rng.PushDraw(1, 1, 2);
  FindSkillBlock(ActiveSkill::SunflameImpact)->Cast(t.b, P);
  EXPECT_EQ(t.computer().fighter.Agility, 4);
  EXPECT_EQ(t.computer().fighter.Health, 20000);
  EXPECT_EQ(t.Log(),
            "\n【伤害闪避】甲化身祈求者并按下EEER，瞬间一道阳炎之光向乙射去，造成0点伤害并永久降低其暴击率1点。");
  // The round number is set before the caption because changing the caption is what runs the round
  // start, which has to see the new number.
  t.b.turn.RoundNumber = 2;
  t.b.SetCaption(LabelId::Label14, "2");  // a round start gives nothing back
  EXPECT_EQ(t.computer().fighter.Agility, 4);
}

// A second 神之力量 while the first runs, the level raised in between: the
// bonus comes twice and the expiry gives back exactly both.
TEST(Slot2Skills, GodStrengthRecastIsGivenBackWhole) {
  // Casting directly bypasses the checks for cooldown and magic made elsewhere, which is what
  // allows a second cast while the first still runs.
  test::DuelFixture t;
  Combatant& p = t.player();
  p.fighter.Levels[1] = 1;
  t.rng.PushDraw(1, 1, 2);
  FindSkillBlock(ActiveSkill::GodStrength)->Cast(t.b, P);
  // Raising the level makes the two bonuses differ, 50 and 70. Giving back only the amount of the
  // current level would leave Attack at 150 instead of 100.
  p.fighter.Levels[1] = 3;
  t.rng.PushDraw(1, 1, 2);
  FindSkillBlock(ActiveSkill::GodStrength)->Cast(t.b, P);
  EXPECT_EQ(p.fighter.Attack, 100 + 50 + 70);
  // The rounds add up as well, 4 from each cast.
  EXPECT_EQ(p.status[GodStrengthTurns], 8);
  // The sum actually granted is kept apart from the level, so the expiry can subtract it whole:
  // 220 - 120 = 100. It must return to 0 then, or a later expiry would subtract it again.
  EXPECT_EQ(p.effects.Applied.GodStrengthAttack, 120);
  EXPECT_TRUE(p.effects.GodStrengthActive);
  p.status[GodStrengthTurns] = 1;  // at its last round: the next round start ends it
  t.b.turn.RoundNumber = 2;
  t.b.SetCaption(LabelId::Label14, "2");
  EXPECT_EQ(p.fighter.Attack, 100);
  EXPECT_EQ(p.effects.Applied.GodStrengthAttack, 0);
  EXPECT_FALSE(p.effects.GodStrengthActive);
}

// Every cleansed status is given 2 rounds first, so a 0 afterwards can come only from the cast and
// not from a status that was never set. The two drawn amounts differ from each other, so a swap
// would show in the health values and in the log.
TEST(Slot2Skills, DarkPactCleansesAndItsLinesShowTheDrawnAmounts) {
  test::DuelFixture t;
  Combatant& p = t.player();
  p.fighter.Levels[1] = 1;
  p.fighter.Health = 10000;
  for (const StatusId s : kCleansedStatuses) p.status[s] = 2;
  // With this status the caster gains the drawn 360, from 10000 to 10360, while the log still
  // calls it a loss of 360. Health starts at half so that the gain has room.
  p.status[LastRallyTurns] = 1;  // the self-damage heals instead
  t.rng.PushDraw(360, 350, 400);
  t.rng.PushDraw(800, 700, 800);
  FindSkillBlock(ActiveSkill::DarkPact)->Cast(t.b, P);
  for (const StatusId s : kCleansedStatuses) EXPECT_EQ(p.status[s], 0) << int(s);
  EXPECT_EQ(p.fighter.Health, 10360);
  EXPECT_EQ(t.computer().fighter.Health, 19200);
  EXPECT_EQ(t.b.hit.Damage, 0);
  EXPECT_EQ(t.Log(),
            "\n甲献祭自己的鲜血与黑暗恶魔达成了契约，自损360点气血并清除所有负面状态。\n乙因黑暗契约损失800点气血。");
}

// 查克拉魔法: the cost of 50 is folded into the gain, the line shows the gain
// before it, its own cooldown is always 6 and the chakra is set to 4.
TEST(Slot2Skills, ChakraMagic) {
  // The gain is 5 × Intelligence × level, so 20 points give 100 at level 1 and 400 at level 4.
  // Gain and cost are applied as one change before the maximum is enforced: at 2000 magic, 400 -
  // 50 still ends at 2000, whereas paying after the cap would leave 1950. With 5 points the gain
  // is 25 and magic falls by 25 to 975.
  struct Case {
    const char* name;
    Side caster;
    int level, intelligence, magic, chakraBefore;
    int magicAfter;
    std::string log;
  };
  const Case cases[] = {
      {"level 1, Intelligence 20: 100 less 50", P, 1, 20, 1000, 0, 1050,
       "\n甲的查克拉魔法为自己恢复了100点魔法值并使得下个技能冷却时间减少2回合。"},
      {"at full magic nothing changes", P, 4, 20, 2000, 0, 2000,
       "\n甲的查克拉魔法为自己恢复了400点魔法值并使得下个技能冷却时间减少2回合。"},
      {"a gain below the cost lowers magic by the rest", P, 1, 5, 1000, 0, 975,
       "\n甲的查克拉魔法为自己恢复了25点魔法值并使得下个技能冷却时间减少2回合。"},
      // Guards against a negative gain: the cost stays 50.
      {"Intelligence below 0 gains nothing and pays 50", P, 2, -3, 1000, 0, 950,
       "\n甲的查克拉魔法为自己恢复了0点魔法值并使得下个技能冷却时间减少2回合。"},
      {"a running chakra is renewed", C, 2, 10, 1000, 2, 1050,
       "\n乙的查克拉魔法为自己恢复了100点魔法值并使得下个技能冷却时间减少2回合。"},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& c = t.b[k.caster];
    c.fighter.Levels[1] = k.level;
    c.fighter.Intelligence = k.intelligence;
    c.fighter.Magic = k.magic;
    // The row starting at 2 shows that a new cast sets the counter to 4 and does not add to it,
    // unlike 神之力量, whose rounds add up.
    c.status[ChakraTurns] = k.chakraBefore;
    FindSkillBlock(ActiveSkill::ChakraMagic)->Cast(t.b, k.caster);
    EXPECT_EQ(c.fighter.Magic, k.magicAfter) << k.name;
    EXPECT_EQ(c.cooldowns.Of(ActiveSkill::ChakraMagic), 6) << k.name;
    EXPECT_EQ(c.status[ChakraTurns], 4) << k.name;
    EXPECT_EQ(t.Log(), k.log) << k.name;
  }
  // The chakra shortens just one cooldown: 极寒之拥 gets 4 instead of its usual 6 and clears the
  // counter, so 自然之助 after it gets its full 6.
  test::DuelFixture t;  // the next cast uses the chakra, the one after does not
  Combatant& p = t.player();
  p.fighter.Levels[1] = 1;
  FindSkillBlock(ActiveSkill::ChakraMagic)->Cast(t.b, P);
  FindSkillBlock(ActiveSkill::FrostEmbrace)->Cast(t.b, P);
  EXPECT_EQ(p.cooldowns.Of(ActiveSkill::FrostEmbrace), 4);
  EXPECT_EQ(p.status[ChakraTurns], 0);
  FindSkillBlock(ActiveSkill::NatureAid)->Cast(t.b, P);
  EXPECT_EQ(p.cooldowns.Of(ActiveSkill::NatureAid), 6);
}

// The common terms of the computer's slot-2 gates, each at its edge: the cost
// (and 巫术's reserve, which binds with MagicMax 2000), the cooldown, silence,
// the slot's level, and enrage and having acted where the gate asks for them.
TEST(Slot2Gates, TheCommonTermsAtTheirEdges) {
  using namespace ActiveSkill;
  // The least magic equals the skill's cost, except for 巫术, whose reserve of 2000 × 0.4 = 800 is
  // stricter than its cost of 250. A minimum level of 2 means that the computer holds the skill
  // back at level 1 even though it has been learned.
  struct Case {
    SkillId id;
    long long least;  // the least magic with MagicMax 2000
    int minLevel;
    bool testsEnrage, testsActed;
    std::function<void(test::DuelFixture&)> own;  // the gate's own terms made to hold
  };
  // Returns a setup that keeps its own copy of the health value, since the returned lambda runs
  // long after this call has ended.
  const auto hurt = [](int health) { return [health](test::DuelFixture& t) { t.computer().fighter.Health = health; }; };
  const Case cases[] = {
      {Hex, 800, 1, true, true, {}},
      {ManaVoid, 350, 1, true, true, [](auto& t) { t.player().fighter.Magic = 800; }},
      {Laser, 250, 1, true, true, {}},
      {FrostEmbrace, 200, 1, true, true, hurt(10000)},
      {NatureAid, 250, 1, true, true, hurt(14000)},
      {GodStrength, 300, 1, true, true, {}},
      {SunflameImpact, 250, 2, false, true, {}},
      {DarkPact, 250, 1, true, false, [](auto& t) { t.computer().status[BlindTurns] = 1; }},
      {SavageRoar, 250, 1, true, true, {}},
      {ChakraMagic, 50, 2, true, true, {}},
      {ArcaneSerpent, 200, 1, true, true, {}},
  };
  // None is the control in which the gate must hold. Each other value spoils exactly one term, so
  // a refusal can be traced to that term.
  enum Break { None, Magic, Level, Cooling, Silenced, Enraged, Acted };
  for (const Case& k : cases) {
    for (const Break br : {None, Magic, Level, Cooling, Silenced, Enraged, Acted}) {
      test::DuelFixture t;
      Combatant& c = t.computer();
      c.fighter.Skills[1] = k.id;
      // One point below the least is the nearest failing value, and the same step of one is used
      // for the level on the next line.
      c.fighter.Magic = k.least - (br == Magic ? 1 : 0);
      c.fighter.Levels[1] = k.minLevel - (br == Level ? 1 : 0);
      // A row without terms of its own carries an empty function, and calling an empty
      // std::function throws, hence the test before the call.
      if (k.own) k.own(t);
      if (br == Cooling) c.cooldowns.Set(k.id, 1);
      if (br == Silenced) c.status[SilenceTurns] = 1;
      if (br == Enraged) c.status[EnrageTurns] = 1;
      t.b.turn.ComputerActed = br == Acted;
      // The gate must hold when nothing is spoiled, and also when the spoiled term is one this
      // skill does not ask for: enrage for 阳炎冲击 and having acted for 黑暗契约, which may therefore
      // follow another action in the same turn.
      const bool holds = br == None || (br == Enraged && !k.testsEnrage) || (br == Acted && !k.testsActed);
      EXPECT_EQ(FindSkillBlock(k.id)->Gate(t.b), holds) << k.id << " " << br;
    }
  }
}

// Each gate's own terms at their edges; everything else holds.
TEST(Slot2Gates, TheirOwnTerms) {
  using namespace ActiveSkill;
  // The setup receives the computer first and the player second, because some terms look at the
  // caster's state and others at the opponent's.
  struct Case {
    const char* name;
    SkillId id;
    std::function<void(Combatant& own, Combatant& player)> setup;
    bool holds;
  };
  const Case cases[] = {
      {"巫术 with the magic of the reserve", Hex, [](auto& c, auto&) { c.fighter.Magic = 800; }, true},
      {"巫术 below Int(MagicMax × 0.4), with 250 and more", Hex, [](auto& c, auto&) { c.fighter.Magic = 799; }, false},
      {"巫术 on a frozen player", Hex, [](auto&, auto& p) { p.status[FrozenTurns] = 1; }, false},
      {"巫术 on a stunned player", Hex, [](auto&, auto& p) { p.status[StunTurns] = 1; }, false},
      {"法力虚空, the player missing 60 %", ManaVoid, [](auto&, auto& p) { p.fighter.Magic = 800; }, true},
      {"法力虚空, the player missing less", ManaVoid, [](auto&, auto& p) { p.fighter.Magic = 801; }, false},
      {"法力虚空, Int(MagicMax × 0.6) floored", ManaVoid,
       [](auto&, auto& p) {
         // The product is cut down to 600, and 1001 - 401 is exactly 600 missing, so the gate
         // holds. Comparing with the uncut 600.6 would refuse it.
         p.fighter.MagicMax = 1001;  // 600.6 → 600
         p.fighter.Magic = 401;
       },
       true},
      {"极寒之拥 at exactly half", FrostEmbrace, [](auto& c, auto&) { c.fighter.Health = 10000; }, true},
      {"极寒之拥 above half", FrostEmbrace, [](auto& c, auto&) { c.fighter.Health = 10001; }, false},
      {"自然之助 at 70 %", NatureAid, [](auto& c, auto&) { c.fighter.Health = 14000; }, true},
      {"自然之助 above 70 %", NatureAid, [](auto& c, auto&) { c.fighter.Health = 14001; }, false},
      {"黑暗契约 without any of the five", DarkPact, [](auto& c, auto&) { c.status[StunTurns] = 1; }, false},
      {"黑暗契约 with armour corrode", DarkPact, [](auto& c, auto&) { c.status[ArmorCorrodeTurns] = 1; }, true},
      {"黑暗契约 with poison", DarkPact, [](auto& c, auto&) { c.status[PoisonTurns] = 1; }, true},
      {"黑暗契约 with the frost curse alone", DarkPact, [](auto& c, auto&) { c.status[FrostCurseTurns] = 1; }, true},
      {"黑暗契约 with ignite", DarkPact, [](auto& c, auto&) { c.status[IgniteTurns] = 1; }, true},
      {"黑暗契约 with blindness", DarkPact, [](auto& c, auto&) { c.status[BlindTurns] = 1; }, true},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& c = t.computer();
    c.fighter.Skills[1] = k.id;
    // Level 1 is the lowest that these skills' gates accept. Each setup then moves only the values
    // that its row is about.
    c.fighter.Levels[1] = 1;
    k.setup(c, t.player());
    EXPECT_EQ(FindSkillBlock(k.id)->Gate(t.b), k.holds) << k.name;
  }
}

// 虚妄之诺: with 洗礼 in slot 1, at 60 % health with 600 magic and not enraged;
// otherwise at 10 % health with 300 magic, enraged or not.
TEST(Slot2Gates, FalsePromiseHasTwoForms) {
  // The limits follow from 20000 health: 12000 is 60 % and 2000 is 10 %. The row with 洗礼 at 2000
  // health, enraged and with 300 magic fails the first form on magic and on enrage, and so shows
  // that the second form stays open with 洗礼 in slot 1.
  struct Case {
    const char* name;
    SkillId slot1;
    int health, magic, enrage;
    bool holds;
  };
  const Case cases[] = {
      {"洗礼, 60 %, 600", ActiveSkill::Baptism, 12000, 600, 0, true},
      {"洗礼, above 60 %", ActiveSkill::Baptism, 12001, 600, 0, false},
      {"洗礼, 599 magic", ActiveSkill::Baptism, 12000, 599, 0, false},
      {"洗礼, enraged", ActiveSkill::Baptism, 12000, 600, 1, false},
      {"洗礼, 10 %, enraged, 300: the second form", ActiveSkill::Baptism, 2000, 300, 1, true},
      {"no 洗礼, 60 %", ActiveSkill::Moonlight, 12000, 600, 0, false},
      {"no 洗礼, 10 %, 300", ActiveSkill::Moonlight, 2000, 300, 0, true},
      {"no 洗礼, 10 %, enraged", ActiveSkill::Moonlight, 2000, 300, 1, true},
      {"no 洗礼, 10 %, 299", ActiveSkill::Moonlight, 2000, 299, 0, false},
      {"no 洗礼, above 10 %", ActiveSkill::Moonlight, 2001, 300, 0, false},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& c = t.computer();
    c.fighter.Skills = {k.slot1, ActiveSkill::FalsePromise, 0};
    c.fighter.Levels = {1, 1, 0};
    c.fighter.Health = k.health;
    c.fighter.Magic = k.magic;
    c.status[EnrageTurns] = k.enrage;
    EXPECT_EQ(FindSkillBlock(ActiveSkill::FalsePromise)->Gate(t.b), k.holds) << k.name;
    // A gate that is already closed cannot show the effect of a further broken term, so only the
    // holding rows go on.
    if (!k.holds) continue;
    // And every shared term of both forms breaks it.
    using Break = void (*)(Battle&);
    // Enrage is left out because only the first form asks about it; the rows above cover it. The
    // lambdas capture nothing, so they convert to plain function pointers.
    const Break breaks[] = {
        [](Battle& b) { b[Side::Computer].status[SilenceTurns] = 1; },
        [](Battle& b) { b.turn.ComputerActed = true; },
        [](Battle& b) { b[Side::Computer].cooldowns.Set(ActiveSkill::FalsePromise, 1); },
        [](Battle& b) { b[Side::Computer].fighter.Levels[1] = 0; },
    };
    for (const Break br : breaks) {
      // Each break gets its own duel with the holding fighter and statuses copied in, so that an
      // earlier break cannot be what closes the gate.
      test::DuelFixture u;
      u.computer().fighter = c.fighter;
      u.computer().status = c.status;
      br(u.b);
      EXPECT_FALSE(FindSkillBlock(ActiveSkill::FalsePromise)->Gate(u.b)) << k.name;
    }
  }
}

// Through the turns: the computer's cast sounds first and hands back after
// 2500 ms; the player's sounds after the action and waits by the id.
TEST(Slot2Skills, CastInTheirTurns) {
  {
    test::DuelFixture t;
    t.computer().fighter.Skills = {0, ActiveSkill::GodStrength, 0};
    t.computer().fighter.Levels = {0, 1, 0};
    ComputerTurn(t.b);
    EXPECT_EQ(t.Log(), "\n乙得到了神之力量，全身变得通红，攻击力提高50点，持续3回合。");
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"16.wav"}));
    EXPECT_TRUE(t.b.turn.ComputerActed);
    EXPECT_EQ(t.b.Main().Timer6.Interval(), 2500);
  }
  {
    // 黑暗契约 does not ask whether the computer has acted, so it can follow the punch. Ignite opens
    // its gate and is cleansed by it. Magic ends at 2000 - 250 = 1750, so the charged punch takes
    // none.
    test::DuelFixture t;  // a charged punch, then 黑暗契约 in the same turn
    Combatant& c = t.computer();
    c.fighter.Skills = {0, ActiveSkill::DarkPact, ActiveSkill::WalrusPunch};
    c.fighter.Levels = {0, 1, 1};
    c.status[WalrusPunchReady] = 1;
    c.status[IgniteTurns] = 2;
    // The punch comes first, so its value has to stand before the two blood amounts.
    t.rng.Push(0.0);  // the punch's base
    t.rng.PushDraw(350, 350, 400);
    t.rng.PushDraw(700, 700, 800);
    ComputerTurn(t.b);
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"27.wav", "26.wav"}));
    EXPECT_EQ(c.status[IgniteTurns], 0);
    EXPECT_EQ(c.fighter.Magic, 1750);
    EXPECT_NE(t.Log().find("\n甲因黑暗契约而受到诅咒，损失700点气血。"), std::string::npos);
    EXPECT_EQ(t.b.Main().Timer6.Interval(), 2500);
    EXPECT_EQ(t.rng.Left(), 0);
  }
  {
    test::DuelFixture t;  // a slot-1 cast, then 黑暗契约 in the same turn, paying both
    Combatant& c = t.computer();
    c.fighter.Skills = {ActiveSkill::ChemicalRage, ActiveSkill::DarkPact, 0};
    c.fighter.Levels = {1, 1, 0};
    // The frost curse alone is enough to open the gate of 黑暗契约.
    c.status[FrostCurseTurns] = 2;  // not cleansed, so it stays
    t.rng.PushDraw(350, 350, 400);
    t.rng.PushDraw(700, 700, 800);
    ComputerTurn(t.b);
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"6.wav", "26.wav"}));
    EXPECT_EQ(c.fighter.Magic, 2000 - 300 - 250);
    EXPECT_EQ(c.status[FrostCurseTurns], 2);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 700);
  }
  {
    // 巫毒恢复术 is a switch, so holding it at level 4 does not use up the turn. The short interval of
    // 300 also tells the normal attack from a cast, which waits 2500.
    test::DuelFixture t;  // 巫毒恢复术 in slot 2 is no cast: the normal attack follows
    t.computer().fighter.Skills = {0, ActiveSkill::VoodooRestoration, 0};
    t.computer().fighter.Levels = {0, 4, 0};
    // The four entries up to the last push are consumed by the normal attack in this order, with
    // the crit draw third.
    t.rng.PushDraw(1, 1, 3);
    t.rng.Push(0.0);
    t.NoCrit();
    t.rng.PushDraw(1, 1, 4);
    ComputerTurn(t.b);
    EXPECT_EQ(t.player().fighter.Health, 20000 - 320);
    EXPECT_EQ(t.b.Main().Timer6.Interval(), 300);
  }
  {
    test::DuelFixture t;
    t.player().fighter.Skills = {0, ActiveSkill::GodStrength, 0};
    t.player().fighter.Levels = {0, 1, 0};
    t.rng.PushDraw(2, 1, 2);
    // The value 2 selects the second slot, the same number that a click on that slot leaves in
    // SelectedAction.
    t.b.window.SelectedAction = 2;
    PerformSelectedAction(t.b);
    EXPECT_EQ(t.Log(), "\n甲化身斯温并开启了大招，使其攻击力提高50点，持续3回合。");
    EXPECT_EQ(t.port.sounds, (std::vector<std::string>{"16.wav"}));
    EXPECT_EQ(t.b.Main().Timer2.Interval(), 3000);
  }
  {
    test::DuelFixture t;  // too little magic: the frame's failure line only
    t.player().fighter.Skills = {0, ActiveSkill::DarkPact, 0};
    t.player().fighter.Levels = {0, 1, 0};
    // One below the cost of 250. The attempt fails before the skill has any effect: no blood is
    // lost, no cooldown starts and no sound plays, and the longer wait of 4000 follows.
    t.player().fighter.Magic = 249;
    t.b.window.SelectedAction = 2;
    PerformSelectedAction(t.b);
    EXPECT_EQ(t.Log(), "\n甲没注意自己的魔量，施放技能失败，白白浪费了一回合。");
    EXPECT_EQ(t.player().cooldowns.Of(ActiveSkill::DarkPact), 0);
    EXPECT_EQ(t.computer().fighter.Health, 20000);
    EXPECT_TRUE(t.port.sounds.empty());
    EXPECT_EQ(t.b.Main().Timer2.Interval(), 4000);
  }
}

// The player's 巫毒恢复术 switch: refused without the skill learned, while
// silenced and while stunned, hexed, feared or time-locked; otherwise it
// toggles, with its sound only when it comes on.
TEST(Slot2Skills, ThePlayersVoodooSwitch) {
  // The status is optional because some rows have none. The expected switch state is given before
  // and after, so a refusal is a row in which the two are equal, as with the hexed one that stays
  // on.
  struct Case {
    const char* name;
    int level;
    std::optional<StatusId> status;
    int before, after;
    // Silence is the one refusal with a sound of its own. Being frozen does not refuse the switch.
    std::vector<std::string> sounds;  // after the selecting click's
  };
  const Case cases[] = {
      {"not learned", 0, {}, 0, 0, {}},
      {"silenced", 1, SilenceTurns, 0, 0, {"Silence.wav"}},
      {"stunned", 1, StunTurns, 0, 0, {}},
      {"hexed", 1, HexTurns, 1, 1, {}},
      {"feared", 1, FearTurns, 0, 0, {}},
      {"time-locked", 1, TimeLockTurns, 0, 0, {}},
      {"frozen: on", 1, FrozenTurns, 0, 1, {"38.wav"}},
      {"off", 3, {}, 1, 0, {}},
  };
  for (const Case& k : cases) {
    test::DuelFixture t;
    Combatant& p = t.player();
    t.b.turn.PlayerTurn = true;
    p.fighter.Skills = {0, ActiveSkill::VoodooRestoration, 0};
    // The explicit conversion is needed because a brace list does not accept a narrowing from a
    // plain int variable.
    p.fighter.Levels = {0, Int16(k.level), 0};
    p.status[VoodooActive] = k.before;
    if (k.status) p.status[*k.status] = 1;
    // The first click only selects the slot, and the second on the same spot works the switch. The
    // sounds are cleared in between so that the selection's own sound does not count.
    Form_MouseDown(t.b, MouseButton::Right, 146, 524);  // select slot 2
    t.port.sounds.clear();
    Form_MouseDown(t.b, MouseButton::Right, 146, 524);
    EXPECT_EQ(p.status[VoodooActive], k.after) << k.name;
    EXPECT_EQ(t.port.sounds, k.sounds) << k.name;
    // A switch that was carried out clears the selection, while a refused one leaves slot 2
    // selected. Either way the player has not acted and nothing is logged, so the turn remains
    // available.
    EXPECT_EQ(t.b.window.SelectedAction, k.before != k.after ? kSlotNone : 2) << k.name;
    EXPECT_FALSE(t.b.turn.PlayerActed) << k.name;
    EXPECT_EQ(t.Log(), "") << k.name;
  }
}

}  // namespace
}  // namespace qf
