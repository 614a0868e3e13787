/*
 * Keeps the engine's count in step with the enabled flag, and passes a tick to the handler only
 * while the timer is enabled and that handler is not already running.
 */
#include "platform/core/timer.h"

namespace qf {

Timer::Timer(TimerEngine& engine, std::string name, int intervalMs)
    : engine_(engine), name_(std::move(name)), interval_(intervalMs) {}

Timer::~Timer() {
  // An engine may hold a pointer to this timer, as VirtualClock does, so counting must end before
  // the object does.
  if (enabled_) engine_.Stop(*this);
}

void Timer::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  if (on) {
    engine_.Start(*this);
  } else {
    engine_.Stop(*this);
  }
}

void Timer::SetInterval(int ms) {
  interval_ = ms;
  if (enabled_) engine_.Start(*this);
}

void Timer::Tick() {
  if (!enabled_ || inHandler_ || !handler_) return;
  inHandler_ = true;
  handler_();
  inHandler_ = false;
}

}  // namespace qf
