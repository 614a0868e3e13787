/*
 * Simulates running timers on a millisecond counter. Each running timer has one entry with its due
 * time and a start number; Advance and RunNext pick the earliest entry and give it to Fire, which
 * moves the time on, sets the next due time and ticks the timer. Handlers may change the entries,
 * so the earliest is searched afresh for each tick.
 */
#include "platform/core/virtual_clock.h"

#include <algorithm>

namespace qf {

void VirtualClock::Start(Timer& timer) {
  // An interval below 1 counts as 1 ms; at 0 the timer would stay due at the same moment and
  // Advance would not end.
  const Entry entry{&timer, now_ + std::max(timer.Interval(), 1), nextOrder_++};
  for (Entry& e : entries_) {
    if (e.timer == &timer) {
      e = entry;
      return;
    }
  }
  entries_.push_back(entry);
}

void VirtualClock::Stop(Timer& timer) {
  for (Entry& e : entries_) {
    if (e.timer == &timer) {
      // The last entry may fill the gap because Earliest goes by due time and start number, not by
      // position.
      e = entries_.back();
      entries_.pop_back();
      return;
    }
  }
}

bool VirtualClock::Running(const Timer& timer) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

std::vector<VirtualClock::Entry>::iterator VirtualClock::Earliest() {
  return std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
}

bool VirtualClock::NextDue(Ms& due) const {
  if (entries_.empty()) return false;
  due = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
          return a.due != b.due ? a.due < b.due : a.order < b.order;
        })->due;
  return true;
}

void VirtualClock::Fire(std::vector<Entry>::iterator it) {
  Timer* timer = it->timer;
  now_ = std::max(now_, it->due);
  // A running timer keeps ticking: its next tick is counted from this one
  // unless the handler stops or restarts it.
  it->due = now_ + std::max(timer->Interval(), 1);
  it->order = nextOrder_++;
  // Comes last because the handler may start or stop timers, after which the iterator may no
  // longer be valid.
  timer->Tick();
}

void VirtualClock::Advance(Ms ms) {
  const Ms target = now_ + ms;
  while (!entries_.empty()) {
    auto it = Earliest();
    if (it->due > target) break;
    Fire(it);
  }
  // A handler that called Advance itself may have taken the time past this target, and it must not
  // run backwards.
  now_ = std::max(now_, target);
}

bool VirtualClock::RunNext() {
  if (entries_.empty()) return false;
  Fire(Earliest());
  return true;
}

}  // namespace qf
