#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/fonts.h"
#include "platform/qt/qt_music_player.h"
#include "platform/qt/sound_effects.h"

namespace qf {
namespace {

TEST(Fonts, WindowsNamesResolveToTheInstalledFaces) {
  const std::pair<const char*, const char*> cases[] = {
      {"楷体", kKaiFace}, {"宋体", kSongFace}, {"黑体", kHeiFace}, {"微软雅黑", kHeiFace}, {"幼圆", kHeiFace},
  };
  for (const auto& [name, face] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8(name))).family(), QString::fromUtf8(face));
  }
  EXPECT_TRUE(HasKaiTiFont());
}

// A short silent PCM WAV.
void WriteWav(const QString& path) {
  const quint32 rate = 8000, samples = 800;
  QByteArray wav;
  const auto u32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i) wav.append(char(v >> (8 * i)));
  };
  const auto u16 = [&](quint16 v) {
    wav.append(char(v));
    wav.append(char(v >> 8));
  };
  wav.append("RIFF");
  u32(36 + samples * 2);
  wav.append("WAVEfmt ");
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  wav.append("data");
  u32(samples * 2);
  wav.append(QByteArray(samples * 2, '\0'));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(wav);
}

TEST(SoundEffects, ANewEffectCutsTheLastAndAMissingOnePlaysNothing) {
  QTemporaryDir folder;
  WriteWav(folder.filePath("Click.wav"));
  WriteWav(folder.filePath("38.wav"));
  SoundEffects sounds(folder.path());

  sounds.Play("Click.wav");
  const QSoundEffect* click = sounds.Current();
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->source().toLocalFile(), folder.filePath("Click.wav"));
  sounds.Play("38.wav");
  ASSERT_NE(sounds.Current(), nullptr);
  EXPECT_EQ(sounds.Current()->source().toLocalFile(), folder.filePath("38.wav"));
  EXPECT_FALSE(click->isPlaying());

  QElapsedTimer clock;
  clock.start();
  sounds.Play("普通攻击_9.wav");
  EXPECT_EQ(sounds.Current(), nullptr);
  sounds.Play("Click.wav");
  EXPECT_EQ(sounds.Current(), click);  // decoded once, played again
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST(QtMusicPlayer, AMissingFileIsHarmless) {
  QtMusicPlayer music;
  EXPECT_FLOAT_EQ(music.Output().volume(), 0.5f);
  EXPECT_EQ(music.Player().loops(), 1);
  QElapsedTimer clock;
  clock.start();
  music.SetUrl("Sounds/NoSuchMusic.mp3");
  music.SetVolume(100);
  music.Play();
  music.SetPlayCount(999);
  QTest::qWait(50);
  music.Stop();
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(music.Player().source().isEmpty());
  EXPECT_NE(music.Player().playbackState(), QMediaPlayer::PlayingState);
  EXPECT_FLOAT_EQ(music.Output().volume(), 1.0f);
  EXPECT_EQ(music.Player().loops(), 999);
}

}  // namespace
}  // namespace qf
