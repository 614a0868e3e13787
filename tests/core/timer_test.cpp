/*
 * Checks when timers tick and in which order, on a virtual clock that the tests and handlers move
 * by hand. Handlers append entries such as "a@100" to the fixture's one list. A single comparison
 * at the end of a test thus covers times, order and the absence of extra ticks.
 */
#include "platform/core/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/virtual_clock.h"

namespace qf {
namespace {

struct Timers : ::testing::Test {
  VirtualClock clock;
  std::vector<std::string> ticks;
  void Record(Timer& t) {
    t.SetHandler([&] { ticks.push_back(t.Name() + "@" + std::to_string(clock.Now())); });
  }
};

TEST_F(Timers, Semantics) {
  Timer a(clock, "a", 100), oneShot(clock, "b", 30);
  Record(a);
  oneShot.SetHandler([&] {
    ticks.push_back("b@" + std::to_string(clock.Now()));
    oneShot.Disable();
  });

  a.Enable();
  clock.Advance(50);
  a.Enable();  // already enabled: no restart
  oneShot.Enable();
  clock.Advance(60);  // a at 100, b at 80
  // Ticks now fall at 110 + 40 = 150 and at 190; the next would be at 230, past the advance to
  // 210.
  a.SetInterval(40);  // restarts at 110
  clock.Advance(100);
  a.Disable();
  clock.Advance(1000);
  EXPECT_EQ(ticks, (std::vector<std::string>{"b@80", "a@100", "a@150", "a@190"}));
}

TEST_F(Timers, TicksDueTogetherRunInTheOrderTheTimersWereStarted) {
  // Both come due at 5, as 0 + 5 and 4 + 1, so only the starting order can decide.
  Timer first(clock, "first", 5), second(clock, "second", 1);
  Record(first);
  Record(second);
  first.Enable();
  clock.Advance(4);
  second.Enable();
  clock.Advance(1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"first@5", "second@5"}));
}

TEST_F(Timers, AWaitingHandlerIsNotEnteredAgainWhileOthersTick) {
  Timer waiting(clock, "waiting", 10), other(clock, "other", 25);
  int entered = 0;
  waiting.SetHandler([&] {
    ++entered;
    clock.Advance(100);  // a modal box open for 100 ms
    waiting.Disable();
  });
  Record(other);
  waiting.Enable();
  other.Enable();
  clock.Advance(10);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(ticks, (std::vector<std::string>{"other@25", "other@50", "other@75", "other@100"}));
}

}  // namespace
}  // namespace qf
