#include "rules/status.h"

#include <array>
#include <cstdint>

#include "rules/battle.h"

namespace qf {

namespace {

// The tick's step for each counter: 1 for a ticked one, 0 for the others, so
// that the tick is one pass over all counters, which the compiler vectorises.
constexpr auto kTickSteps = [] {
  std::array<int16_t, kStatusCount> steps{};
  for (const StatusId id : kTickedStatuses) steps[id] = 1;
  return steps;
}();

}  // namespace

void TickStatuses(Battle& b) {
  // The counters are apart, so each side is counted down in one pass.
  for (const Side s : kSides) {
    std::array<Int16, kStatusCount>& counters = b[s].status.counters;
    for (int k = 0; k < kStatusCount; ++k) counters[k].CountDown(kTickSteps[k]);
  }
}

void CleanseDebuffs(FighterStatus& status) {
  for (const StatusId id : kCleansedStatuses) status[id] = 0;
}

void PurgeBuffs(FighterStatus& status) {
  for (const StatusId id : kPurgedStatuses) status[id] = 0;
}

}  // namespace qf
