// The game's memory over a session: thirty battles played to their end through
// the real windows on the offscreen platform, each left for the start window,
// with the process's resident memory at the start, after the first battle and
// after the thirtieth, what of the last is the process's own and what is pages
// of files (libraries and fonts, which other processes share), and its peak;
// and a minute of play on the game's own timers, its music and sounds playing
// as they do for a player. Both say whether the sound reached a sound device.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

#include "battle_window/form/clicks.h"
#include "platform/core/virtual_clock.h"
#include "platform/qt/mixer_output.h"
#include "platform/qt/program_folder.h"
#include "platform/qt/qt_timer_engine.h"
#include "start_window/game.h"
#include "tests/support/drawn_duel.h"
#include "tests/support/seeded_random.h"

namespace qf {
namespace {

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A field of /proc/self/status in megabytes: VmHWM (the peak), RssAnon (the
// process's own pages), RssFile (pages of mapped files).
double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;  // in kB
  }
  return 0;
}

// Names of two to four common characters.
std::string Name(std::mt19937& gen) {
  static const std::string kCharacters = "张王李赵刘陈杨黄周吴徐孙马朱胡林郭何高罗郑梁谢宋唐许邓冯韩曹曾彭萧蔡潘田董";
  std::uniform_int_distribution<int> length(2, 4), pick(0, static_cast<int>(kCharacters.size() / 3) - 1);
  std::string name;
  for (int n = length(gen); n > 0; --n) name += kCharacters.substr(3 * pick(gen), 3);
  return name;
}

// Starts a battle from the start window's "进入战场" with two new names.
void StartBattle(Game& game, std::mt19937& gen) {
  const LoginControls& c = game.Login().Controls();
  std::string player = Name(gen), computer = Name(gen);
  while (computer == player) computer = Name(gen);
  c.Text1->setText(QString::fromStdString(player));
  c.Text2->setText(QString::fromStdString(computer));
  game.Login().onStart();
}

// While the player may click: a skill as a player picks one, then normal
// attacks until the turn has gone. False when the clicks did not end the turn.
bool TakeTurn(Battle& b, const test::HeadlessDuel::Player& pick) {
  constexpr int kSlotX[4] = {40, 93, 146, 199};
  const int slot = pick(b);
  for (int click = 0; click < 2 && ClickGateOpen(b); ++click) Form_MouseDown(b, MouseButton::Left, kSlotX[slot], 524);
  for (int click = 0; click < 3 && ClickGateOpen(b); ++click) Form_MouseDown(b, MouseButton::Left, kSlotX[0], 524);
  return !ClickGateOpen(b);
}

// Back to the start window through "退出游戏".
void LeaveBattle(Battle& b) {
  Form_MouseDown(b, MouseButton::Left, 500, 90);
  QCoreApplication::processEvents();
}

// One battle from the start window's "进入战场" to the victory, its notice
// closed, and back to the start window.
void PlayBattle(Game& game, VirtualClock& clock, std::mt19937& gen) {
  StartBattle(game, gen);
  Battle& b = game.State();
  const test::HeadlessDuel::Player pick = test::SkilfulPlayer(gen);
  while (!b.turn.BattleOver) {
    if (ClickGateOpen(b)) {
      if (!TakeTurn(b, pick)) break;  // a stall
      continue;
    }
    if (!clock.RunNext()) break;
    QCoreApplication::processEvents();  // the window shows what was drawn
  }
  while (clock.RunNext()) QCoreApplication::processEvents();  // the last redraw
  LeaveBattle(b);
}

// Closes every notice (the victories) as soon as it opens.
class NoticeCloser {
 public:
  NoticeCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    timer_.start(2);
  }

 private:
  QTimer timer_;
};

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
  const NoticeCloser closer;
  for (auto _ : state) {
    VirtualClock clock;
    test::SeededRandom rng(7);
    std::mt19937 gen(7);
    Game game(clock, rng);
    game.Login().show();
    QCoreApplication::processEvents();
    state.counters["rss_start_MB"] = ResidentMegabytes();
    for (int battle = 1; battle <= 30; ++battle) {
      PlayBattle(game, clock, gen);
      if (battle == 1) state.counters["rss_battle1_MB"] = ResidentMegabytes();
    }
    state.counters["rss_battle30_MB"] = ResidentMegabytes();
    state.counters["rss_battle30_own_MB"] = StatusMegabytes("RssAnon");
    state.counters["rss_battle30_files_MB"] = StatusMegabytes("RssFile");
    state.counters["rss_peak_MB"] = StatusMegabytes("VmHWM");
  }
  state.counters["sound_device"] = SoundDevice();
}
BENCHMARK(ThirtyBattlesMemory)->Iterations(1)->Unit(benchmark::kSecond);

// A minute of play as a player meets it: the game's timers on Qt's event
// loop, its countdowns, turns, music and sounds in real time, a new battle
// after each victory.
void MinuteOfPlayMemory(benchmark::State& state) {
  if (!PicturesBuilt(state)) return;
  const NoticeCloser closer;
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
      if (!game.Login().isVisible() && b.turn.BattleOver && !QApplication::activeModalWidget()) LeaveBattle(b);
      if (game.Login().isVisible()) {
        StartBattle(game, gen);
        ++battles;
      }
      if (ClickGateOpen(b)) TakeTurn(b, pick);
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.counters["rss_minute_MB"] = ResidentMegabytes();
    state.counters["rss_minute_own_MB"] = StatusMegabytes("RssAnon");
    state.counters["rss_peak_MB"] = StatusMegabytes("VmHWM");
    state.counters["battles"] = battles;
  }
  state.counters["sound_device"] = SoundDevice();
}
BENCHMARK(MinuteOfPlayMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qf
