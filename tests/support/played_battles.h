// Battles played through the game's real windows, as a player plays them, and
// the process's memory while they are: for the memory benchmarks.
#pragma once

#include <unistd.h>

#include <fstream>
#include <random>
#include <string>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "battle_window/form/clicks.h"
#include "platform/core/virtual_clock.h"
#include "platform/qt/program_folder.h"
#include "start_window/game.h"
#include "tests/support/drawn_duel.h"
#include "tests/support/seeded_random.h"

namespace qf::test {

inline double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// A field of /proc/self/status in megabytes: VmHWM (the peak), RssAnon (the
// process's own pages), RssFile (pages of mapped files).
inline double StatusMegabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;  // in kB
  }
  return 0;
}

// Closes every message box (the victories, a notice) as soon as it opens, while
// it lives.
struct NoticeCloser {
  NoticeCloser() {
    QObject::connect(&timer, &QTimer::timeout, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    timer.start(2);
  }
  QTimer timer;
};

// The game on a virtual clock with seeded random values, and a generator for
// the player's choices, its start window not yet shown.
struct SeededGame {
  explicit SeededGame(const QString& programFolder = ProgramFolder()) : game(clock, rng, programFolder) {}
  VirtualClock clock;
  SeededRandom rng{7};
  std::mt19937 gen{7};
  Game game;
};

// Names of two to four common characters.
inline std::string Name(std::mt19937& gen) {
  static const std::string kCharacters = "张王李赵刘陈杨黄周吴徐孙马朱胡林郭何高罗郑梁谢宋唐许邓冯韩曹曾彭萧蔡潘田董";
  std::uniform_int_distribution<int> length(2, 4), pick(0, static_cast<int>(kCharacters.size() / 3) - 1);
  std::string name;
  for (int n = length(gen); n > 0; --n) name += kCharacters.substr(3 * pick(gen), 3);
  return name;
}

// Starts a battle from the start window's "进入战场" with two new names.
inline void StartBattle(Game& game, std::mt19937& gen) {
  const LoginControls& c = game.Login().Controls();
  std::string player = Name(gen), computer = Name(gen);
  while (computer == player) computer = Name(gen);
  c.Text1->setText(QString::fromStdString(player));
  c.Text2->setText(QString::fromStdString(computer));
  game.Login().onStart();
}

// While the player may click: a skill as a player picks one, then normal
// attacks until the turn has gone. False when the clicks did not end the turn.
inline bool TakeTurn(Battle& b, const HeadlessDuel::Player& pick) {
  constexpr int kSlotX[4] = {40, 93, 146, 199};
  const int slot = pick(b);
  for (int click = 0; click < 2 && ClickGateOpen(b); ++click) Form_MouseDown(b, MouseButton::Left, kSlotX[slot], 524);
  for (int click = 0; click < 3 && ClickGateOpen(b); ++click) Form_MouseDown(b, MouseButton::Left, kSlotX[0], 524);
  return !ClickGateOpen(b);
}

// Back to the start window through "退出游戏".
inline void LeaveBattle(Battle& b) {
  Form_MouseDown(b, MouseButton::Left, 500, 90);
  QCoreApplication::processEvents();
}

// One battle from the start window's "进入战场" to the victory, its notice
// closed (by a NoticeCloser), and back to the start window.
inline void PlayBattle(Game& game, VirtualClock& clock, std::mt19937& gen) {
  StartBattle(game, gen);
  Battle& b = game.State();
  const HeadlessDuel::Player pick = SkilfulPlayer(gen);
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

}  // namespace qf::test
