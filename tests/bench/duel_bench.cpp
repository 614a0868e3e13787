// Whole duels on the virtual clock, log text included: duels and rounds per
// second, on the game's own generator with every reseed paid for.
#include <benchmark/benchmark.h>

#include "platform/core/random.h"
#include "tests/support/headless_duel.h"
#include "tests/support/seeded_random.h"

namespace {

// 张三 against 李四, the player attacking whenever it may: a duel of about 40
// rounds in which the computer casts its skills as it does against a person.
template <typename MakeRandom>
void RunDuels(benchmark::State& state, MakeRandom makeRandom) {
  std::uint64_t seed = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    auto rng = makeRandom(seed++);
    qf::test::HeadlessDuel duel("张三", "李四", rng);
    benchmark::DoNotOptimize(duel.Run());
    rounds += duel.battle().turn.RoundNumber;
  }
  state.counters["duels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds/s"] = benchmark::Counter(static_cast<double>(rounds), benchmark::Counter::kIsRate);
}

// The game's generator, seeded for reproducibility: each reseed of the rules
// reseeds it from the next seed of a count.
void BM_DuelOnTheGamesGenerator(benchmark::State& state) {
  RunDuels(state, [](std::uint64_t seed) { return qf::CountedRandom(qf::CountingSeeds{seed << 32}); });
}
BENCHMARK(BM_DuelOnTheGamesGenerator);

// The running game's own source: each reseed reads the nanosecond clock.
void BM_DuelOnTheClock(benchmark::State& state) {
  RunDuels(state, [](std::uint64_t) { return qf::ClockRandom(); });
}
BENCHMARK(BM_DuelOnTheClock);

// The tests' source, whose reseeds do nothing: beside the two above, what the
// reseeds cost.
void BM_DuelWithoutReseeds(benchmark::State& state) {
  RunDuels(state, [](std::uint64_t seed) { return qf::test::SeededRandom(seed); });
}
BENCHMARK(BM_DuelWithoutReseeds);

}  // namespace
