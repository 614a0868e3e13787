// Sound files as a broken or hostile system leaves them, on the effects and
// the music, and the game without a sound device.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL_mixer.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/audio_on_demand.h"
#include "platform/qt/mixer_music.h"
#include "platform/qt/mixer_output.h"
#include "platform/qt/mp3_header.h"
#include "platform/qt/sound_effects.h"
#include "tests/support/wav_bytes.h"

namespace qf {
namespace {

using test::Data;
using test::Format;
using test::PcmFormat;
using test::RiffWave;
using test::WavChunk;

// How long a step may take before it counts as hung.
constexpr qint64 kHungMs = 3000;

// Runs `step` and says whether it came back in time.
bool ReturnsAtOnce(const std::function<void()>& step) {
  // The step runs on the calling thread and its time is judged once it is back: 2999 ms passes,
  // 3000 does not.
  QElapsedTimer clock;
  clock.start();
  step();
  return clock.elapsed() < kHungMs;
}

// The lines of a captured standard error.
std::vector<std::string> Lines(const std::string& captured) {
  std::vector<std::string> lines;
  // Empty parts are dropped, so the newline that ends the last message adds no line: "a\nb\n"
  // gives two, and an empty capture gives none.
  for (const QString& line : QString::fromStdString(captured).split('\n', Qt::SkipEmptyParts)) {
    lines.push_back(line.toStdString());
  }
  return lines;
}

// `seconds` of a 440 Hz tone.
QByteArray ToneWav(quint16 channels, quint32 rate, quint16 bits, double seconds, const WavChunk* before = nullptr) {
  // The frame count is rounded down, and align is the size of one frame: stereo at 16 bits takes 2
  // * 16 / 8 = 4 bytes.
  const int frames = static_cast<int>(rate * seconds), align = channels * bits / 8;
  QByteArray samples;
  for (int i = 0; i < frames; ++i) {
    const double v = std::sin(2 * M_PI * 440 * i / rate) * 0.3;
    for (int c = 0; c < channels; ++c) {
      // WAV keeps 8-bit samples unsigned around 128 and 16-bit ones signed, low byte first. At an
      // amplitude of 0.3 the former stay within 90 to 166, the latter within ±9830, so neither
      // clips.
      if (bits == 8) {
        samples.append(char(128 + static_cast<int>(v * 127)));
      } else {
        samples.append(test::Le16(quint16(static_cast<qint16>(v * 32767))));
      }
    }
  }
  const WavChunk data{"data", quint32(frames * align), samples};
  return before ? RiffWave({*before, Format(1, channels, rate, bits), data})
                : RiffWave({Format(1, channels, rate, bits), data});
}

// A chunk of odd length before the format, padded as RIFF pads it.
const WavChunk kOddList{"LIST", 5, QByteArray(5, 'x') + QByteArray(1, '\0')};

// One way for a sound to be unplayable. `make` puts it at the path, and `problem` is the reason
// expected in the message, between "Sound not played, " and the path.
struct BrokenSound {
  const char* what;
  std::function<bool(const QString& path)> make;  // false: not made
  std::string problem;
};

// The lambda holds its own copy of the bytes, since it is called long after the temporary they
// were built in is gone.
std::function<bool(const QString&)> Bytes(const QByteArray& bytes) {
  return [bytes](const QString& path) { return test::WriteFile(path, bytes); };
}

// Each broken file is played twice while a good effect sounds: the effect must stop, nothing may
// become current, and the reason must be printed once. A run of good files then checks the limits
// on what is kept, and the player is destroyed just after starting one.
TEST(SoundEffects, BrokenFilesAreRefusedWithTheirReasonAndGoodOnesPlayUntilThePlayerGoes) {
  QTemporaryDir folder;
  std::shared_ptr<MixerOutput> output = MixerOutput::Shared();
  ASSERT_NE(output, nullptr);
  // The decoded size depends on the format of the output, so the expected message takes it from
  // there instead of from a fixed number.
  const std::uint64_t overBudget = output->ConvertedBytes(1'000'000, 8000);
  const WavChunk list{"LIST", 4, "INFO"};
  // Each entry pairs a file with the exact text of its refusal. For example, 7 bytes of 16-bit
  // mono data are three frames of 2 bytes and one byte over, and a block align of 4 contradicts
  // the 1 × 2 bytes that the format gives.
  const BrokenSound broken[] = {
      {"16-bit data of odd length", Bytes(RiffWave({PcmFormat(), Data(7, 7)})),
       "its data of 7 bytes is not a whole number of 2-byte frames"},
      {"24-bit data not a multiple of 3", Bytes(RiffWave({Format(1, 1, 8000, 24), Data(10, 10)})),
       "it has 24-bit samples, not 8 or 16"},
      {"no data after an 18-byte format chunk", Bytes(RiffWave({Format(1, 1, 8000, 16, -1, 2), Data(0, 0)})),
       "it holds no sound"},
      {"no data after a LIST chunk", Bytes(RiffWave({list, PcmFormat(), Data(0, 0)})), "it holds no sound"},
      {"a rate of 1 Hz", Bytes(RiffWave({Format(1, 1, 1, 16), Data(2, 2)})), "its rate is 1 Hz, not 8000 to 192000"},
      {"a rate of 10 Hz", Bytes(RiffWave({Format(1, 2, 10, 16), Data(40, 40)})),
       "its rate is 10 Hz, not 8000 to 192000"},
      {"a rate of 0", Bytes(RiffWave({Format(1, 1, 0, 16), Data(2, 2)})), "its rate is 0 Hz, not 8000 to 192000"},
      {"a rate over 192 kHz", Bytes(RiffWave({Format(1, 1, 384000, 16), Data(2, 2)})),
       "its rate is 384000 Hz, not 8000 to 192000"},
      {"no channels", Bytes(RiffWave({Format(1, 0, 8000, 16, 2), Data(2, 2)})), "it has 0 channels, not 1 or 2"},
      {"three channels", Bytes(RiffWave({Format(1, 3, 8000, 16), Data(6, 6)})), "it has 3 channels, not 1 or 2"},
      {"floating-point samples", Bytes(RiffWave({Format(3, 1, 8000, 32), Data(4, 4)})), "it is not PCM (format 3)"},
      {"a block align that is no frame", Bytes(RiffWave({Format(1, 1, 8000, 16, 4), Data(8, 8)})),
       "its block align is 4, not 2 (channels × bytes a sample)"},
      {"data longer than the file", Bytes(test::BrokenWav()), "its \"data\" chunk claims 64000 bytes, the file holds 100"},
      {"an MP3 by another name", Bytes(QByteArray("ID3\x03\0\0\0\0\0\0\0\0\0\0", 14)), "not a RIFF WAVE file"},
      {"empty", Bytes(QByteArray()), "not a RIFF WAVE file"},
      {"1.5 GB",
       [](const QString& path) {
         // The file starts as a good WAV, so its size is what is left to refuse: 1536 × 2^20 =
         // 1610612736 bytes, the number in the message.
         QFile f(path);  // sparse: the disk holds only the header
         return test::WriteFile(path, test::GoodWav()) && f.resize(qint64{1536} << 20);
       },
       "it is 1610612736 bytes, over the 16 MB allowed"},
      {"47 minutes decoded", Bytes(RiffWave({Format(1, 1, 8000, 8), Data(1'000'000, 1'000'000)})),
       "decoded it would take " + std::to_string(overBudget) + " bytes, over the 8 MB kept for effects"},
      {"a FIFO", [](const QString& path) { return mkfifo(path.toLocal8Bit().constData(), 0600) == 0; },
       "not a regular file"},
      {"a folder", [](const QString& path) { return QDir().mkdir(path); }, "not a regular file"},
  };
  ASSERT_TRUE(test::WriteFile(folder.filePath("Click.wav"), test::GoodWav()));
  // Held by pointer so that the end of the test can destroy the player inside a timed step.
  auto sounds = std::make_unique<SoundEffects>(folder.path(), output);
  int n = 0;
  for (const BrokenSound& b : broken) {
    SCOPED_TRACE(b.what);
    // A new name for each case, so that a refusal remembered from one file cannot answer for the
    // next.
    const QString file = QStringLiteral("Broken%1.wav").arg(++n), path = folder.filePath(file);
    ASSERT_TRUE(b.make(path));
    // Something has to be sounding first, or the check that a refused sound still cuts the current
    // one would prove nothing.
    sounds->Play("Click.wav");
    const KeptEffect* click = sounds->Current();
    ASSERT_NE(click, nullptr);
    EXPECT_TRUE(click->IsPlaying());
    // The capture spans both plays of the broken file, so the single line expected below also
    // shows that the second refusal is silent.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(ReturnsAtOnce([&] { sounds->Play(file.toStdString()); }));
    EXPECT_EQ(sounds->Current(), nullptr);
    // The effect is read through the pointer taken earlier, which relies on the player still
    // keeping it after it is cut.
    EXPECT_FALSE(click->IsPlaying());                                       // cut all the same
    EXPECT_TRUE(ReturnsAtOnce([&] { sounds->Play(file.toStdString()); }));  // refused, not read again
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()),
              std::vector<std::string>{"Sound not played, " + b.problem + ": " + path.toStdString()});
  }

