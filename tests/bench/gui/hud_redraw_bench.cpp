// The head-up display's redraw against the floor of a bare copy of an image of
// the window's size: in a recorded duel as the player meets it, and drawn again
// over an unchanged state with warm caches.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "battle_window/battle_window.h"
#include "platform/qt/fonts.h"
#include "platform/qt/program_folder.h"
#include "tests/support/drawn_duel.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// The floor: one image of the window's size copied onto another.
struct BareCopier {
  QImage from{BattleWindow::kWidth, BattleWindow::kHeight, QImage::Format_RGB32};
  QImage to{BattleWindow::kWidth, BattleWindow::kHeight, QImage::Format_RGB32};
  BareCopier() { from.fill(0xFF336699); }
  void Copy() {
    QPainter painter(&to);
    painter.drawImage(QPoint(0, 0), from);
    painter.end();
    benchmark::DoNotOptimize(to.constBits());
  }
};

void BareCopy(benchmark::State& state) {
  BareCopier copier;
  for (auto _ : state) copier.Copy();
}
BENCHMARK(BareCopy)->Unit(benchmark::kMicrosecond);

bool HavePictures(benchmark::State& state) {
  if (QFileInfo::exists(ProgramPath("Pic/State.png"))) return true;
  state.SkipWithError("the game's pictures are not built");
  return false;
}

// Every redraw of recorded duels, one after the other on one window as a
// session of play draws them: each duel opens with its background set, and the
// caches are as play leaves them. A bare copy is timed after each redraw; the
// counter x_bare_copy gives the redraws' time over the copies'.
void HudRedrawDuelReplay(benchmark::State& state) {
  if (!HavePictures(state)) return;
  std::vector<std::vector<test::DrawnState>> duels;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) duels.push_back(test::RecordDrawnDuel(seed));
  test::TestBattle battle;
  battle.b.Main();
  BattleWindow window;
  BareCopier copier;
  using Clock = std::chrono::steady_clock;
  Clock::duration redraws{}, copies{};
  std::int64_t count = 0;
  std::size_t next = 0;
  for (auto _ : state) {
    const std::vector<test::DrawnState>& duel = duels[next++ % duels.size()];
    window.SetBackground(ProgramPath("Pic/Background/Background_1.jpg"));
    Clock::duration spent{};
    for (const test::DrawnState& s : duel) {
      test::Restore(battle.b, s);
      const Clock::time_point t0 = Clock::now();
      window.Redraw(battle.b);
      const Clock::time_point t1 = Clock::now();
      copier.Copy();
      copies += Clock::now() - t1;
      spent += t1 - t0;
    }
    redraws += spent;
    count += static_cast<std::int64_t>(duel.size());
    state.SetIterationTime(std::chrono::duration<double>(spent).count());
  }
  const double perRedraw = std::chrono::duration<double, std::micro>(redraws).count() / static_cast<double>(count);
  state.counters["redraws"] = static_cast<double>(count);
  state.counters["us_per_redraw"] = perRedraw;
  state.counters["x_bare_copy"] =
      std::chrono::duration<double>(redraws).count() / std::chrono::duration<double>(copies).count();
}
BENCHMARK(HudRedrawDuelReplay)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// The same full display drawn again and again: every text and picture warm in
// the caches, nothing changed between two redraws.
void HudRedrawUnchangedWarm(benchmark::State& state) {
  if (!HavePictures(state)) return;
  test::TestBattle battle;
  FillBattle(battle.b);
  BattleWindow window;
  window.SetBackground(ProgramPath("Pic/Background/Background_1.jpg"));
  window.Redraw(battle.b);  // what is decoded and laid out once
  for (auto _ : state) {
    window.Redraw(battle.b);
    benchmark::DoNotOptimize(std::as_const(window).BackImage().constBits());
  }
}
BENCHMARK(HudRedrawUnchangedWarm)->Unit(benchmark::kMicrosecond);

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
