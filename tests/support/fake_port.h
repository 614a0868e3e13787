// A window port for tests: names to hand out, a sound switch, and a record of
// every sound, music call and message box.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "rules/window_port.h"

namespace qf::test {

// Puts all calls into one list of texts, so a test can compare their order as well as their
// values, such as "volume 50" before "play".
class FakeMusic final : public MusicPlayer {
 public:
  void SetUrl(const std::string& path) override { calls.push_back("url " + path); }
  void SetVolume(int percent) override { calls.push_back("volume " + std::to_string(percent)); }
  void SetPlayCount(int count) override { calls.push_back("count " + std::to_string(count)); }
  void Play() override { calls.push_back("play"); }
  void Stop() override { calls.push_back("stop"); }
  std::vector<std::string> calls;
};

// Tests set the public fields to script what the code under test reads, and afterwards look at the
// lists and counters it filled.
class FakePort final : public WindowPort {
 public:
  std::string NameBox(Side side) const override { return side == Side::Player ? playerName : computerName; }
  bool SoundOn() const override { return soundOn; }
  std::string BackgroundChoice() const override { return background; }
  void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
  MusicPlayer& Music() override { return music; }
  // The message is recorded before the callback runs, so the callback can inspect it, and even
  // queue the answer, because the queue is read only afterwards. Answers are used up in order;
  // once none is left, a Yes/No box gets Yes and any other gets Ok.
  MessageResult ShowMessage(const Message& m) override {
    messages.push_back(m);
    if (whileMessageOpen) whileMessageOpen();
    if (answers.empty()) return m.buttons == MessageButtons::YesNo ? MessageResult::Yes : MessageResult::Ok;
    const MessageResult r = answers.front();
    answers.pop_front();
    return r;
  }
  void CreateBattleWindow() override { ++windowsCreated; }
  bool HasKaiTiFont() const override { return hasKaiTi; }
  // Shares one flag with ShowStartWindow: showing either window means the other is away.
  void ShowBattleWindow() override { battleWindowShown = true; }
  void SetBattleBackground(const std::string& path) override { backgrounds.push_back(path); }
  void ShowStartWindow() override { battleWindowShown = false; }
  void DragBattleWindow() override { ++drags; }
  void LabelChanged(LabelId id) override { labelChanges.push_back(id); }
  void Redraw() override { ++redraws; }

  std::string playerName = "张三";
  std::string computerName = "李四";
  bool soundOn = true;
  std::string background = "默认背景";
  bool hasKaiTi = true;
  bool battleWindowShown = false;
  std::vector<std::string> backgrounds;
  FakeMusic music;
  std::vector<std::string> sounds;
  std::vector<Message> messages;
  std::deque<MessageResult> answers;       // scripted answers, else Yes / Ok
  // Called once per message box, nested ones included, so a callback that opens another box must
  // stop itself.
  std::function<void()> whileMessageOpen;  // e.g. advance the clock: a modal wait
  std::vector<LabelId> labelChanges;
  int drags = 0;
  int windowsCreated = 0;
  int redraws = 0;
};

}  // namespace qf::test
