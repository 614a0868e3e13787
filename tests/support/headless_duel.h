// A whole duel without windows, on the virtual clock: two names become two
// fighters as the start of a battle makes them, and a player picks its actions
// through the battle window's click path, as a person does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/core/virtual_clock.h"
#include "rules/battle.h"

namespace qf::test {

// The windows of a headless duel: the names, the sound switch on, and every
// message box answered at once (the victories are kept).
class DuelPort final : public WindowPort {
 public:
  class SilentMusic final : public MusicPlayer {
   public:
    void SetUrl(const std::string&) override {}
    void SetVolume(int) override {}
    void SetPlayCount(int) override {}
    void Play() override {}
    void Stop() override {}
  };

  DuelPort(std::string player, std::string computer) : player_(std::move(player)), computer_(std::move(computer)) {}
  std::string NameBox(Side side) const override { return side == Side::Player ? player_ : computer_; }
  bool SoundOn() const override { return true; }
  void PlaySound(std::string_view) override {}
  MusicPlayer& Music() override { return music_; }
  MessageResult ShowMessage(const Message& m) override {
    messages.push_back(m.text);
    return m.buttons == MessageButtons::YesNo ? MessageResult::No : MessageResult::Ok;
  }

  std::vector<std::string> messages;

 private:
  std::string player_, computer_;
  SilentMusic music_;
};

class HeadlessDuel {
 public:
  // The slot (0 the normal attack, 1 to 3 a skill) that the player clicks twice
  // whenever it may act; it may also spend skill points through the battle.
  using Player = std::function<int(Battle&)>;
  static int NormalAttacks(Battle&) { return 0; }

  struct LogLine {
    VirtualClock::Ms at;
    std::string text;
  };

  HeadlessDuel(std::string playerName, std::string computerName, Random& rng, Player player = NormalAttacks);

  // Starts the battle and runs it until it is over, no timer runs any more, or
  // the virtual time passes the limit. True when a fighter won.
  bool Run(VirtualClock::Ms limit = 24LL * 3600 * 1000);
  // Keeps every line written to the battle log, with its virtual time.
  void RecordLog();

  Battle& battle() { return battle_; }
  VirtualClock& clock() { return clock_; }
  const DuelPort& port() const { return port_; }
  const std::vector<LogLine>& log() const { return log_; }
  // The victory messages, in the order they were shown.
  std::vector<std::string> Victories() const;

 private:
  void PlayerTurn();

  VirtualClock clock_;
  DuelPort port_;
  Battle battle_;
  Player player_;
  std::vector<LogLine> log_;
};

}  // namespace qf::test
