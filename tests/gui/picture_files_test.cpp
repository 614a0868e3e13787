// Pictures that cannot be read are remembered and reported once, and the game's
// start looks at its folders and says what is missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "battle_window/battle_window.h"
#include "battle_window/folder_check.h"
#include "battle_window/picture_boxes.h"
#include "graphics/paint_png.h"
#include "platform/qt/png_or_jpeg.h"
#include "rules/asset_names.h"
#include "tests/support/broken_pictures.h"
#include "tests/support/hud_pictures.h"
#include "tests/support/message_box_answer.h"
#include "tests/support/plain_fighters.h"
#include "tests/support/qt_battle.h"
#include "tests/support/test_battle.h"

namespace qf {
namespace {

// What is written to the standard error while it runs (libpng complains there).
std::string StandardErrorOf(const std::function<void()>& run) {
  // Text already buffered belongs to the real standard error and must leave before the switch.
  std::fflush(stderr);
  FILE* capture = std::tmpfile();
  // Keeps a copy of the old descriptor to restore later. Redirecting descriptor 2 itself also
  // catches what C libraries write, which replacing a C++ stream buffer would miss.
  const int saved = dup(2);
  dup2(fileno(capture), 2);
  run();
  // Flushed while descriptor 2 still points to the temporary file; after the switch back, the rest
  // would go to the terminal and be missing from the result.
  std::fflush(stderr);
  dup2(saved, 2);
  close(saved);
  std::rewind(capture);
  std::string text;
  for (int c = std::fgetc(capture); c != EOF; c = std::fgetc(capture)) text += static_cast<char>(c);
  std::fclose(capture);
  return text;
}

// Moves on by one character after each hit, so overlapping hits count too: "aa" occurs twice in
// "aaa". An empty search text would not count anything meaningful, so callers pass real words.
int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// The event-log lines of the picture reader, while it lives.
struct PictureReports {
  PictureReports() {
    // The callback holds this object's address, so the object must stay in place while it is
    // registered, and the destructor replaces the callback with an empty one.
    SetPictureReport([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~PictureReports() { SetPictureReport({}); }
  std::vector<std::string> lines;
};

TEST(PictureFiles, APictureThatCannotBeReadIsReadOnceAndReportedOnceUntilItChanges) {
  QTemporaryDir folder;
  const QString broken = folder.filePath("broken.png"), missing = folder.filePath("missing.png");
  ASSERT_TRUE(test::WriteBrokenPng(broken));
  PictureReports reports;
  const std::string complaints = StandardErrorOf([&] {
    for (int redraw = 0; redraw < 3; ++redraw) {
      EXPECT_TRUE(DecodedPicture(broken).isNull());
      EXPECT_TRUE(ReadPicture(broken).isNull());
      EXPECT_TRUE(DecodedPicture(missing).isNull());
    }
  });
  EXPECT_EQ(Count(complaints, "libpng"), 1) << complaints;
  // A missing file is not an unreadable one: only the broken one is reported.
  EXPECT_EQ(reports.lines, std::vector<std::string>{"Cannot read the picture " + broken.toStdString()});

  // Mended, both are read.
  ASSERT_TRUE(test::Solid({48, 48}, 0xFF336699).save(broken));
  ASSERT_TRUE(test::Solid({32, 32}, 0xFF993366).save(missing));
  EXPECT_EQ(DecodedPicture(broken).pixel(0, 0), 0xFF336699);
  EXPECT_EQ(DecodedPicture(missing).pixel(0, 0), 0xFF993366);
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST(PictureFiles, ABrokenFrameOrIconIsNotReadAgainAtEveryRedraw) {
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteHudPictures(folder.path()));
  ASSERT_TRUE(test::WriteBrokenPng(folder.filePath("Pic/State.png"), {1007, 560}));
  ASSERT_TRUE(test::WriteBrokenPng(folder.filePath("Pic/Skills/ZD/0.png")));
  PictureReports reports;
  test::TestBattle battle;
  battle.b.Main();
  const std::string complaints = StandardErrorOf([&] {
    BattleWindow window(folder.path());
    for (int redraw = 0; redraw < 4; ++redraw) {
      battle.b[Side::Player].fighter.Health = 100 + redraw;  // a change to draw
      window.Redraw(battle.b);
    }
  });
  EXPECT_EQ(Count(complaints, "libpng"), 2) << complaints;
  EXPECT_EQ(reports.lines.size(), 2u);
}

// A program folder with every picture of the battle window, the help picture
// and a Sounds folder.
struct ProgramFolder {
  ProgramFolder() {
    ok = test::WriteHudPictures(folder.path()) && QDir(folder.path()).mkpath("Sounds") &&
         QDir(folder.path()).mkpath("Pic/Background");
    for (const BackgroundChoice& c : kBackgroundChoices) {
      ok = test::Solid({1007, 560}, 0xFF405060).save(Path(c.file), "JPG") && ok;
    }
    ok = test::Solid({1007, 560}, 0xFF202020).save(Path(kHelpPicture), "JPG") && ok;
  }
  QString Path(std::string_view relative) const {
    return folder.filePath(QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size())));
  }
  QTemporaryDir folder;
  bool ok;
};

// The complete folder is the base case: the tests after it start from the same folder and take
// things away.
TEST(FolderCheck, SaysNothingWhenEverythingIsThere) {
  ProgramFolder program;
  ASSERT_TRUE(program.ok);
  const FolderCheck check = CheckGameFolders(program.folder.path());
  EXPECT_EQ(check.notice, "");
  EXPECT_TRUE(check.eventLines.empty());
  // The game's own folders beside the tests are complete too.
  EXPECT_EQ(CheckGameFolders(QStringLiteral(QF_ASSET_DIR)).notice, "");
}

TEST(FolderCheck, NamesMissingFoldersAndPicturesThatCannotBeRead) {
  ProgramFolder program;
  ASSERT_TRUE(program.ok);
  ASSERT_TRUE(QDir(program.Path(kSoundFolder)).removeRecursively());
  ASSERT_TRUE(QFile::remove(program.Path(kHudFrame)));
  ASSERT_TRUE(test::WriteBrokenPng(program.Path(kHealthBarPicture)));
  ASSERT_TRUE(QFile::remove(program.Path(kBackgroundChoices[1].file)));
  PictureReports reports;
  const FolderCheck check = CheckGameFolders(program.folder.path());
  EXPECT_EQ(check.notice,
            "以下图片无法读取，战斗画面将缺少它们：\n"
            "【Pic/Background/Background_2.jpg】\n"
            "【Pic/State.png】\n"
            "【Pic/Health.png】\n"
            "找不到文件夹【Sounds】，游戏将没有音效和音乐。");
  EXPECT_EQ(check.eventLines,
            (std::vector<std::string>{"Missing picture " + program.Path(kBackgroundChoices[1].file).toStdString(),
                                      "Missing picture " + program.Path(kHudFrame).toStdString(),
                                      "Missing folder " + program.Path(kSoundFolder).toStdString()}));
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"Cannot read the picture " + program.Path(kHealthBarPicture).toStdString()});

