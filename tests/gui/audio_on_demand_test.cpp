/*
 * Checks that music and effect players are created only when a sound is first needed, and that the
 * real audio module reports files it can't play. The on-demand wrappers get a factory that counts
 * its calls and hands out recording players, so the list of calls shows what reached the player
 * and when. The last test uses no fakes: it loads the module and reads its messages from the
 * captured error output.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTemporaryDir>

#include "platform/qt/audio_on_demand.h"
#include "tests/support/wav_bytes.h"

namespace qf {
namespace {

// A player whose calls land in a list that outlives it.
class RecordingMusic final : public MusicPlayer {
 public:
  explicit RecordingMusic(std::vector<std::string>& calls) : calls_(calls) {}
  void SetUrl(const std::string& path) override { calls_.push_back("url " + path); }
  void SetVolume(int percent) override { calls_.push_back("volume " + std::to_string(percent)); }
  void SetPlayCount(int count) override { calls_.push_back("count " + std::to_string(count)); }
  void Play() override { calls_.push_back("play"); }
  void Stop() override { calls_.push_back("stop"); }

 private:
  std::vector<std::string>& calls_;
};

// Before the first URL, Play and Stop are dropped, while volume and play count are kept, the last
// value winning: 30 then 100 arrives as "volume 100". The new player gets both settings before the
// URL. From then on each call is passed through, even a volume that changes nothing, and the
// second URL uses the same player.
TEST(OnDemandMusic, ThePlayerIsMadeByTheFirstUrlWithTheSettingsGivenBefore) {
  std::vector<std::string> calls;
  int made = 0;
  OnDemandMusic music([&] {
    ++made;
    calls.push_back("made");
    return std::make_unique<RecordingMusic>(calls);
  });
  music.Stop();  // leaving a battle that played no music
  music.Play();
  music.SetVolume(30);
  music.SetPlayCount(2);
  music.SetVolume(100);
  EXPECT_FALSE(music.Made());
  EXPECT_TRUE(calls.empty());

  music.SetUrl("Sounds/Battle.mp3");
  music.SetVolume(100);
  music.Play();
  music.SetPlayCount(999);
  music.Stop();
  music.SetUrl("Sounds/Battle_End.mp3");
  EXPECT_EQ(made, 1);
  const std::vector<std::string> expected = {"made", "volume 100", "count 2", "url Sounds/Battle.mp3",    "volume 100",
                                             "play", "count 999",  "stop",    "url Sounds/Battle_End.mp3"};
  EXPECT_EQ(calls, expected);
}

// The factory may return null. The wrapper must then swallow the calls, report that nothing was
// made and not ask the factory again for the volume, Play or Stop.
TEST(OnDemandMusic, WithoutAPlayerEverythingIsSilent) {
  int tries = 0;
  OnDemandMusic music([&] {
    ++tries;
    return std::unique_ptr<MusicPlayer>();
  });
  music.SetUrl("Sounds/Battle.mp3");
  music.SetVolume(100);
  music.Play();
  music.Stop();
  EXPECT_FALSE(music.Made());
  EXPECT_EQ(tries, 1);
}

TEST(OnDemandEffects, TheEffectsAreMadeByTheFirstSoundForTheirFolder) {
  struct Recording final : EffectPlayer {
    // Writes to the test's own list, because the player itself is handed over to the wrapper.
    explicit Recording(std::vector<std::string>& p) : played(p) {}
    void Play(std::string_view file) override { played.emplace_back(file); }
    std::vector<std::string>& played;
  };
  std::vector<std::string> played;
  QString madeFor;
  int made = 0;
  OnDemandEffects effects(QStringLiteral("/game/Sounds"), [&](const QString& folder) {
    ++made;
    madeFor = folder;
    return std::make_unique<Recording>(played);
  });
  EXPECT_EQ(made, 0);
  effects.Play("Click.wav");
  effects.Play("38.wav");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(madeFor, QStringLiteral("/game/Sounds"));
  EXPECT_EQ(played, (std::vector<std::string>{"Click.wav", "38.wav"}));
}

// The game's own module, beside the test program as beside the game.
TEST(AudioModule, LoadsAndMakesAWorkingPlayerAndEffects) {
  const AudioModule* module = LoadAudioModule();
  ASSERT_NE(module, nullptr);
  // A second load gives back the same module.
  EXPECT_EQ(LoadAudioModule(), module);
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteFile(folder.filePath("Broken.wav"), test::BrokenWav()));
  // Capturing has to begin before the first sound, since the message is the only sign of a refusal
  // that the test can read.
  testing::internal::CaptureStderr();
  module->makeEffects(folder.path())->Play("Broken.wav");
  std::unique_ptr<MusicPlayer> music = module->makeMusic();
  music->SetUrl(folder.filePath("Missing.mp3").toStdString());
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("Sound not played, its \"data\" chunk claims 64000 bytes, the file holds 100: " +
                     folder.filePath("Broken.wav").toStdString()),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Music not played, no such file: " + folder.filePath("Missing.mp3").toStdString()),
            std::string::npos)
      << log;
}

}  // namespace
}  // namespace qf
