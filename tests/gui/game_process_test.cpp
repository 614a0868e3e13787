// The game's program, and a program that closes the game's start window, run
// as child processes.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/fonts.h"
#include "tests/support/wav_bytes.h"

namespace qf {
namespace {

// Long enough for a loaded machine; a child that takes longer is taken to hang.
constexpr int kPatienceMs = 30000;

// The tests start from the caller's environment less the variables that could point Qt at a
// display, then insert the ones a case needs. A run from a desktop session, or one with its own
// QT_QPA_PLATFORM, thus gives the child the same starting point as a run on a bare machine.
QProcessEnvironment WithoutAWindowSystem() {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"}) {
    env.remove(QString::fromLatin1(name));
  }
  return env;
}

// `finished` means that the child ended by itself, in time and not by a crash. The other fields
// describe a complete run only when it is true, so the tests assert it before they look at them.
struct Finished {
  bool finished = false;
  int exitCode = -1;
  QByteArray out, err;
};

Finished RunToEnd(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess child;
  child.setProcessEnvironment(env);
  child.start(program, args);
  Finished f;
  // The wait also fails when the program could not be started, so a missing program gives false as
  // a hanging one does. A crashed child passes the wait but not the exit status check.
  f.finished = child.waitForFinished(kPatienceMs) && child.exitStatus() == QProcess::NormalExit;
  // Only a child that outlasted the wait is still running here. `finished` is already false by
  // then, and ending the child before the reads below still collects what it wrote up to that
  // point.
  if (child.state() != QProcess::NotRunning) {
    child.kill();
    child.waitForFinished();
  }
  f.exitCode = child.exitCode();
  f.out = child.readAllStandardOutput();
  f.err = child.readAllStandardError();
  return f;
}

TEST(GameProcess, WithoutAWindowSystemTheGameSaysWhatIsMissingAndExitsWith1) {
  struct Case {
    const char* what;
    const char* variable;
    const char* value;
    const char* line;
  };
  // The second case counts on no X server answering on display 31987. The third line is only the
  // start of the message, hence the prefix comparison below.
  const Case cases[] = {
      {"no DISPLAY", nullptr, nullptr, "qingfeng: no X display, DISPLAY is not set."},
      {"no X server", "DISPLAY", ":31987", "qingfeng: cannot open the X display \":31987\"."},
      {"no such platform", "QT_QPA_PLATFORM", "nosuch", "qingfeng: the Qt platform \"nosuch\" is not installed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QProcessEnvironment env = WithoutAWindowSystem();
    // A null variable inserts nothing: the first case runs with all four variables unset.
    if (c.variable) env.insert(QString::fromLatin1(c.variable), QString::fromLatin1(c.value));
    const Finished f = RunToEnd(QStringLiteral(QF_GAME), {}, env);
    ASSERT_TRUE(f.finished) << f.err.toStdString();  // not killed by a signal
    EXPECT_EQ(f.exitCode, 1);
    EXPECT_TRUE(f.err.startsWith(c.line)) << f.err.toStdString();
    // One newline in all, and that one at the end: the message is a single complete line with
    // nothing after it.
    EXPECT_EQ(f.err.count('\n'), 1) << f.err.toStdString();
    EXPECT_TRUE(f.err.endsWith('\n'));
    EXPECT_TRUE(f.out.isEmpty());
  }
}

TEST(GameProcess, TheCloseEndsTheProcessAtOnceAfterABrokenSound) {
  QTemporaryDir folder;
  ASSERT_TRUE(test::WriteFile(folder.filePath("Broken.wav"), test::BrokenWav()));
  ASSERT_TRUE(test::WriteFile(folder.filePath("Good.wav"), test::GoodWav()));
  QProcessEnvironment env = WithoutAWindowSystem();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const Finished f = RunToEnd(QStringLiteral(QF_CLOSE_GAME), {folder.path()}, env);
  ASSERT_TRUE(f.finished) << "the process did not end after the roll-up\n" << f.err.toStdString();
  EXPECT_EQ(f.exitCode, 0);
  EXPECT_EQ(f.out, "closing\n");  // written, unflushed, before the end
  int refusals = 0;
  // Each line that names the file adds one, however often it names it, so the sum is the number of
  // reports.
  for (const QByteArray& line : f.err.split('\n')) refusals += line.contains("Broken.wav");
  EXPECT_EQ(refusals, 1) << f.err.toStdString();
}

// The audio libraries are loaded when the game first plays something, not
// with the program, and of the image-format plugins only JPEG's is loaded.
TEST(GameProcess, TheStartWindowShowsWithoutTheAudioLibrariesOrOtherImageFormats) {
  QProcessEnvironment env = WithoutAWindowSystem();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  // RunToEnd does not fit here: the game has to be looked at while it is still running.
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(QF_GAME), QStringList());
  ASSERT_TRUE(game.waitForStarted());
  // Linux lists the files mapped into a process here, shared libraries among them. The process id
  // is known only once the child has started.
  QFile maps(QStringLiteral("/proc/%1/maps").arg(game.processId()));
  QByteArray mapped;
  // The start picture's decoder is loaded while the start window is made.
  const bool made = QTest::qWaitFor(
      [&] {
        // Each poll opens the file anew to get the current mappings. If it can't be opened, the
        // text is empty and the polling goes on.
        mapped = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
        maps.close();
        return mapped.contains("libqjpeg");
      },
      kPatienceMs);
  QTest::qWait(300);  // and the rest of the game with it
  // If this last read fails, the text from the final poll is kept.
  if (maps.open(QIODevice::ReadOnly)) mapped = maps.readAll();
  // The game is ended before the first assertion that could leave the test early.
  game.kill();
  game.waitForFinished();
  ASSERT_TRUE(made) << game.readAllStandardError().toStdString();
  for (const char* library : {"libQt6Multimedia", "libpulse", "libgstreamer", "libSDL2"}) {
    EXPECT_FALSE(mapped.contains(library)) << library;
  }
  for (const QByteArray& line : mapped.split('\n')) {
    if (line.contains("/imageformats/")) {
      EXPECT_TRUE(line.contains("/libqjpeg")) << line.toStdString();
    }
  }
}

// A fontconfig configuration with only these font folders, in `folder`.
QString FontConfiguration(const QTemporaryDir& folder, const QStringList& fontFolders) {
  QString xml = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n");
  for (const QString& fonts : fontFolders) xml += "<dir>" + fonts + "</dir>\n";
  // The cache goes into the temporary folder too, which keeps the child off the user's own font
  // cache.
  xml += "<cachedir>" + folder.filePath("cache") + "</cachedir>\n</fontconfig>\n";
  QString path = folder.filePath("fonts.conf");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(xml.toUtf8()) < 0) return {};
  return path;
}

