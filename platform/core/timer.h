// Window timers: an interval, an enabled flag and a handler, ticking on an engine
// (the window system's message loop, or a virtual clock in tests).
#pragma once

#include <functional>
#include <string>

namespace qf {

class Timer;

// Counts a timer's interval and calls Timer::Tick when it has passed, again and
// again until cancelled.
class TimerEngine {
 public:
  virtual ~TimerEngine() = default;
  // Starts counting the timer's interval from now, replacing any count running.
  virtual void Start(Timer& timer) = 0;
  virtual void Stop(Timer& timer) = 0;
};

class Timer {
 public:
  Timer(TimerEngine& engine, std::string name, int intervalMs);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  const std::string& Name() const { return name_; }
  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }

  // Enabling a timer that is already enabled does not restart its count, so that
  // repeated requests coalesce into one tick.
  void SetEnabled(bool on);
  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }
  // A new interval restarts a running timer's count.
  void SetInterval(int ms);

  void SetHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Called by the engine when the interval has passed. A handler that waits in a
  // modal loop is not entered again by its own timer: such ticks are dropped.
  void Tick();

 private:
  TimerEngine& engine_;
  std::string name_;
  int interval_;
  bool enabled_ = false;
  bool inHandler_ = false;
  std::function<void()> handler_;
};

}  // namespace qf
