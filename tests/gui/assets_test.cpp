// The generated pictures and sounds: every file the game can read is there in
// its format and size, and the generator gives the same bytes every time.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/asset_names.h"
#include "rules/skill_choice.h"
#include "rules/status.h"

namespace qf {
namespace {

// Both PNG kinds go through CheckPng; the one with alpha must also be stored as RGBA and have at
// least one see-through pixel.
enum class Format { Png, PngWithAlpha, Jpeg, Wav, Mp3 };

// Filled by position in Inventory, so the order of the members matters: sounds pass 0, 0 for the
// picture size to reach the two lengths.
struct Expected {
  std::string path;
  Format format;
  int width = 0, height = 0;              // pictures
  double minSeconds = 0, maxSeconds = 0;  // sounds
};

// An empty key counts as numeric too, since no character in it is a non-digit. Callers must drop
// empty keys first.
bool IsSkillKey(std::string_view key) { return key.find_first_not_of("0123456789") == std::string_view::npos; }

// Every file the game reads, from the game's own tables.
std::vector<Expected> Inventory() {
  std::vector<Expected> files;
  // A set, so that a skill found in several pools gives one icon and one sound.
  std::set<int> skills = {kNormalAttack};
  for (const auto& pool : kSkillPools) skills.insert(pool.begin(), pool.end());
  for (const int id : skills) files.push_back({SkillIconPath(id), Format::Png, 48, 48});
  for (int id = 0; id < kPassiveIds; ++id) files.push_back({PassiveIconPath(id), Format::Png, 32, 32});
  // Statuses may share an icon; the set lets each shared picture enter the list once.
  std::set<std::string> keys;
  for (int i = 0; i < kStatusCount; ++i) {
    const std::string_view key = StatusIconKey(static_cast<StatusId>(i));
    // This must come before the numeric test: IsSkillKey accepts an empty key, and std::stoi would
    // then throw on it.
    if (key.empty()) continue;
    // A numeric key names a skill's own icon, which is drawn at 32 × 32 here.
    if (IsSkillKey(key))
      EXPECT_TRUE(skills.count(std::stoi(std::string(key)))) << key;
    else if (keys.insert(std::string(key)).second)
      files.push_back({StatusIconPath(key), Format::Png, 32, 32});
  }
  for (const std::string_view overlay : {kCooldownOverlay, kSilenceOverlay, kSelectFrame}) {
    files.push_back({std::string(overlay), Format::PngWithAlpha, 48, 48});
  }
  files.push_back({std::string(kHudFrame), Format::PngWithAlpha, 1007, 560});
  files.push_back({std::string(kHealthBarPicture), Format::Png, 427, 10});
  files.push_back({std::string(kMagicBarPicture), Format::Png, 200, 10});
  for (const BackgroundChoice& c : kBackgroundChoices) files.push_back({std::string(c.file), Format::Jpeg, 1007, 560});
  files.push_back({std::string(kHelpPicture), Format::Jpeg, 1007, 560});

  // Sounds, with the lengths the turns leave them.
  const auto sound = [](std::string_view name) { return std::string(kSoundFolder) + "/" + std::string(name); };
  for (const int id : skills) {
    // The normal attack has a list of sounds of its own, added below.
    if (id == kNormalAttack) continue;
    if (id == 30) {  // nine slashes, the last at 3360 ms
      // The ninth slash starts at 8 × 420 = 3360 ms, so a file shorter than 3.4 s would cut it
      // off.
      files.push_back({sound(SkillSound(id)), Format::Wav, 0, 0, 3.4, 3.8});
    } else {
      files.push_back({sound(SkillSound(id)), Format::Wav, 0, 0, 0.3, 1.5});
    }
  }
  files.push_back({sound(kClickSound), Format::Wav, 0, 0, 0.02, 0.08});
  files.push_back({sound(kSilenceSound), Format::Wav, 0, 0, 0.15, 0.4});
  for (const std::string_view s : kNormalAttackSounds) files.push_back({sound(s), Format::Wav, 0, 0, 0.2, 0.4});
  for (const PassiveSound& s : kPassiveAttackSounds) files.push_back({sound(s.file), Format::Wav, 0, 0, 0.3, 0.7});
  files.push_back({std::string(kBattleMusic), Format::Mp3, 0, 0, 45, 70});
  files.push_back({std::string(kBattleEndMusic), Format::Mp3, 0, 0, 3, 15});
  return files;
}

// PNG numbers have their high byte first: 00 00 03 EF is 3 × 256 + 239 = 1007. Each byte passes
// through uint8_t because a plain char may be signed and would spread its sign over the higher
// bits. The caller makes sure that four bytes are there.
std::uint32_t Be32(const QByteArray& b, int at) {
  return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint8_t(b[at + 3]);
}
// WAV numbers have their low byte first: 44 AC 00 00 is 44100.
std::uint32_t Le32(const QByteArray& b, int at) {
  return std::uint8_t(b[at]) | (std::uint32_t(std::uint8_t(b[at + 1])) << 8) |
         (std::uint32_t(std::uint8_t(b[at + 2])) << 16) | (std::uint32_t(std::uint8_t(b[at + 3])) << 24);
}
int Le16(const QByteArray& b, int at) { return std::uint8_t(b[at]) | (std::uint8_t(b[at + 1]) << 8); }

// Reads fixed offsets, which works because IHDR must be a PNG's first chunk: 8 bytes of signature,
// 4 of length, the type at 12, then width, height, bit depth and the colour type at 25. A failed
// ASSERT here leaves this helper alone, so the caller goes on to the next file; the same holds for
// the other checkers.
void CheckPng(const QByteArray& b, const Expected& e) {
  ASSERT_TRUE(b.startsWith("\x89PNG\r\n\x1a\n")) << e.path;
  ASSERT_EQ(b.mid(12, 4), "IHDR") << e.path;
  EXPECT_EQ(Be32(b, 16), std::uint32_t(e.width)) << e.path;
  EXPECT_EQ(Be32(b, 20), std::uint32_t(e.height)) << e.path;
  // No text or time chunks: the bytes depend on the pixels alone.
  for (const char* chunk : {"tEXt", "zTXt", "iTXt", "tIME"}) EXPECT_FALSE(b.contains(chunk)) << e.path << " " << chunk;
  if (e.format == Format::PngWithAlpha) {
    EXPECT_EQ(std::uint8_t(b[25]), 6) << e.path << ": not RGBA";
    // The colour type alone proves little, as an RGBA picture can be opaque all over. The scan
    // stops at the first pixel below full alpha. A picture that cannot be decoded has height 0, so
    // the flag stays false and the check fails.
    const QImage image = QImage::fromData(b);
    bool clear = false;
    for (int y = 0; y < image.height() && !clear; ++y) {
      for (int x = 0; x < image.width() && !clear; ++x) clear = qAlpha(image.pixel(x, y)) < 255;
    }
    EXPECT_TRUE(clear) << e.path << ": overlays need see-through pixels";
  }
}

// A JPEG's size has no fixed place, so this walks the segments after the two-byte start marker
// until it meets a frame header.
void CheckJpeg(const QByteArray& b, const Expected& e) {
  ASSERT_TRUE(b.startsWith("\xff\xd8")) << e.path;
  int at = 2;
  // The furthest byte read below is at + 8, which this bound covers.
  while (at + 9 < b.size() && std::uint8_t(b[at]) == 0xff) {
    const int marker = std::uint8_t(b[at + 1]);
    const int length = (std::uint8_t(b[at + 2]) << 8) | std::uint8_t(b[at + 3]);
    // Baseline and progressive frame headers. After marker, length and a precision byte comes the
    // height, and then the width.
    if (marker == 0xc0 || marker == 0xc2) {
      EXPECT_EQ((std::uint8_t(b[at + 5]) << 8) | std::uint8_t(b[at + 6]), e.height) << e.path;
      EXPECT_EQ((std::uint8_t(b[at + 7]) << 8) | std::uint8_t(b[at + 8]), e.width) << e.path;
      return;
    }
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // is followed by one at 20.
    at += 2 + length;
  }
  ADD_FAILURE() << e.path << ": no frame header";
}

// Expects the plain 44-byte header, with the data chunk right after a 16-byte format chunk. Energy
// relies on this layout when it skips 44 bytes.
void CheckWav(const QByteArray& b, const Expected& e) {
  ASSERT_GE(b.size(), 44) << e.path;
  ASSERT_TRUE(b.startsWith("RIFF") && b.mid(8, 8) == "WAVEfmt ") << e.path;
  EXPECT_EQ(Le16(b, 20), 1) << e.path << ": not PCM";
  EXPECT_EQ(Le16(b, 22), 1) << e.path << ": not mono";
  EXPECT_EQ(Le32(b, 24), 44100u) << e.path;
  EXPECT_EQ(Le16(b, 34), 16) << e.path;
  ASSERT_EQ(b.mid(36, 4), "data") << e.path;
  // The data must run to the end of the file, so a chunk after it fails here.
  EXPECT_EQ(Le32(b, 40), std::uint32_t(b.size() - 44)) << e.path;
  // Two bytes for each mono sample: 26460 bytes of data last 0.3 s.
  const double seconds = (b.size() - 44) / 2.0 / 44100;
  EXPECT_GE(seconds, e.minSeconds) << e.path;
  EXPECT_LE(seconds, e.maxSeconds) << e.path;
}

void CheckMp3(const QByteArray& b, const Expected& e) {
  ASSERT_GE(b.size(), 4) << e.path;
  ASSERT_EQ(std::uint8_t(b[0]), 0xff) << e.path;
  // The lowest bit only says whether the frame has a checksum, so it is masked out and both 0xfa
  // and 0xfb pass. The file must begin with a frame; a tag in front of it fails.
  ASSERT_EQ(std::uint8_t(b[1]) & 0xfe, 0xfa) << e.path << ": not MPEG-1 layer III";
  // Kilobits per second, indexed by the high four bits of the third byte: 0x90 gives entry 9, 128.
  // The first and last entries name no usable rate, and their 0 fails the assertion below, before
  // the division.
  const int bitrates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
  const int kbps = bitrates[std::uint8_t(b[2]) >> 4];
  ASSERT_GT(kbps, 0) << e.path;
  // At 128 kbit/s, 800000 bytes last 50 s.
  const double seconds = b.size() * 8.0 / (kbps * 1000.0);  // constant bit rate
  EXPECT_GE(seconds, e.minSeconds) << e.path;
  EXPECT_LE(seconds, e.maxSeconds) << e.path;
}

TEST(Assets, EveryFileTheGameReadsIsThereInItsFormatAndSize) {
  const std::vector<Expected> files = Inventory();
  // A fixed total, so that a table which gains or loses an entry is noticed here. Change it
  // together with the game's tables and with the same number in the generator's test.
  EXPECT_EQ(files.size(), 159u);  // 107 pictures and 52 sounds
  for (const Expected& e : files) {
    QFile file(QStringLiteral(QF_ASSET_DIR "/") + QString::fromStdString(e.path));
    // A missing file ends the whole test, while a wrong format or size is reported and the loop
    // goes on.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << e.path;
    const QByteArray bytes = file.readAll();
    switch (e.format) {
      case Format::Png:
      case Format::PngWithAlpha: CheckPng(bytes, e); break;
      case Format::Jpeg: CheckJpeg(bytes, e); break;
      case Format::Wav: CheckWav(bytes, e); break;
      case Format::Mp3: CheckMp3(bytes, e); break;
    }
  }
  // The start window's pictures are built into the program.
  const QImage start(QString::fromUtf8(kStartPictureResource.data(), kStartPictureResource.size()));
  // This also catches a resource that did not load, as a null image has size 0 × 0.
  EXPECT_EQ(start.size(), QSize(800, 500));
  for (const std::string_view plaque : {kStartLabelPlaqueResource, kNameHintPlaqueResource}) {
    EXPECT_FALSE(QImage(QString::fromUtf8(plaque.data(), static_cast<qsizetype>(plaque.size()))).isNull()) << plaque;
  }
}

TEST(Assets, TheSelectionFrameIsOpenInsideAndTheOverlaysVeil) {
  // Passing data() without a length reads up to a terminating zero, so these names must be views
  // of whole string literals.
  const QImage select(QStringLiteral(QF_ASSET_DIR "/") + QString::fromUtf8(kSelectFrame.data()));
  EXPECT_EQ(qAlpha(select.pixel(24, 24)), 0);   // the icon shows through
  EXPECT_EQ(qAlpha(select.pixel(3, 24)), 255);  // under the frame
  for (const std::string_view overlay : {kCooldownOverlay, kSilenceOverlay}) {
    const QImage image(QStringLiteral(QF_ASSET_DIR "/") + QString::fromUtf8(overlay.data()));
    const int alpha = qAlpha(image.pixel(6, 42));
    // The bounds keep the veil between two failures: too faint to notice, and so dense that the
    // icon is hidden.
    EXPECT_GT(alpha, 40) << overlay;
    EXPECT_LT(alpha, 220) << overlay;
  }
}

TEST(Assets, TheSelectionFrameLooksLikeNoIconRim) {
  // Where the frame shows its colour (opaque and bright) it hides the icon:
  // there, on every icon, it must look far from what the icon itself shows, or
  // a rim would pass for it.
  const QImage select(QStringLiteral(QF_ASSET_DIR "/") + QString::fromUtf8(kSelectFrame.data()));
  ASSERT_EQ(select.size(), QSize(48, 48));
  for (int id = 0; id < kSkillIds; ++id) {
    const QImage icon(QStringLiteral(QF_ASSET_DIR "/") + QString::fromStdString(SkillIconPath(id)));
    double distance = 0;
    int covered = 0;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 48; ++x) {
        const QRgb f = select.pixel(x, y), i = icon.pixel(x, y);
        // Pixels that let the icon through, and dark ones, do not carry the frame's colour and are
        // left out of the average.
        if (qAlpha(f) < 255 || qGray(f) < 100) continue;
        // Straight-line distance in RGB, from 0 for equal colours to about 441 between black and
        // white.
        distance += std::hypot(qRed(f) - qRed(i), qGreen(f) - qGreen(i), qBlue(f) - qBlue(i));
        ++covered;
      }
    }
    // A ring one pixel wide around a 48 × 48 picture has 188 pixels, so more than 176 means nearly
    // a full turn. It also keeps the division below from having a zero divisor.
    ASSERT_GT(covered, 4 * 44) << "the frame runs all around";
    EXPECT_GE(distance / covered, 150) << "icon " << id;
  }
}