TEST(GameProcess, WithoutAFontForChineseTheStartNamesThePackagesOnceAndGoesOn) {
  const QStringList packages = QString::fromLatin1(kFontPackages).split(' ');
  QFile setup(QStringLiteral(QF_SETUP_SCRIPT));
  ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
  const QString setupScript = QString::fromUtf8(setup.readAll());
  // The space in front keeps a package name from matching the tail of a longer one.
  for (const QString& package : packages) EXPECT_TRUE(setupScript.contains(" " + package)) << package.toStdString();

  const QString latin = QStringLiteral("/usr/share/fonts/truetype/dejavu");
  struct Case {
    const char* what;
    bool ownConfiguration;
    QStringList fontFolders;
    bool notice;
  };
  const Case cases[] = {
      {"an empty font configuration", true, {}, true},
      {"Latin fonts only", true, {latin}, true},
      {"the system's fonts", false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without the folder this case would only repeat the empty configuration, so it is left out
    // with a message rather than failed.
    if (!c.fontFolders.isEmpty() && !QDir(c.fontFolders.front()).exists()) {
      std::printf("no %s here: case \"%s\" left out\n", qPrintable(c.fontFolders.front()), c.what);
      continue;
    }
    QTemporaryDir folder;
    QProcessEnvironment env = WithoutAWindowSystem();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The system case inserts nothing and needs a machine whose own fonts cover Chinese. The
    // configuration's folder lives until the end of the loop body, so it outlasts the child.
    if (c.ownConfiguration) env.insert(QStringLiteral("FONTCONFIG_FILE"), FontConfiguration(folder, c.fontFolders));
    const Finished f = RunToEnd(QStringLiteral(QF_START_NOTICES), {}, env);
    ASSERT_TRUE(f.finished) << f.err.toStdString();
    EXPECT_EQ(f.exitCode, 0);
    int notices = 0, logged = 0;
    for (const QByteArray& line : f.out.split('\n')) {
      if (!line.startsWith("提示|")) continue;
      ++notices;
      for (const QString& package : packages) EXPECT_TRUE(line.contains(package.toUtf8())) << line.toStdString();
    }
    for (const QByteArray& line : f.err.split('\n')) {
      if (!line.startsWith("No font with Chinese characters")) continue;
      ++logged;
      for (const QString& package : packages) EXPECT_TRUE(line.contains(package.toUtf8())) << line.toStdString();
    }
    // The counts are exact: with a font missing, one notice on standard output and one log line on
    // standard error; otherwise none of either.
    EXPECT_EQ(notices, c.notice ? 1 : 0) << f.out.toStdString();
    EXPECT_EQ(logged, c.notice ? 1 : 0) << f.err.toStdString();
  }
}

}  // namespace
}  // namespace qf