  // More good effects than are kept, of every format the effects play.
  const quint32 rates[] = {8000, 11025, 22050, 44100, 48000, 96000, 192000};
  testing::internal::CaptureStderr();
  for (int i = 0; i < 24; ++i) {
    SCOPED_TRACE(i);
    const QString file = QStringLiteral("Good%1.wav").arg(i);
    // Channels alternate with each file and the sample size with each pair: mono 8, stereo 8, mono
    // 16, stereo 16. That cycle of 4 runs against the 7 rates, so no combination comes back before
    // file 28 and all 24 differ. Every third file also has the odd chunk before its format.
    const quint16 channels = 1 + i % 2, bits = i / 2 % 2 ? 16 : 8;
    ASSERT_TRUE(test::WriteFile(folder.filePath(file),
                                ToneWav(channels, rates[i % 7], bits, 0.5, i % 3 == 0 ? &kOddList : nullptr)));
    EXPECT_TRUE(ReturnsAtOnce([&] { sounds->Play(file.toStdString()); }));
    ASSERT_NE(sounds->Current(), nullptr);
    EXPECT_EQ(sounds->Current()->Path(), folder.filePath(file));
    EXPECT_TRUE(sounds->Current()->IsPlaying());
    // Checked after each file, since the limits must hold all along and not just once the run is
    // over.
    EXPECT_LE(sounds->Kept(), SoundEffects::kKeptEffects);
    EXPECT_LE(sounds->KeptBytes(), SoundEffects::kKeptBytes);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // The last tone lasts half a second and has only just started, so the player goes while it may
  // still be sounding.
  EXPECT_TRUE(ReturnsAtOnce([&] { sounds.reset(); }));
}

// A session that plays long effects keeps no more of them than its budget.
TEST(SoundEffects, TheKeptEffectsStayWithinTheirBytes) {
  QTemporaryDir folder;
  SoundEffects sounds(folder.path());
  // 441000 frames of 4 bytes make 1764000 bytes.
  const QByteArray tenSeconds = ToneWav(2, 44100, 16, 10);  // 1.7 MB decoded
  for (int i = 0; i < 8; ++i) {
    const QString file = QStringLiteral("%1.wav").arg(i);
    ASSERT_TRUE(test::WriteFile(folder.filePath(file), tenSeconds));
    sounds.Play(file.toStdString());
    ASSERT_NE(sounds.Current(), nullptr);
    EXPECT_EQ(sounds.Current()->Path(), folder.filePath(file));
    EXPECT_LE(sounds.KeptBytes(), SoundEffects::kKeptBytes);
  }
  // Four of these take 7056000 bytes and a fifth would bring them to 8820000, over the 8 MB
  // budget, so the older ones had to go.
  EXPECT_EQ(sounds.Kept(), 4u);
  // Playing a kept effect again neither adds a second copy nor pushes another one out.
  sounds.Play("7.wav");  // the last played stays
  EXPECT_EQ(sounds.Kept(), 4u);
}

// A short MP3, encoded the way the generator encodes the game's music.
QByteArray EncodedMp3(const QTemporaryDir& folder, double seconds) {
  // Any failure on the way, in writing the tone, running the encoder or reading its result, gives
  // an empty array, which the callers must check before they use it.
  const QString wav = folder.filePath("tone.wav"), mp3 = folder.filePath("tone.mp3");
  if (!test::WriteFile(wav, ToneWav(1, 44100, 16, seconds))) return {};
  QProcess lame;
  lame.start(QStringLiteral(QF_LAME), {QStringLiteral("--quiet"), wav, mp3});
  // The wait also returns false when the encoder could not be started, so a missing program ends
  // here too.
  if (!lame.waitForFinished(30000) || lame.exitCode() != 0) return {};
  QFile f(mp3);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The check is on content alone: a frame must stand at the very start, or right behind the ID3 tag
// when there is one.
TEST(Mp3Start, AnMp3BeginsWithAFrameAfterItsTagAndItsPadding) {
  QTemporaryDir folder;
  const QByteArray mp3 = EncodedMp3(folder, 0.2);
  ASSERT_FALSE(mp3.isEmpty());
  // An ID3v2.4 tag of 20 bytes, its last ten zero padding.
  const QByteArray tag =
      QByteArray("ID3\x04\0\0\0\0\0\x14", 10) + QByteArray("TIT2\0\0\0\x02\0\0", 10) + QByteArray(10, '\0');
  // The remainders run from 0 to 250, so no byte is 0xFF, with which an MPEG audio frame begins.
  // The noise can never pass for a frame by chance.
  QByteArray noise;
  for (int i = 0; i < 4000; ++i) noise.append(char(i * 7919 % 251));
  struct Case {
    const char* what;
    QByteArray file;
    std::optional<std::string> problem;
  };
  // The tag is a 10-byte header that gives a size of 20, so the frame is looked for at byte 30,
  // past the padding. In the last case a whole MP3 follows the bad sync at byte 4, and the file is
  // refused all the same.
  const Case cases[] = {
      {"as encoded", mp3, std::nullopt},
      {"behind a padded tag", tag + mp3, std::nullopt},
      {"noise", noise, "not an MP3 file"},
      {"a tag and noise", tag + noise, "no MPEG audio frame after its ID3 tag"},
      {"a tag and nothing", tag, "no MPEG audio frame after its ID3 tag"},
      {"a WAV", test::GoodWav(), "not an MP3 file"},
      {"empty", QByteArray(), "not an MP3 file"},
      {"a sync with a reserved version", QByteArray("\xFF\xE8\x90\x00", 4) + mp3, "not an MP3 file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = c.file.toStdString();
    // The check reads through this callback by offset and count. A read past the end gives an
    // empty string, and one that crosses it gives the bytes there are; without the test, substr
    // would throw for an offset beyond the end.
    EXPECT_EQ(Mp3StartProblem([&](std::uint64_t at, std::size_t count) {
                return at < bytes.size() ? bytes.substr(at, count) : std::string();
              }),
              c.problem);
  }
}

TEST(MixerMusic, TheVolumeAndThePlayCountReachTheMixer) {
  QTemporaryDir folder;
  const QByteArray mp3 = EncodedMp3(folder, 0.3);
  ASSERT_FALSE(mp3.isEmpty());
  ASSERT_TRUE(test::WriteFile(folder.filePath("Short.mp3"), mp3));
  const std::string url = folder.filePath("Short.mp3").toStdString();
  MixerMusic music;
  // An argument of -1 asks the mixer for its volume without changing it.
  EXPECT_EQ(Mix_VolumeMusic(-1), 64);  // 50 of 100
  // Percent is scaled to the mixer's 0 to 128 and rounded down: 30 gives 38.4, so 38. Values
  // outside 0 to 100 are brought to the nearer end.
  const std::pair<int, int> volumes[] = {{100, 128}, {0, 0}, {30, 38}, {150, 128}, {-5, 0}};
  for (const auto& [percent, mixer] : volumes) {
    music.SetVolume(percent);
    EXPECT_EQ(Mix_VolumeMusic(-1), mixer) << percent;
  }

  // As the battle starts its music: URL, volume, play, then the count.
  testing::internal::CaptureStderr();
  music.SetUrl(url);
  music.SetVolume(100);
  music.Play();
  EXPECT_TRUE(music.Playing());
  // The count comes after Play and must apply to the music already running, without stopping it.
  music.SetPlayCount(3);
  EXPECT_TRUE(music.Playing());
  EXPECT_EQ(music.Source(), folder.filePath("Short.mp3"));
  // One play lasts about 0.3 s and three about 0.9 s, so at 0.7 s music still sounds only if the
  // count took effect.
  QTest::qWait(700);  // past the end of a single play
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !music.Playing(); }, 10000));