  // Without a Pic folder, the folder alone is named; many pictures, the first few.
  ASSERT_TRUE(QDir(program.Path("Pic/Skills")).removeRecursively());
  const std::string many = CheckGameFolders(program.folder.path()).notice;
  const std::size_t unreadable = 1 + HudPictures().size() - 2;  // but Mana.png and Select.png
  EXPECT_TRUE(many.ends_with("【Pic/Skills/ZD/0.png】\n等共" + std::to_string(unreadable) +
                             "个文件。\n找不到文件夹【Sounds】，游戏将没有音效和音乐。"))
      << many;
  ASSERT_TRUE(QDir(program.Path("Pic")).removeRecursively());
  const FolderCheck bare = CheckGameFolders(program.folder.path());
  EXPECT_EQ(bare.notice, "找不到文件夹【Pic】，战斗画面将没有图片。\n找不到文件夹【Sounds】，游戏将没有音效和音乐。");
  EXPECT_EQ(bare.eventLines.size(), 2u);
}

TEST(FolderCheck, AtTheStartItsNoticeIsAnInformationBoxTitledHint) {
  // An empty folder lacks both Pic and Sounds, which gives the shortest notice that names both.
  QTemporaryDir empty;
  std::string shown;
  test::AnswerNextMessageBox([&](QMessageBox& box) {
    shown = (box.windowTitle() + "|" + box.text()).toStdString();
    EXPECT_EQ(box.icon(), QMessageBox::Information);
    box.accept();
  });
  // The box opens and is answered inside the capture, so the log lines written around it are
  // caught too.
  const std::string logged = StandardErrorOf([&] { ReportGameFolders(empty.path()); });
  EXPECT_EQ(shown, "提示|找不到文件夹【Pic】，战斗画面将没有图片。\n找不到文件夹【Sounds】，游戏将没有音效和音乐。");
  EXPECT_EQ(Count(logged, "Missing folder "), 2) << logged;
}

// Lets go whatever still waits on the FIFO at `path` after a patience, and
// every second after it, by opening its other end, so that a reader that waits
// makes the test fail rather than hang.
class FifoGuard {
 public:
  explicit FifoGuard(const QString& path) : path_(QFile::encodeName(path)), thread_([this] { Watch(); }) {}
  ~FifoGuard() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    ended_.notify_one();
    thread_.join();
  }
  bool SomethingWaited() const { return waited_; }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    auto patience = std::chrono::seconds(30);
    while (!ended_.wait_for(lock, patience, [this] { return done_; })) {
      const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);  // succeeds only with a reader there
      if (fd >= 0) {
        waited_ = true;
        ::close(fd);
      }
      patience = std::chrono::seconds(1);  // for the next open that waits
    }
  }
  QByteArray path_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
  std::atomic<bool> waited_ = false;
  std::thread thread_;
};

