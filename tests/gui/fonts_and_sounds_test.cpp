/*
 * Tests the Qt side of fonts, sound effects, music and the WAV header check, with small files
 * written to temporary folders. The effect tests compare the pointer from Current() and the count
 * from Kept() to tell whether an effect was reused, dropped or refused. A sound that cannot be
 * played must not disturb its caller: it leaves no current effect or an empty music source. The
 * reports of such files are captured from standard error and counted with LinesNaming.
 */
#include <gtest/gtest.h>

#include <string>

#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/fonts.h"
#include "platform/qt/mixer_music.h"
#include "platform/qt/sound_effects.h"
#include "platform/qt/wav_header.h"
#include "tests/support/wav_bytes.h"

namespace qf {
namespace {

// QFontInfo reports the font that was found, not the one asked for, so this needs the faces to be
// installed on the machine as well as the names to be mapped.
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

// FontFamily must name the same face that the system would pick for the Windows name. A name
// without a mapping, here "Sans Serif", comes back unchanged.
TEST(Fonts, AWindowsNameIsAskedForByTheFaceItResolvesTo) {
  const std::pair<const char*, const char*> cases[] = {
      {"微软雅黑", kHeiFace}, {"幼圆", kHeiFace}, {"宋体", kSongFace}, {"楷体", kKaiFace}, {"Sans Serif", "Sans Serif"},
  };
  for (const auto& [name, family] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FontFamily(name), QString::fromUtf8(family));
    EXPECT_EQ(QFontInfo(QFont(FontFamily(name))).family(), QFontInfo(QFont(QString::fromUtf8(name))).family());
  }
}

// A short silent PCM WAV.
void WriteWav(const QString& path) {
  // 800 samples at 8000 per second last a tenth of a second.
  const quint32 rate = 8000, samples = 800;
  QByteArray wav;
  // Writes the low byte first, as WAV requires on every machine.
  const auto u32 = [&](quint32 v) {
    for (int i = 0; i < 4; ++i) wav.append(char(v >> (8 * i)));
  };
  const auto u16 = [&](quint16 v) {
    wav.append(char(v));
    wav.append(char(v >> 8));
  };
  wav.append("RIFF");
  // The RIFF length leaves out its own first 8 bytes: 36 bytes of header and 1600 of samples make
  // 1636 in a file of 1644.
  u32(36 + samples * 2);
  wav.append("WAVEfmt ");
  // A 16-byte format chunk follows: PCM, one channel, the rate, 16000 bytes per second, 2 bytes
  // per sample, 16 bits.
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
  // The pointer is used again after later plays, which is valid as long as the effect is among the
  // kept ones; this test plays just two files that exist.
  const KeptEffect* click = sounds.Current();
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->Path(), folder.filePath("Click.wav"));
  sounds.Play("38.wav");
  ASSERT_NE(sounds.Current(), nullptr);
  EXPECT_EQ(sounds.Current()->Path(), folder.filePath("38.wav"));
  EXPECT_FALSE(click->IsPlaying());

  QElapsedTimer clock;
  clock.start();
  sounds.Play("普通攻击_9.wav");
  // A missing file also ends the effect before it, so there is no current effect rather than the
  // old one.
  EXPECT_EQ(sounds.Current(), nullptr);
  sounds.Play("Click.wav");
  EXPECT_EQ(sounds.Current(), click);  // decoded once, played again
  EXPECT_LT(clock.elapsed(), 1000);
}