  music.SetPlayCount(1);
  music.Play();
  EXPECT_TRUE(music.Playing());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !music.Playing(); }, 10000));
  music.SetUrl(url);  // a new URL plays at once
  EXPECT_TRUE(music.Playing());
  music.Stop();
  EXPECT_FALSE(music.Playing());
  EXPECT_EQ(music.Source(), folder.filePath("Short.mp3"));  // kept for the next play
  // The capture has been open since the first URL, so none of these steps may have printed
  // anything.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(MixerMusic, AFileThatIsNoMp3OrNoRegularFileIsOneLineAndNothingElse) {
  QTemporaryDir folder;
  QByteArray noise;
  for (int i = 0; i < 4000; ++i) noise.append(char(i * 7919 % 251));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Noise.mp3"), noise));
  // A sound file in good order, but no MP3: the content decides, not the ending of the name.
  ASSERT_TRUE(test::WriteFile(folder.filePath("Wave.mp3"), test::GoodWav()));
  // Nobody writes to this FIFO, so opening it for reading in the usual way would block. That is
  // why the steps below are timed.
  ASSERT_EQ(mkfifo(folder.filePath("Fifo.mp3").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QDir().mkdir(folder.filePath("Folder.mp3")));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Huge.mp3"), QByteArray()));
  // 65 × 2^20 = 68157440 bytes, one megabyte over the limit; growing an empty file avoids writing
  // them.
  ASSERT_TRUE(QFile(folder.filePath("Huge.mp3")).resize(qint64{65} << 20));
  const std::pair<const char*, const char*> cases[] = {
      {"Noise.mp3", "not an MP3 file"},
      {"Wave.mp3", "not an MP3 file"},
      {"Fifo.mp3", "not a regular file"},
      {"Folder.mp3", "not a regular file"},
      {"Huge.mp3", "it is 68157440 bytes, over the 64 MB allowed"},
  };
  MixerMusic music;
  for (const auto& [file, problem] : cases) {
    SCOPED_TRACE(file);
    const QString path = folder.filePath(QString::fromLatin1(file));
    testing::internal::CaptureStderr();
    // Setting a URL already starts the music, so these are three attempts at the same file, and
    // together they may print one line.
    EXPECT_TRUE(ReturnsAtOnce([&] {
      music.SetUrl(path.toStdString());
      music.Play();
      music.SetUrl(path.toStdString());
    }));
    EXPECT_FALSE(music.Playing());
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()),
              std::vector<std::string>{std::string("Music not played, ") + problem + ": " + path.toStdString()});
  }
}

