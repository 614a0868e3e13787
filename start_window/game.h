// The game's windows and state wired together: the start window Login, the
// battle window behind its port, and the battle they show.
#pragma once

#include "battle_window/qt_window_port.h"
#include "platform/core/random.h"
#include "platform/core/timer.h"
#include "platform/qt/program_folder.h"
#include "rules/battle.h"
#include "start_window/login_window.h"

namespace qf {

// Made after the application object; the engine and the random source outlive it.
// The pictures and sounds are looked for in `programFolder`.
class Game {
 public:
  Game(TimerEngine& engine, Random& rng, const QString& programFolder = ProgramFolder());
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  LoginWindow& Login() { return login_; }
  QtWindowPort& Port() { return port_; }
  Battle& State() { return battle_; }

 private:
  LoginWindow login_;
  QtWindowPort port_;
  Battle battle_;
};

}  // namespace qf
