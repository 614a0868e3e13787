// Whole duels on the virtual clock, log text included: duels and rounds per second.
#include <benchmark/benchmark.h>

#include "tests/support/headless_duel.h"
#include "tests/support/seeded_random.h"

namespace {

void BM_NormalAttackDuel(benchmark::State& state) {
  std::uint64_t seed = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    qf::test::SeededRandom rng(seed++);
    qf::test::HeadlessDuel duel("张三", "李四", rng);
    benchmark::DoNotOptimize(duel.Run());
    rounds += duel.battle().turn.RoundNumber;
  }
  state.counters["duels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NormalAttackDuel);

}  // namespace
