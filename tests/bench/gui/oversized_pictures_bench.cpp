// The game's memory with pictures far larger than their boxes: ten of the
// display's icons replaced by pictures of 5000 × 5000 pixels (about 84 KB each
// as PNG), with the process's resident memory at the start window, once the
// start-up check has read every picture, after a battle played to its end, and
// its peak.
#include <benchmark/benchmark.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/qt/program_folder.h"
#include "start_window/game.h"
#include "tests/support/played_battles.h"

namespace qf {
namespace {

constexpr int kOversizedIcons = 10, kOversizedSide = 5000;

// The game's folders in `folder`: Sounds linked, Pic copied with the skill
// icons 0 to 9 stretched to kOversizedSide pixels a side.
bool MakeProgramFolder(const QString& folder) {
  const QDir pic(ProgramPath("Pic"));
  if (!QFile::exists(pic.filePath("State.png"))) return false;
  if (!QFile::link(ProgramPath("Sounds"), folder + "/Sounds")) return false;
  for (QDirIterator it(pic.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString from = it.next(), to = folder + "/Pic/" + pic.relativeFilePath(from);
    if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(from, to)) return false;
  }
  for (int id = 0; id < kOversizedIcons; ++id) {
    const QString path = folder + QStringLiteral("/Pic/Skills/ZD/%1.png").arg(id);
    const QImage icon(path);
    if (!icon.scaled(kOversizedSide, kOversizedSide).save(path, "PNG")) return false;
  }
  return true;
}

void OversizedIconsMemory(benchmark::State& state) {
  QTemporaryDir folder;
  if (!MakeProgramFolder(folder.path())) {
    state.SkipWithError("the game's pictures are not built");
    return;
  }
  const test::NoticeCloser closer;  // the victory
  for (auto _ : state) {
    test::SeededGame seeded(folder.path());
    Game& game = seeded.game;
    game.Login().Controls().Check1->setChecked(true);  // no sounds: only the pictures' memory
    game.Login().show();
    QEventLoop loop;  // until the start-up check, started once the loop runs, has run
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    state.counters["rss_start_MB"] = test::ResidentMegabytes();
    test::PlayBattle(game, seeded.clock, seeded.gen);
    state.counters["rss_battle_MB"] = test::ResidentMegabytes();
    state.counters["rss_peak_MB"] = test::StatusMegabytes("VmHWM");
  }
}
BENCHMARK(OversizedIconsMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace qf
