#include "tests/support/headless_duel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>

#include "battle_window/form/clicks.h"
#include "tests/support/seeded_random.h"

namespace qf {
namespace {

// Common characters of code page 936, to make names of.
const std::vector<std::string>& NameCharacters() {
  static const std::vector<std::string> kCharacters = [] {
    const std::string text =
        "张王李赵刘陈杨黄周吴徐孙马朱胡林郭何高罗郑梁谢宋唐许邓冯韩曹曾彭萧蔡潘田董袁于余叶蒋杜苏魏程吕丁沈任姚卢"
        "傅钟姜崔谭廖范汪陆金石戴贾韦夏邱方侯邹熊孟秦白江阎薛尹段雷黎史龙陶贺顾毛郝龚邵万钱严赖覃洪武莫孔"
        "明华强伟芳娜秀英敏静丽军杰涛超勇艳燕鹏辉玲桂丹萍红飞平刚霞宇浩凯健俊帆帅旭宁婷波斌亮磊峰";
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); i += 3) out.push_back(text.substr(i, 3));
    return out;
  }();
  return kCharacters;
}

std::string RandomName(std::mt19937& gen) {
  const auto& chars = NameCharacters();
  std::uniform_int_distribution<int> length(2, 5), pick(0, static_cast<int>(chars.size()) - 1);
  std::string name;
  for (int n = length(gen); n > 0; --n) name += chars[pick(gen)];
  return name;
}

// A player that picks a random slot, and now and then spends a skill point.
test::HeadlessDuel::Player RandomPlayer(std::mt19937& gen) {
  return [&gen](Battle& b) {
    std::uniform_int_distribution<int> slot(0, 3), coin(0, 3);
    if (b[Side::Player].fighter.SkillPoints > 0 && coin(gen) == 0) {
      Label18_Click(b);
      Form_MouseDown(b, MouseButton::Left, 93 + 53 * (slot(gen) % 3), 524);
      if (b.window.AllocationMode) Label18_Click(b);
    }
    return slot(gen);
  };
}