// Ctrl+C and kill go on ending the game once its sound is open.
TEST(MixerOutput, OpeningTheSoundLeavesTheSignalsToTheGame) {
  struct sigaction before[2], after[2];
  const int kSignals[2] = {SIGINT, SIGTERM};
  // With a null new action sigaction only reports the present one. SDL can install handlers of its
  // own for these two signals, hence the comparison before and after.
  for (int i = 0; i < 2; ++i) sigaction(kSignals[i], nullptr, &before[i]);
  std::shared_ptr<MixerOutput> output = MixerOutput::Shared();
  ASSERT_NE(output, nullptr);
  for (int i = 0; i < 2; ++i) {
    sigaction(kSignals[i], nullptr, &after[i]);
    EXPECT_EQ(after[i].sa_handler, before[i].sa_handler) << kSignals[i];
  }
}

// In a child process: the game's sounds and music where no driver finds a
// sound device (no sound server, no such sound card).
[[noreturn]] void PlayWithoutASoundDevice(const QString& folder) {
  // The environment must be set before the audio module is loaded and looks for a device. A driver
  // named in SDL_AUDIODRIVER would be used in place of that search, so the name is removed.
  qunsetenv("SDL_AUDIODRIVER");
  qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
  qputenv("PIPEWIRE_REMOTE", "qf-no-such-remote");
  qputenv("ALSA_CARD", "QfNoSuchCard");
  const AudioModule* module = LoadAudioModule();
  // A code of its own, so that a module that did not load fails the test, which expects 0.
  if (!module) std::exit(2);
  std::unique_ptr<EffectPlayer> effects = module->makeEffects(folder);
  std::unique_ptr<MusicPlayer> music = module->makeMusic();
  // Good, broken and good again: with no device, neither the broken file nor the missing music
  // below may add a line to the one about the device.
  for (const char* file : {"Click.wav", "Broken.wav", "Click.wav"}) effects->Play(file);
  music->SetUrl(QDir(folder).filePath("Missing.mp3").toStdString());
  music->SetVolume(100);
  music->Play();
  music->SetPlayCount(999);
  music->Stop();
  // _Exit neither flushes streams nor runs destructors or exit handlers, so the output is flushed
  // by hand, and the players are not taken down here.
  std::fflush(stderr);
  std::_Exit(0);
}

