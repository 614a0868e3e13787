#include "start_window/game.h"

#include <QTimer>

#include "battle_window/folder_check.h"
#include "battle_window/form/battle_form.h"
#include "start_window/form/start_battle.h"

namespace qf {

Game::Game(TimerEngine& engine, Random& rng, const QString& programFolder)
    : login_(engine), port_(login_, programFolder), battle_(port_, rng, engine) {
  port_.Attach(battle_);
  ConnectBattleWindow(battle_);
  login_.onStart = [this] { StartBattle(battle_); };
  // Once the event loop runs, so that the start window shows first: reading every
  // picture takes longer than making the window.
  QTimer::singleShot(0, [programFolder] { ReportGameFolders(programFolder); });
}

}  // namespace qf