// Every random value 0: each draw gives its lowest result, so the player's
// hits always crit (a draw of 1 against 张三's agility 27) and 李四's never do
// (张三's 崎岖外表). 李四: round(2.2 × 208 + 100) = 558, × (31 / 200 + 1) = 644,
// defence 169 leaves Int(0.662 × 644) = 426, and 巨力挥舞 adds 3 × 31: 519.
// 张三: 529, × 1.09 = 577, × 1.7 = 981, defence 133 leaves 720. The computer
// moves first (agility 28 against 27) 1 ms after each round start, the player
// 300 ms later, and the next round starts 3000 ms after the player's hit. From
// round 9 李四 turns 张三 into a frog with its slot-2 巫术 whenever it is ready,
// and 张三 loses two turns each time. From round 14, below 80 % of its health,
// 李四 casts its 洗礼 whenever it is ready (the player then waits 2500 ms);
// from round 21, when its ninth skill point has learned its slot-3 守护天使,
// that too, and while it lasts 张三's attacks do nothing. 李四 outlasts 张三.
TEST(HeadlessDuel, AScriptedDuelsWholeLogAndTiming) {
  ScriptedRandom rng(std::vector<double>(2000, 0.0));
  test::HeadlessDuel duel("张三", "李四", rng);
  duel.RecordLog();
  ASSERT_TRUE(duel.Run());
  std::string got;
  for (const auto& line : duel.log()) got += std::to_string(line.at) + " " + line.text + "\n";
  std::ifstream golden(QF_TEST_SOURCE_DIR "/core/golden/duel_all_zero.txt");
  const std::string want((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(want.empty());
  EXPECT_EQ(got, want);
  // The turning points, in the duel's own log, so that a golden file written
  // anew from a moved duel does not hide the move.
  EXPECT_TRUE(got.find("3001 【普通伤害】李四拿起键盘对着张三一顿狂敲，造成519点伤害。\n"
                       "3301 【暴击伤害】张三抡起锤子对李四一顿猛砸，造成720点伤害。\n"
                       "6301 【第2回合】\n") != std::string::npos);
  EXPECT_TRUE(got.find("29409 李四使用了黑魔法，将张三变成一只小青蛙，持续2回合。\n"
                       "31909 张三处于懵逼的状态，本回合不做行动！\n") != std::string::npos);
  EXPECT_TRUE(got.find("48114 李四召唤出了闪瞎眼的圣光，为自己恢复了2233点气血，并永久提升防御力3点。\n"
                       "50614 【暴击伤害】张三抡起锤子对李四一顿猛砸，造成714点伤害。\n") != std::string::npos);
  EXPECT_TRUE(got.find("77821 李四化身全能骑士，召唤出了守护天使，免疫物理攻击且降低技能伤害20%，持续3回合。\n"
                       "80321 李四有守护天使庇护，面对普通攻击毫发无伤。\n") != std::string::npos);
  EXPECT_EQ(duel.Victories(), (std::vector<std::string>{"恭喜【李四】获得了胜利！"}));
}

TEST(HeadlessDuel, ADuelOfNormalAttacksReachesAWinner) {
  test::SeededRandom rng(7);
  test::HeadlessDuel duel("张三", "李四", rng);
  ASSERT_TRUE(duel.Run());
  const Battle& b = duel.battle();
  const int down = (b[Side::Player].fighter.Health <= 0) + (b[Side::Computer].fighter.Health <= 0);
  EXPECT_EQ(static_cast<int>(duel.Victories().size()), down);
  EXPECT_GE(down, 1);
}

// The sweep's duel of one seed: random names and a random player.
template <typename Check>
void SweepDuel(int seed, bool recordLog, Check check) {
  std::mt19937 gen(seed);
  std::string player = RandomName(gen), computer = RandomName(gen);
  while (computer == player) computer = RandomName(gen);
  test::SeededRandom rng(seed);
  test::HeadlessDuel duel(player, computer, rng, RandomPlayer(gen));
  if (recordLog) duel.RecordLog();
  check(duel, player, computer);
}

// Every duel between random names with random choices ends with its victories
// and never stalls.
TEST(HeadlessDuel, ASweepOfSeededDuelsAllEnd) {
  for (int seed = 0; seed < 1000; ++seed) {
    SweepDuel(seed, false, [&](test::HeadlessDuel& duel, const std::string& player, const std::string& computer) {
      ASSERT_TRUE(duel.Run()) << seed << " " << player << " vs " << computer;
      const Battle& b = duel.battle();
      const int down = (b[Side::Player].fighter.Health <= 0) + (b[Side::Computer].fighter.Health <= 0);
      ASSERT_GE(down, 1) << seed;
      ASSERT_EQ(static_cast<int>(duel.Victories().size()), down) << seed;
    });
  }
}

// FNV-1a, 64 bits: the same digest on every machine.
void Digest(std::uint64_t& h, std::string_view text) {
  for (const char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
}

// The sweep's duels write, line by line and millisecond by millisecond, the
// logs that they wrote when this digest was taken: a change made for speed
// must not move a single draw, line or tick.
TEST(HeadlessDuel, TheSweepsLogsStayAsRecorded) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  std::size_t lines = 0;
  for (int seed = 0; seed < 1000; ++seed) {
    SweepDuel(seed, true, [&](test::HeadlessDuel& duel, const std::string& player, const std::string& computer) {
      duel.Run();
      Digest(h, player);
      Digest(h, " ");
      Digest(h, computer);
      Digest(h, "\n");
      for (const auto& line : duel.log()) {
        Digest(h, std::to_string(line.at));
        Digest(h, " ");
        Digest(h, line.text);
        Digest(h, "\n");
      }
      for (const std::string& m : duel.port().messages) {
        Digest(h, m);
        Digest(h, "\n");
      }
      lines += duel.log().size();
    });
  }
  EXPECT_EQ(lines, 307078u);
  EXPECT_EQ(h, 7035141564304600715ULL);
}

}  // namespace
}  // namespace qf