// The child's standard error holds one line, the game's, besides Qt's own
// about the platform it starts on.
class OneLineOfTheGames final : public testing::MatcherInterface<const std::string&> {
 public:
  bool MatchAndExplain(const std::string& err, testing::MatchResultListener*) const override {
    std::vector<std::string> lines;
    for (const std::string& line : Lines(err)) {
      // rfind with position 0 can match only at the start, so this drops the lines that begin with
      // the prefix and no others.
      if (line.rfind("QStandardPaths: ", 0) != 0) lines.push_back(line);
    }
    return lines.size() == 1 && lines[0].rfind("No sound device, the game runs silent (", 0) == 0;
  }
  void DescribeTo(std::ostream* os) const override { *os << "one line: No sound device, the game runs silent (...)"; }
};

TEST(SoundDevice, WithoutOneTheGameSaysSoOnceAndTheAudioStackSaysNothing) {
  // In this style the child is a fresh run of the test program, not a bare fork, so it does not
  // inherit a sound output opened by earlier tests. It runs this test from the top and so makes
  // its own folder and files.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteFile(folder.filePath("Click.wav"), test::GoodWav()));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Broken.wav"), test::BrokenWav()));
  // The exit code and the captured standard error must both match. The Matcher takes ownership of
  // the object made with new.
  EXPECT_EXIT(PlayWithoutASoundDevice(folder.path()), testing::ExitedWithCode(0),
              testing::Matcher<const std::string&>(new OneLineOfTheGames));
}

}  // namespace
}  // namespace qf
