// One full redraw of the head-up display against the floor of a bare copy of an
// image of the window's size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "battle_window/battle_window.h"
#include "platform/qt/fonts.h"
#include "platform/qt/program_folder.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

void BareCopy(benchmark::State& state) {
  QImage from(BattleWindow::kWidth, BattleWindow::kHeight, QImage::Format_RGB32);
  from.fill(0xFF336699);
  QImage to(from.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&to);
    painter.drawImage(QPoint(0, 0), from);
    painter.end();
    benchmark::DoNotOptimize(to.constBits());
  }
}
BENCHMARK(BareCopy)->Unit(benchmark::kMicrosecond);

// A battle in round 12 with every part of the display in use: both fighters
// hurt, skills on cooldown and silenced, a selected skill with its details,
// seven statuses a side and a log that fills its box.
void FillBattle(Battle& b) {
  b.Main();
  b.window.HasKaiTiFont = true;
  b.turn.RoundNumber = 12;
  b.window.SelectedAction = 2;
  const int passives[2][2] = {{3, 17}, {24, 31}};
  for (const Side s : kSides) {
    Fighter& f = b[s].fighter;
    f.HealthMax = 31234;
    f.Health = s == Side::Player ? 17321 : 25002;
    f.MagicMax = 2103;
    f.Magic = s == Side::Player ? 845 : 1502;
    f.HealthPerPixel = 31234 / 427.0;
    f.MagicPerPixel = 2103 / 200.0;
    f.Attack = 187;
    f.Defence = 142;
    f.Strength = 35;
    f.Agility = 41;
    f.Intelligence = 38;
    f.Passive1 = passives[Index(s)][0];
    f.Passive2 = passives[Index(s)][1];
    f.Skills = {5, 12, 33};
    f.Levels = {3, 2, 1};
    FighterStatus& st = b[s].status;
    for (const StatusId id : {StunTurns, SilenceTurns, BloodlustStacks, HexTurns, PoisonTurns, FearTurns, ChakraTurns,
                              FireShieldAmount, TimeLockTurns}) {
      st[id] = 2;
    }
    st[FireShieldAmount] = 600;
  }
  b[Side::Player].cooldowns.Set(5, 3);
  b[Side::Player].cooldowns.Set(12, 1);
  b.lookup.SkillDetailTitle = "【毒性攻击】3级";
  b.lookup.SkillDetailText = "对敌人造成攻击力150%的伤害，并使其中毒3回合，每回合损失生命值。";
  std::string log = "\n【第12回合】\n";
  for (int i = 0; i < 24; ++i) {
    log += "\n【暴击伤害】张三对李四施放了毒性攻击，造成了" + std::to_string(1000 + 37 * i) +
           "点伤害，李四中毒了，将在接下来的三个回合里每回合损失生命值，并且攻击力下降。";
  }
  b.Main().Text1 = log;
}

// With the game's own pictures beside the program.
void HudRedrawFull(benchmark::State& state) {
  if (!QFileInfo::exists(ProgramPath("Pic/State.png"))) {
    state.SkipWithError("the game's pictures are not built");
    return;
  }
  test::TestBattle battle;
  FillBattle(battle.b);
  BattleWindow window;
  window.SetBackground(ProgramPath("Pic/Background/Background_1.jpg"));
  window.Redraw(battle.b);  // what is decoded and laid out once
  for (auto _ : state) {
    window.Redraw(battle.b);
    benchmark::DoNotOptimize(window.BackImage().constBits());
  }
}
BENCHMARK(HudRedrawFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qf

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  qf::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
