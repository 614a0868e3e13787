// The window timers on Qt's event loop: one periodic precise QTimer per running
// timer. Ticks keep coming while a handler waits in a modal loop (a message box),
// since that loop runs the same event dispatcher.
#pragma once

#include <unordered_map>

#include "platform/core/timer.h"

class QTimer;

namespace qf {

// Must outlive every Timer that runs on it.
class QtTimerEngine final : public TimerEngine {
 public:
  QtTimerEngine() = default;
  ~QtTimerEngine() override;
  QtTimerEngine(const QtTimerEngine&) = delete;
  QtTimerEngine& operator=(const QtTimerEngine&) = delete;

  void Start(Timer& timer) override;
  void Stop(Timer& timer) override;
  bool Running(const Timer& timer) const;

 private:
  std::unordered_map<const Timer*, QTimer*> running_;
};

}  // namespace qf