// A session plays every effect; only the last played stay decoded.
TEST(SoundEffects, OnlyTheEffectsPlayedLastStayDecoded) {
  QTemporaryDir folder;
  // Two more files than can be kept, so exactly two have to go.
  const int files = static_cast<int>(SoundEffects::kKeptEffects) + 2;
  for (int i = 0; i < files; ++i) WriteWav(folder.filePath(QString::number(i) + ".wav"));
  SoundEffects sounds(folder.path());
  const auto play = [&](int i) { sounds.Play(std::to_string(i) + ".wav"); };

  play(0);
  const KeptEffect* first = sounds.Current();
  // Fills the store to its limit. If it held four, 0 to 3 would be in it now; playing 0 again
  // makes 1 the oldest, and the two files after that push out 1 and 2.
  for (int i = 1; i < files - 2; ++i) play(i);
  play(0);  // played again: among the last now
  play(files - 2);
  play(files - 1);  // the kept ones are full: the oldest, 1 and 2, go
  EXPECT_EQ(sounds.Kept(), SoundEffects::kKeptEffects);
  play(0);
  // The same object as at the start: replaying 0 saved it. Had the order of first playing counted,
  // 0 would have been dropped first.
  EXPECT_EQ(sounds.Current(), first);
  EXPECT_EQ(sounds.Current()->Path(), folder.filePath("0.wav"));
  play(1);  // decoded again, in place of the oldest
  // Effect 1 had been dropped, so it is loaded anew, and another must go for the count to stay at
  // the limit.
  EXPECT_EQ(sounds.Kept(), SoundEffects::kKeptEffects);
  EXPECT_EQ(sounds.Current()->Path(), folder.filePath("1.wav"));
}

TEST(MixerMusic, AMissingFileIsHarmless) {
  MixerMusic music;
  // The values before anything is set; the end of the test shows that both setters work without a
  // playable file.
  EXPECT_EQ(music.Volume(), 50);
  EXPECT_EQ(music.PlayCount(), 1);
  QElapsedTimer clock;
  clock.start();
  music.SetUrl("Sounds/NoSuchMusic.mp3");
  music.SetVolume(100);
  music.Play();
  music.SetPlayCount(999);
  // Lets the event loop run, so that anything the player does later also happens within the test.
  QTest::qWait(50);
  music.Stop();
  EXPECT_LT(clock.elapsed(), 2000);
  EXPECT_TRUE(music.Source().isEmpty());
  EXPECT_FALSE(music.Playing());
  EXPECT_EQ(music.Volume(), 100);
  EXPECT_EQ(music.PlayCount(), 999);
}

// The lines of a captured standard error that hold `what`.
int LinesNaming(const std::string& captured, const QString& what) {
  int lines = 0;
  // Each line adds 0 or 1, however often it holds the text.
  for (const QString& line : QString::fromStdString(captured).split('\n')) lines += line.contains(what);
  return lines;
}

