// Pictures that cannot be read are remembered and reported once, and the game's
// start looks at its folders and says what is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "battle_window/battle_window.h"
#include "battle_window/folder_check.h"
#include "graphics/paint_png.h"
#include "rules/asset_names.h"
#include "tests/support/hud_pictures.h"
#include "tests/support/message_box_answer.h"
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

// A PNG cut off in its middle: libpng starts reading it and fails.
bool WriteBrokenPng(const QString& path, QSize size = {48, 48}) {
  // Saves a whole picture first and then writes back its first half, so the PNG signature is
  // intact and the failure comes from the data that is gone.
  if (!test::Solid(size, 0xFF336699).save(path, "PNG")) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  file.close();
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return file.write(bytes.left(bytes.size() / 2)) > 0;
}

// The memory of a failed read is shared by DecodedPicture and ReadPicture: six requests for the
// broken file give one libpng complaint and one report.
TEST(PictureFiles, APictureThatCannotBeReadIsReadOnceAndReportedOnceUntilItChanges) {
  QTemporaryDir folder;
  const QString broken = folder.filePath("broken.png"), missing = folder.filePath("missing.png");
  ASSERT_TRUE(WriteBrokenPng(broken));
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
  // A file that was missing before is picked up as well once it exists, so its absence is not
  // remembered for good.
  ASSERT_TRUE(test::Solid({32, 32}, 0xFF993366).save(missing));
  EXPECT_EQ(DecodedPicture(broken).pixel(0, 0), 0xFF336699);
  EXPECT_EQ(DecodedPicture(missing).pixel(0, 0), 0xFF993366);
  // Still the one line from before: reading the mended files adds no report.
  EXPECT_EQ(reports.lines.size(), 1u);
}

TEST(PictureFiles, ABrokenFrameOrIconIsNotReadAgainAtEveryRedraw) {
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteHudPictures(folder.path()));
  // Has to follow WriteHudPictures, which would otherwise put good pictures over the broken ones.
  ASSERT_TRUE(WriteBrokenPng(folder.filePath("Pic/State.png"), {1007, 560}));
  ASSERT_TRUE(WriteBrokenPng(folder.filePath("Pic/Skills/ZD/0.png")));
  PictureReports reports;
  test::TestBattle battle;
  battle.b.Main();
  const std::string complaints = StandardErrorOf([&] {
    BattleWindow window(folder.path());
    for (int redraw = 0; redraw < 4; ++redraw) {
      // The health goes from 100 to 103, so each redraw has something new to paint and cannot be
      // skipped as unchanged.
      battle.b[Side::Player].fighter.Health = 100 + redraw;  // a change to draw
      window.Redraw(battle.b);
    }
  });
  // Two broken files make two complaints, however often the window is redrawn.
  EXPECT_EQ(Count(complaints, "libpng"), 2) << complaints;
  EXPECT_EQ(reports.lines.size(), 2u);
}

// A program folder with every picture of the battle window and a Sounds folder.
struct ProgramFolder {
  ProgramFolder() {
    ok = test::WriteHudPictures(folder.path()) && QDir(folder.path()).mkpath("Sounds") &&
         QDir(folder.path()).mkpath("Pic/Background");
    for (const BackgroundChoice& c : kBackgroundChoices) {
      // The save stands before the && so that each background is still written after an earlier
      // failure, while ok remembers that failure.
      ok = test::Solid({1007, 560}, 0xFF405060).save(Path(c.file), "JPG") && ok;
    }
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

// Damages the folder in several ways at once, then removes more of it step by step, so the later
// notices build on the earlier damage.
TEST(FolderCheck, NamesMissingFoldersAndPicturesThatCannotBeRead) {
  ProgramFolder program;
  ASSERT_TRUE(program.ok);
  ASSERT_TRUE(QDir(program.Path(kSoundFolder)).removeRecursively());
  ASSERT_TRUE(QFile::remove(program.Path(kHudFrame)));
  ASSERT_TRUE(WriteBrokenPng(program.Path(kHealthBarPicture)));
  ASSERT_TRUE(QFile::remove(program.Path(kBackgroundChoices[1].file)));
  PictureReports reports;
  const FolderCheck check = CheckGameFolders(program.folder.path());
  // Lists the pictures in the order they are checked, not the order they were damaged, and puts
  // the missing folder last. Missing and unreadable pictures share one list here.
  EXPECT_EQ(check.notice,
            "以下图片无法读取，战斗画面将缺少它们：\n"
            "【Pic/Background/Background_2.jpg】\n"
            "【Pic/State.png】\n"
            "【Pic/Health.png】\n"
            "找不到文件夹【Sounds】，游戏将没有音效和音乐。");
  // The event lines name just what is missing. The unreadable health bar is reported by the
  // picture reader instead, so it is not logged twice.
  EXPECT_EQ(check.eventLines,
            (std::vector<std::string>{"Missing picture " + program.Path(kBackgroundChoices[1].file).toStdString(),
                                      "Missing picture " + program.Path(kHudFrame).toStdString(),
                                      "Missing folder " + program.Path(kSoundFolder).toStdString()}));
  EXPECT_EQ(reports.lines,
            std::vector<std::string>{"Cannot read the picture " + program.Path(kHealthBarPicture).toStdString()});

  // Without a Pic folder, the folder alone is named; many pictures, the first few.
  ASSERT_TRUE(QDir(program.Path("Pic/Skills")).removeRecursively());
  const std::string many = CheckGameFolders(program.folder.path()).notice;
  // One background plus all HUD pictures, less the two still readable. The frame and the health
  // bar damaged above are already among the HUD pictures, so they are not added again.
  const std::size_t unreadable = 1 + HudPictures().size() - 2;  // but Mana.png and Select.png
  EXPECT_TRUE(many.ends_with("【Pic/Skills/ZD/0.png】\n等共" + std::to_string(unreadable) +
                             "个文件。\n找不到文件夹【Sounds】，游戏将没有音效和音乐。"))
      << many;
  ASSERT_TRUE(QDir(program.Path("Pic")).removeRecursively());
  const FolderCheck bare = CheckGameFolders(program.folder.path());
  // With the whole folder gone, one sentence stands for all its pictures, and each of the two
  // folders gets one event line.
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

}  // namespace
}  // namespace qf
