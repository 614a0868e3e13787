// The game's memory over a session: thirty battles played to their end through
// the real windows on the offscreen platform, each left for the start window,
// with the process's resident memory at the start, after the first battle and
// after the thirtieth, what of the last is the process's own and what is pages
// of files (libraries and fonts, which other processes share), and its peak;
// and a minute of play on the game's own timers, its music and sounds playing
// as they do for a player. Both say whether the sound reached a sound device.
#include <benchmark/benchmark.h>

#include <random>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include "platform/qt/mixer_output.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/qt_timer_engine.h"
#include "start_window/game.h"
#include "tests/support/played_battles.h"
#include "tests/support/seeded_random.h"

namespace qf {
namespace {

// Skips the benchmark when the game's pictures are not there.
bool PicturesBuilt(benchmark::State& state) {
  if (QFileInfo::exists(ProgramPath("Pic/State.png"))) return true;
  state.SkipWithError("the game's pictures are not built");
  return false;
}

// 1 when the game's sound can reach a sound device here, else 0.
double SoundDevice() { return MixerOutput::Shared() ? 1 : 0; }

void ThirtyBattlesMemory(benchmark::State& state) {
  if (!PicturesBuilt(state)) return;
  const test::NoticeCloser closer;  // the victories
  for (auto _ : state) {
    test::SeededGame seeded;
    Game& game = seeded.game;
    game.Login().show();
    QCoreApplication::processEvents();
    state.counters["rss_start_MB"] = test::ResidentMegabytes();
    for (int battle = 1; battle <= 30; ++battle) {
      test::PlayBattle(game, seeded.clock, seeded.gen);
      if (battle == 1) state.counters["rss_battle1_MB"] = test::ResidentMegabytes();
    }
    state.counters["rss_battle30_MB"] = test::ResidentMegabytes();
    state.counters["rss_battle30_own_MB"] = test::StatusMegabytes("RssAnon");
    state.counters["rss_battle30_files_MB"] = test::StatusMegabytes("RssFile");
    state.counters["rss_peak_MB"] = test::StatusMegabytes("VmHWM");
  }
  state.counters["sound_device"] = SoundDevice();
}
BENCHMARK(ThirtyBattlesMemory)->Iterations(1)->Unit(benchmark::kSecond);

// A minute of play as a player meets it: the game's timers on Qt's event
// loop, its countdowns, turns, music and sounds in real time, a new battle
// after each victory.
void MinuteOfPlayMemory(benchmark::State& state) {
  if (!PicturesBuilt(state)) return;
  const test::NoticeCloser closer;  // the victories
  for (auto _ : state) {
    QtTimerEngine engine;
    test::SeededRandom rng(7);
    std::mt19937 gen(7);
    Game game(engine, rng);
    game.Login().show();
    Battle& b = game.State();
    const test::HeadlessDuel::Player pick = test::SkilfulPlayer(gen);
    int battles = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 60'000) {
      if (!game.Login().isVisible() && b.turn.BattleOver && !QApplication::activeModalWidget()) test::LeaveBattle(b);
      if (game.Login().isVisible()) {
        test::StartBattle(game, gen);
        ++battles;
      }
      if (ClickGateOpen(b)) test::TakeTurn(b, pick);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["rss_minute_MB"] = test::ResidentMegabytes();
    state.counters["rss_minute_own_MB"] = test::StatusMegabytes("RssAnon");
    state.counters["rss_peak_MB"] = test::StatusMegabytes("VmHWM");
    state.counters["battles"] = battles;
  }
  state.counters["sound_device"] = SoundDevice();
}
BENCHMARK(MinuteOfPlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qf