TEST(WavHeader, AHeaderThatDoesNotFitItsFileIsNamed) {
  using test::Data;
  using test::PcmFormat;
  using test::RiffWave;
  using test::WavChunk;
  // Chunks start at even offsets. The length says 5 but 6 bytes are stored, so a reader that does
  // not skip the padding byte would miss the format chunk after it.
  const WavChunk list{"LIST", 5, QByteArray(5, 'x') + QByteArray(1, '\0')};  // odd length, padded
  struct Case {
    const char* what;
    QByteArray file;
    const char* problem;  // nullptr: fits
  };
  // clang-format off
  const Case cases[] = {
      {"fits", test::GoodWav(), nullptr},
      {"an empty data chunk", RiffWave({PcmFormat(), Data(0, 0)}), nullptr},
      {"another chunk first, padded", RiffWave({list, PcmFormat(), Data(8, 8)}), nullptr},
      {"an odd data length at the end, unpadded", RiffWave({PcmFormat(), Data(7, 7)}), nullptr},
      {"data longer than the file", test::BrokenWav(), "its \"data\" chunk claims 64000 bytes, the file holds 100"},
      {"data as long as the file, less one", RiffWave({PcmFormat(), Data(101, 100)}),
       "its \"data\" chunk claims 101 bytes, the file holds 100"},
      {"a format chunk past the end", RiffWave({{"fmt ", 40, PcmFormat().bytes}}), "its \"fmt \" chunk claims 40 bytes, the file holds 16"},
      {"a short format chunk", RiffWave({{"fmt ", 8, QByteArray(8, '\0')}, Data(8, 8)}), "its \"fmt \" chunk is too short"},
      {"no format chunk", RiffWave({Data(8, 8)}), "no \"fmt \" chunk before the data"},
      {"no data chunk", RiffWave({PcmFormat()}), "no \"data\" chunk"},
      {"cut inside a chunk header", RiffWave({PcmFormat()}) + "dat", "no \"data\" chunk"},
      {"no chunks", RiffWave({}), "no \"fmt \" chunk"},
      {"cut inside the RIFF header", QByteArray("RIFF\x10\0\0\0WAV"), "not a RIFF WAVE file"},
      {"not a WAV", QByteArray("ID3\x03\0\0\0\0\0\0\0\0\0\0"), "not a RIFF WAVE file"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An empty result means that the header fits; otherwise it is the text that the sound's report
    // contains.
    const std::optional<std::string> problem = WavHeaderProblem(c.file.toStdString());
    if (c.problem) {
      EXPECT_EQ(problem, std::string(c.problem));
    } else {
      EXPECT_EQ(problem, std::nullopt);
    }
  }
}

TEST(SoundEffects, AWavWhoseHeaderDoesNotFitIsRefusedOnceAndNeverPlayed) {
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteFile(folder.filePath("Broken.wav"), test::BrokenWav()));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Click.wav"), test::GoodWav()));
  SoundEffects sounds(folder.path());
  testing::internal::CaptureStderr();
  sounds.Play("Click.wav");
  const KeptEffect* click = sounds.Current();
  ASSERT_NE(click, nullptr);
  sounds.Play("Broken.wav");
  EXPECT_EQ(sounds.Current(), nullptr);  // and the effect before it was cut
  EXPECT_FALSE(click->IsPlaying());
  // A good file takes the refused name. If it were read again it would play, and the current
  // effect below would not be null.
  QFile::remove(folder.filePath("Broken.wav"));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Broken.wav"), test::GoodWav()));  // not read again
  sounds.Play("Broken.wav");
  EXPECT_EQ(sounds.Current(), nullptr);
  sounds.Play("Click.wav");
  EXPECT_EQ(sounds.Current(), click);
  const std::string log = testing::internal::GetCapturedStderr();
  // The broken name was played twice but may be reported once.
  EXPECT_EQ(LinesNaming(log, folder.filePath("Broken.wav")), 1) << log;
  EXPECT_EQ(LinesNaming(log, "Sound not played, its \"data\" chunk claims 64000 bytes, the file holds 100: "), 1)
      << log;
  EXPECT_EQ(LinesNaming(log, "Click.wav"), 0) << log;
}

TEST(MixerMusic, AMissingOrUndecodableFileIsReportedOncePerFile) {
  QTemporaryDir folder;
  const QString junk = folder.filePath("Junk.mp3"), missing = folder.filePath("Missing.mp3");
  QByteArray noise;
  // A fixed pattern instead of random bytes, so each run is the same. The values end at 250, so
  // the byte 0xff, with which an MP3 frame starts, does not occur.
  for (int i = 0; i < 4000; ++i) noise.append(char(i * 7919 % 251));
  ASSERT_TRUE(test::WriteFile(junk, noise));
  MixerMusic music;
  testing::internal::CaptureStderr();
  // The two files alternate, so remembering just the last failure would not be enough: it would
  // report each file twice.
  for (int i = 0; i < 2; ++i) {
    music.SetUrl(missing.toStdString());
    music.SetUrl(junk.toStdString());
    // Found out before anything plays.
    EXPECT_TRUE(music.Source().isEmpty());
    EXPECT_FALSE(music.Playing());
  }
  music.Stop();
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(LinesNaming(log, "Music not played, no such file: " + missing), 1) << log;
  EXPECT_EQ(LinesNaming(log, junk), 1) << log;
  // One line for the missing file and one for the junk, and no further report of either.
  EXPECT_EQ(LinesNaming(log, "Music not played, "), 2) << log;
}

}  // namespace
}  // namespace qf
