// A timer engine on virtual time, for tests and tools: nothing happens until the
// clock is advanced, and then every tick falls due exactly on time.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/timer.h"

namespace qf {

class VirtualClock final : public TimerEngine {
 public:
  using Ms = std::int64_t;

  void Start(Timer& timer) override;
  void Stop(Timer& timer) override;

  Ms Now() const { return now_; }
  // Runs every tick due up to now + ms, in time order; ticks due at the same
  // moment run in the order their timers were started. May be called from a
  // handler (a modal wait), which goes on ticking the other timers.
  void Advance(Ms ms);
  // Runs the next due tick, however far ahead; false when no timer runs.
  bool RunNext();
  // When the next tick falls due, if any timer runs.
  bool NextDue(Ms& due) const;
  bool Running(const Timer& timer) const;

 private:
  struct Entry {
    Timer* timer;
    Ms due;
    std::uint64_t order;
  };
  std::vector<Entry>::iterator Earliest();
  void Fire(std::vector<Entry>::iterator it);

  Ms now_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::vector<Entry> entries_;
};

}  // namespace qf
