// Budgets: planning a team takes under 1 ms, and the dearest phase target under 1 % of the sequencer's 25 ms
// tick, which evaluates it again and again. The `of_budget` column must stay below 1.
#include <chrono>

#include <benchmark/benchmark.h>

#include "tempo/engine/rotation_engine.hpp"
#include "tests/tempo/teams.hpp"

namespace trevale::tempo {
namespace {

using namespace std::chrono_literals;

template <class Work>
void measure(benchmark::State& state, std::chrono::duration<double> budget, Work work) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(work());
    const double budgets_spent = (std::chrono::steady_clock::now() - start) / budget;
    state.counters["of_budget"] = benchmark::Counter(budgets_spent, benchmark::Counter::kAvgIterations);
}

void plan_default_222(benchmark::State& state) {
    const RotationSpec222 spec = test::default_222();
    measure(state, 1ms, [&] { return plan_rotation_222(spec, {}); });
}
BENCHMARK(plan_default_222);

void plan_default_15(benchmark::State& state) {
    const RotationSpec15 spec = test::default_15();
    measure(state, 1ms, [&] { return plan_rotation_15(spec, {}); });
}
BENCHMARK(plan_default_15);

void fast_switch_target_with_rhythm(benchmark::State& state) {
    RotationSpec222 spec = test::default_222();
    spec.fast_switch = true;
    RotationEngine engine = RotationEngine::create(spec, {}, 0).value();
    Millis now = 0;
    while (engine.adaptive().net_lap_ms() == 0) {
        engine.begin_team_222(engine.team(), engine.next_team(), now += 12'000);
        engine.complete_combo_222(now += 13'000);
        engine.note_secondary_called(engine.team(), now += 3100);
    }
    measure(state, 250us, [&] { return engine.phase_target_ms(now); });
}
BENCHMARK(fast_switch_target_with_rhythm);

}  // namespace
}  // namespace trevale::tempo
