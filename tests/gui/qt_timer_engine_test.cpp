#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "platform/qt/message_box.h"
#include "platform/qt/qt_timer_engine.h"
#include "tests/support/message_box_answer.h"

namespace qf {
namespace {

// Fires `then` once, `ms` from now, on the event loop.
void After(int ms, std::function<void()> then) { QTimer::singleShot(ms, std::move(then)); }

// One-shot timers that write their names into `ticks`.
void TickOnceInto(std::vector<std::string>& ticks, std::initializer_list<Timer*> timers) {
  for (Timer* t : timers) {
    t->SetHandler([t, &ticks] {
      ticks.push_back(t->Name());
      t->Disable();
    });
  }
}

TEST(QtTimerEngine, ANewIntervalRestartsTheCountButEnablingAgainDoesNot) {
  QtTimerEngine engine;
  Timer enabledAgain(engine, "enabledAgain", 100);
  Timer newInterval(engine, "newInterval", 100);
  std::vector<std::string> ticks;
  TickOnceInto(ticks, {&enabledAgain, &newInterval});
  // Either fault swaps the two ticks: newInterval, armed first, would tick first
  // without its restart, and enabledAgain, enabled again after newInterval's
  // restart, would tick after it if enabling restarted it.
  newInterval.Enable();
  enabledAgain.Enable();
  After(60, [&] {
    newInterval.SetInterval(100);  // now due at 160 ms
    enabledAgain.Enable();         // still due at 100 ms
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 2; }, 5000));
  EXPECT_EQ(ticks, (std::vector<std::string>{"enabledAgain", "newInterval"}));
  EXPECT_FALSE(engine.Running(enabledAgain));
  EXPECT_FALSE(engine.Running(newInterval));
}

TEST(QtTimerEngine, TimersOverdueTogetherTickInArmOrder) {
  for (const bool redrawFirst : {true, false}) {
    QtTimerEngine engine;
    Timer redraw(engine, "Main.Timer3", 1);
    Timer computer(engine, "Main.Timer2", 1);
    std::vector<std::string> ticks;
    TickOnceInto(ticks, {&redraw, &computer});
    (redrawFirst ? redraw : computer).Enable();
    (redrawFirst ? computer : redraw).Enable();
    QThread::msleep(20);  // both overdue when the loop next looks
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() == 2; }, 5000));
    const std::vector<std::string> armOrder = redrawFirst ? std::vector<std::string>{"Main.Timer3", "Main.Timer2"}
                                                          : std::vector<std::string>{"Main.Timer2", "Main.Timer3"};
    EXPECT_EQ(ticks, armOrder);
  }
}

TEST(QtTimerEngine, AModalBoxKeepsOtherTimersTickingButNotItsOwn) {
  QtTimerEngine engine;
  Timer ticker(engine, "ticker", 10);
  Timer asker(engine, "asker", 10);
  int tickerTicks = 0, askerEntries = 0, ticksWhileOpen = 0;
  ticker.SetHandler([&] { ++tickerTicks; });
  asker.SetHandler([&] {
    ++askerEntries;
    const int before = tickerTicks;
    test::AnswerNextMessageBox([](QMessageBox& box) { After(200, [&box] { box.accept(); }); });
    ShowMessageBox({"恭喜【李四】获得了胜利！", "提示", MessageIcon::Information, MessageButtons::Ok});
    ticksWhileOpen = tickerTicks - before;
    asker.Disable();
  });
  ticker.Enable();
  asker.Enable();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !asker.Enabled(); }, 5000));
  EXPECT_EQ(askerEntries, 1);
  EXPECT_GE(ticksWhileOpen, 5);
}

}  // namespace
}  // namespace qf