// The start-up check, then a battle: its window made, its background set, two
// redraws and the help opened. What the check's notice said.
std::string CheckAndBattle(const QString& programFolder) {
  std::string notice = CheckGameFolders(programFolder).notice;
  test::QtBattle battle(programFolder);
  test::MakePlainFighters(battle.b);
  battle.Window();
  battle.port.SetBattleBackground(std::string(kBackgroundChoices[0].file));
  for (int redraw = 0; redraw < 2; ++redraw) {
    battle.b[Side::Player].fighter.Health -= 100;  // a change to draw
    battle.port.Redraw();
  }
  battle.port.TakeHelpSnapshot();
  return notice;
}

TEST(BrokenPictures, EachIsNamedAndReportedOnceFromTheStartUpCheckOnAndNoneIsWaitedFor) {
  // A picture kept for the display, the background, the help picture and the
  // frame, each read in a way of its own.
  const std::string_view pictures[] = {kHealthBarPicture, kBackgroundChoices[0].file, kHelpPicture, kHudFrame};
  for (const test::Broken kind : test::kBrokenKinds) {
    for (const std::string_view picture : pictures) {
      SCOPED_TRACE(std::string(test::Name(kind)) + " as " + std::string(picture));
      ProgramFolder program;
      ASSERT_TRUE(program.ok);
      const QString path = program.Path(picture);
      ASSERT_TRUE(test::WriteBroken(kind, path));
      std::optional<FifoGuard> guard;
      if (kind == test::Broken::Fifo) guard.emplace(path);
      PictureReports reports;
      std::string notice;
      const std::string terminal = StandardErrorOf([&] { notice = CheckAndBattle(program.folder.path()); });
      if (guard) {
        EXPECT_FALSE(guard->SomethingWaited());
      }
      EXPECT_NE(notice.find("【" + std::string(picture) + "】"), std::string::npos) << notice;
      EXPECT_EQ(reports.lines, std::vector<std::string>{"Cannot read the picture " + path.toStdString()});
      // Qt says nothing of its own; libpng says once that the cut PNG ends early.
      EXPECT_EQ(Count(terminal, "\n"), kind == test::Broken::Truncated ? 1 : 0) << terminal;
    }
  }
}

