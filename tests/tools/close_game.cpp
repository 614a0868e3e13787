// close_game <sounds folder>: the game's start window, closed with × and 是
// right after the folder's Broken.wav, Good.wav and Broken.wav again were played,
// as a player
// would close it. Writes "closing" to standard output (not flushed) when the
// question is answered. A stand-in for a clean-up that never ends (as a sound
// library's waiting for data that never comes would) lies on main's stack: the
// process ends only if the close ends it without unwinding.
#include <unistd.h>

#include <cstdio>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "platform/core/random.h"
#include "platform/qt/qt_timer_engine.h"
#include "platform/qt/sound_effects.h"
#include "start_window/game.h"
#include "tests/support/message_box_answer.h"

namespace {

struct CleanUpThatNeverEnds {
  ~CleanUpThatNeverEnds() {
    for (;;) pause();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: close_game <sounds folder>\n");
    return 2;
  }
  QApplication app(argc, argv);
  const CleanUpThatNeverEnds neverEnds;
  qf::QtTimerEngine engine;
  qf::ClockRandom rng;
  qf::Game game(engine, rng);
  qf::SoundEffects sounds(QString::fromLocal8Bit(argv[1]));
  game.Login().show();
  QTimer::singleShot(0, [&] {
    sounds.Play("Broken.wav");
    sounds.Play("Good.wav");
    sounds.Play("Broken.wav");
    qf::test::AnswerNextMessageBox([](QMessageBox& box) {
      std::printf("closing\n");
      qf::test::ClickButton(box, QStringLiteral("是"));
    });
    QTest::mouseClick(game.Login().Controls().Label4, Qt::LeftButton);
  });
  return QApplication::exec();
}