// Energy of a mono 16-bit WAV between two times, per sample.
double Energy(const QByteArray& wav, double from, double to) {
  // Takes the samples in place, which needs the 44-byte header and a machine that stores the low
  // byte first, as WAV does.
  const auto* samples = reinterpret_cast<const std::int16_t*>(wav.constData() + 44);
  const int count = (wav.size() - 44) / 2;
  double sum = 0;
  // Times outside the sound are clamped to it. A window that lies wholly outside leaves b at or
  // below a and gives 0.
  const int a = std::max(0, int(from * 44100)), b = std::min(count, int(to * 44100));
  for (int i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
  return b > a ? sum / (b - a) : 0;
}

TEST(Assets, TheNineSlashesStrikeWithTheNineHits) {
  QFile file(QStringLiteral(QF_ASSET_DIR "/") + QString::fromUtf8(kSoundFolder.data()) + "/" +
             QString::fromStdString(SkillSound(30)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray wav = file.readAll();
  for (int k = 0; k < 9; ++k) {  // hit k + 1 comes 1 + 420 × k ms after the cast
    const double hit = 0.001 + 0.42 * k;
    const double strike = Energy(wav, hit, hit + 0.03);
    // The quiet before a hit is measured up to 10 ms ahead of it, so a slightly early start does
    // not count as noise. For the first hit this window lies before the file's start and its
    // energy is 0, so the strike just has to be audible.
    EXPECT_GT(strike, 8 * Energy(wav, hit - 0.08, hit - 0.01)) << "hit " << k + 1;
    // This window ends 350 ms after the hit, well before the next one at 420 ms, and shows that
    // each strike dies away.
    EXPECT_GT(strike, 4 * Energy(wav, hit + 0.2, hit + 0.35)) << "hit " << k + 1;
  }
}

// Keys are paths relative to the root, so the trees of two different roots can be compared. Files
// outside the two folders are ignored.
std::map<QString, QByteArray> FilesUnder(const QString& root) {
  std::map<QString, QByteArray> files;
  for (const QString& folder : {QStringLiteral("Pic"), QStringLiteral("Sounds")}) {
    QDirIterator it(root + QLatin1Char('/') + folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
      EXPECT_TRUE(f.open(QIODevice::ReadOnly));
      files[QDir(root).relativeFilePath(f.fileName())] = f.readAll();
    }
  }
  return files;
}

TEST(Assets, ASecondRunOfTheGeneratorGivesTheSameBytes) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  // This lies inside the output folder but outside Pic and Sounds, so FilesUnder does not count
  // these pictures.
  const QString start = out.filePath(QStringLiteral("start"));
  QProcess run;
  // Passes the generator's error messages on to the test's own output.
  run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  run.start(QStringLiteral(QF_ASSETGEN), {QStringLiteral("--out"), out.path(), QStringLiteral("--start-window"), start,
                                          QStringLiteral("--lame"), QStringLiteral(QF_LAME)});
  // False when the generator could not be started as well as when it ran longer than two minutes.
  ASSERT_TRUE(run.waitForFinished(120000));
  ASSERT_EQ(run.exitCode(), 0);

  const auto again = FilesUnder(out.path());
  const auto built = FilesUnder(QStringLiteral(QF_ASSET_DIR));
  // Without this count, a run that wrote nothing would pass the loop below.
  ASSERT_EQ(again.size(), 159u);
  for (const auto& [path, bytes] : again) {
    const auto it = built.find(path);
    ASSERT_NE(it, built.end()) << path.toStdString();
    // Compared inside EXPECT_TRUE so that a failure prints the path and not the contents of two
    // files.
    EXPECT_TRUE(bytes == it->second) << path.toStdString();
  }
  // The start window's pictures, named as their resources.
  for (const std::string_view resource : {kStartPictureResource, kStartLabelPlaqueResource, kNameHintPlaqueResource}) {
    // Takes what follows the last slash; a name without a slash stays whole, because npos + 1 is
    // 0.
    const std::string_view file = resource.substr(resource.rfind('/') + 1);
    const QString name = QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
    QFile a(start + "/" + name), b(QStringLiteral(QF_START_WINDOW_PICTURES "/") + name);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_TRUE(a.readAll() == b.readAll()) << name.toStdString();
  }
}

}  // namespace
}  // namespace qf
