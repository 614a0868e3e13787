// window_pictures <folder>: the game's two windows as the screen shows them, at
// the device pixel ratio that Qt gives them (QT_SCALE_FACTOR), each written
// into the folder as a PNG of the window's device pixels: the start window
// (start.png), with a name typed into its box (typing.png), then a battle of 张三 against 李四 on a virtual clock with
// seeded random values, in which the player makes a normal attack whenever it may: its window during the opening
// countdown (opening.png) and after its first rounds (rounds.png).
#include <cstdio>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QStyleHints>
#include <QTest>

#include "battle_window/form/clicks.h"
#include "platform/core/virtual_clock.h"
#include "platform/qt/fonts.h"
#include "start_window/game.h"
#include "tests/support/played_battles.h"
#include "tests/support/seeded_random.h"

namespace {

// What the window's screen holds: its backing store's pixels.
bool Save(QWidget& window, const QString& path) {
  QCoreApplication::processEvents();  // the paints that are due
  QBackingStore* store = window.backingStore();
  QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return false;
  return static_cast<QImage*>(device)->save(path, "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_pictures <folder>\n");
    return 2;
  }
  QApplication app(argc, argv);
  qf::InstallFontSubstitutes();
  const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
  const qf::test::NoticeCloser closer;  // a victory
  qf::VirtualClock clock;
  qf::test::SeededRandom rng(3);
  qf::Game game(clock, rng);
  qf::LoginWindow& login = game.Login();
  login.show();
  if (!QTest::qWaitForWindowExposed(&login) || !Save(login, folder + "start.png")) return 1;
  // A name typed into its box, the caret shown steadily.
  QGuiApplication::styleHints()->setCursorFlashTime(0);
  QTest::mouseClick(login.Controls().Label1, Qt::LeftButton);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("张三丰"));
  QApplication::sendEvent(login.Controls().Text1, &commit);
  if (!Save(login, folder + "typing.png")) return 1;
  QTest::keyClick(login.Controls().Text1, Qt::Key_Return);

  login.Controls().Check1->setChecked(true);  // no sounds
  login.Controls().Text1->setText(QStringLiteral("张三"));
  login.Controls().Text2->setText(QStringLiteral("李四"));
  login.onStart();
  QWidget* battle = game.Port().Window();
  if (!battle || !QTest::qWaitForWindowExposed(battle)) return 1;
  clock.Advance(1500);
  if (!Save(*battle, folder + "opening.png")) return 1;
  qf::Battle& b = game.State();
  for (int step = 0; step < 200 && b.turn.RoundNumber < 3; ++step) {
    while (qf::ClickGateOpen(b)) qf::Form_MouseDown(b, qf::MouseButton::Left, 40, 524);  // the normal attack
    clock.Advance(100);
    QCoreApplication::processEvents();
  }
  return Save(*battle, folder + "rounds.png") ? 0 : 1;
}