TEST(BrokenPictures, WithoutThePicFolderQtWritesNothingToTheTerminal) {
  QTemporaryDir empty;
  ASSERT_TRUE(QDir(empty.path()).mkpath("Sounds"));
  EXPECT_EQ(StandardErrorOf([&] { CheckAndBattle(empty.path()); }), "");
}

TEST(PictureBoxes, APictureLargerThanItsBoxIsKeptAndDrawnAtTheBoxsSizeAndTheGamesOwnAsTheyAre) {
  ProgramFolder program;
  ASSERT_TRUE(program.ok);
  constexpr QRgb kIcon = 0xFF10C040, kWide = 0xFFC04010;
  const std::string attack = SkillIconPath(kNormalAttack), passive = PassiveIconPath(0);
  ASSERT_TRUE(test::Solid({480, 480}, kIcon).save(program.Path(attack)));
  ASSERT_TRUE(test::Solid({96, 20}, kWide).save(program.Path(passive)));  // wider than its box only
  ASSERT_TRUE(test::Solid({2014, 1120}, 0xFF806040).save(program.Path(kBackgroundChoices[0].file), "JPG"));
  EXPECT_EQ(DecodedPicture(program.Path(attack), PictureBox(attack)).size(), QSize(48, 48));
  EXPECT_EQ(DecodedPicture(program.Path(passive), PictureBox(passive)).size(), QSize(32, 32));
  EXPECT_EQ(ReadPicture(program.Path(kBackgroundChoices[0].file), PictureBox(kBackgroundChoices[0].file)).size(),
            QSize(1007, 560));
  // Smaller than its box, as the test pictures' bars are: as it is.
  EXPECT_EQ(DecodedPicture(program.Path(kHealthBarPicture), PictureBox(kHealthBarPicture)).size(), QSize(100, 10));

  test::QtBattle battle(program.folder.path());
  test::MakePlainFighters(battle.b);
  BattleWindow& window = battle.Window();
  battle.port.Redraw();
  const QImage& shot = std::as_const(window).BackImage();
  EXPECT_EQ(shot.pixel(16, 500), kIcon);
  EXPECT_EQ(shot.pixel(63, 547), kIcon);
  EXPECT_NE(shot.pixel(66, 520), kIcon);  // between the slots: not reached by the stretched icon
  EXPECT_NE(shot.pixel(16, 549), kIcon);

  // Every picture of the game's own is as large as its box and kept as it is.
  const QDir assets(QStringLiteral(QF_ASSET_DIR));
  std::vector<std::string> pictures = HudPictures();
  for (const BackgroundChoice& c : kBackgroundChoices) pictures.emplace_back(c.file);
  pictures.emplace_back(kHelpPicture);
  for (const std::string& picture : pictures) {
    const QString path = assets.filePath(QString::fromStdString(picture));
    const QImage own(path), kept = ReadPicture(path, PictureBox(picture));
    EXPECT_EQ(own.size(), PictureBox(picture)) << picture;
    EXPECT_EQ(kept.convertToFormat(QImage::Format_ARGB32), own.convertToFormat(QImage::Format_ARGB32)) << picture;
  }
}

TEST(PictureBoxes, APictureOfMoreThanTheMostPixelsIsRefusedUnreadAndReportedOnce) {
  QTemporaryDir folder;
  const QString most = folder.filePath("most.png"), over = folder.filePath("over.png");
  ASSERT_EQ(qint64{5120} * 5120, kMaxPicturePixels);
  ASSERT_TRUE(test::WriteHugePng(most, 5120, 5120));
  ASSERT_TRUE(test::WriteHugePng(over, 5121, 5120));
  PictureReports reports;
  EXPECT_EQ(ReadPicture(most, {48, 48}).size(), QSize(48, 48));
  for (int redraw = 0; redraw < 3; ++redraw) EXPECT_TRUE(DecodedPicture(over, {48, 48}).isNull());
  EXPECT_EQ(reports.lines, std::vector<std::string>{"Cannot read the picture " + over.toStdString()});
}

}  // namespace
}  // namespace qf
