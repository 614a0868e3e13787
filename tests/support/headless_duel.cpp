#include "tests/support/headless_duel.h"

#include "battle_window/form/battle_form.h"
#include "battle_window/form/clicks.h"
#include "start_window/form/start_battle.h"

namespace qf::test {

namespace {

// The middle of each slot of the skill bar.
constexpr int kSlotX[4] = {40, 93, 146, 199};
constexpr int kSlotY = 524;

}  // namespace

HeadlessDuel::HeadlessDuel(std::string playerName, std::string computerName, Random& rng, Player player)
    : port_(std::move(playerName), std::move(computerName)), battle_(port_, rng, clock_), player_(std::move(player)) {
  ConnectBattleWindow(battle_);
}

void HeadlessDuel::RecordLog() {
  battle_.onLogWritten = [this](std::string_view text) {
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = std::min(text.find(kLineBreak, start), text.size());
      if (end > start) log_.push_back({clock_.Now(), std::string(text.substr(start, end - start))});
      start = end + kLineBreak.size();
    }
  };
}

void HeadlessDuel::PlayerTurn() {
  const int slot = player_(battle_);
  for (int click = 0; click < 2 && ClickGateOpen(battle_); ++click) {
    Form_MouseDown(battle_, MouseButton::Left, kSlotX[slot], kSlotY);
  }
  // A click that used no turn (a skill cooling down, silenced or not learned)
  // leaves the gate open: the player then attacks.
  if (ClickGateOpen(battle_) && battle_.window.AllocationMode) Label18_Click(battle_);
  for (int click = 0; click < 3 && ClickGateOpen(battle_); ++click) {
    Form_MouseDown(battle_, MouseButton::Left, kSlotX[0], kSlotY);
  }
}

bool HeadlessDuel::Run(VirtualClock::Ms limit) {
  if (!StartBattle(battle_)) return false;
  while (!battle_.turn.BattleOver && clock_.Now() <= limit) {
    if (ClickGateOpen(battle_)) {
      PlayerTurn();
      if (ClickGateOpen(battle_)) break;  // the player cannot act: a stall
      continue;
    }
    if (!clock_.RunNext()) break;
  }
  return battle_.turn.BattleOver;
}

std::vector<std::string> HeadlessDuel::Victories() const {
  std::vector<std::string> wins;
  for (const std::string& m : port_.messages) {
    if (m.starts_with("恭喜【")) wins.push_back(m);
  }
  return wins;
}

}  // namespace qf::test
