#include "start_window/game.h"

#include <QComboBox>
#include <QTimer>

#include "battle_window/folder_check.h"
#include "battle_window/form/battle_form.h"
#include "platform/qt/fonts.h"
#include "start_window/form/start_battle.h"

namespace qf {

namespace {

// What a player reads first: the start window's texts and a battle's opening.
QString OpeningTexts(const LoginWindow& login) {
  QString texts = QString::fromStdString(OpeningLogText(3));
  for (const CaptionLabel* label : login.findChildren<CaptionLabel*>()) texts += label->text();
  for (int i = 0; i < login.Controls().Combo1->count(); ++i) texts += login.Controls().Combo1->itemText(i);
  return texts;
}

}  // namespace

Game::Game(TimerEngine& engine, Random& rng, const QString& programFolder)
    : login_(engine), port_(login_, programFolder), battle_(port_, rng, engine) {
  port_.Attach(battle_);
  ConnectBattleWindow(battle_);
  login_.onStart = [this] { StartBattle(battle_); };
  // Once the event loop runs, so that the start window shows first: reading every
  // picture takes longer than making the window. The fonts come first: without
  // them the other notice could not be read.
  QTimer::singleShot(0, &login_, [this, programFolder] {
    ReportMissingChineseFont(OpeningTexts(login_));
    ReportGameFolders(programFolder);
  });
}

}  // namespace qf
