// The battle window on Qt for window tests: a battle on a virtual clock whose
// port is the Qt one, beside a stand-in for the start window.
#pragma once

#include <string>

#include <QTemporaryDir>

#include "battle_window/form/battle_form.h"
#include "battle_window/qt_window_port.h"
#include "platform/core/virtual_clock.h"
#include "rules/battle.h"
#include "tests/support/seeded_random.h"

namespace qf::test {

struct FakeStartWindow final : StartWindowLink {
  std::string NameBox(Side side) const override { return side == Side::Player ? "张三" : "李四"; }
  bool SoundOn() const override { return false; }
  std::string BackgroundChoice() const override { return "默认背景"; }
  void HideStartWindow() override { hidden = true; }
  void ShowStartWindow() override { hidden = false; }
  bool hidden = false;
};

struct QtBattle {
  // The pictures come from Pic/ in `programFolder`; by default from an empty
  // folder, so that the display is drawn on the background alone.
  explicit QtBattle(const QString& programFolder = {})
      : port(start, programFolder.isEmpty() ? pictures.path() : programFolder) {
    port.Attach(b);
    ConnectBattleWindow(b);
    for (const Side s : kSides) b[s].fighter.Health = 100;  // no victory in the death check
  }
  BattleWindow& Window() {
    b.SetCaption(LabelId::Label1, "张三");  // the first use creates the window
    return *port.Window();
  }

  FakeStartWindow start;
  QTemporaryDir pictures;
  QtWindowPort port;
  VirtualClock clock;
  SeededRandom rng{1};
  Battle b{port, rng, clock};
};

}  // namespace qf::test
