// What planning costs; planning.bench.ts sets the times beside their budgets.
#include <benchmark/benchmark.h>

#include "tempo/engine/rotation_engine.hpp"
#include "tests/tempo/teams.hpp"

namespace trevale::tempo {
namespace {

void plan_default_222(benchmark::State& state) {
    const RotationSpec222 spec = test::default_222();
    // DoNotOptimize keeps the unused plan alive, so the planning call cannot be dropped from the
    // timed loop.
    for (auto _ : state) benchmark::DoNotOptimize(plan_rotation_222(spec, {}));
}
BENCHMARK(plan_default_222);

void plan_default_15(benchmark::State& state) {
    const RotationSpec15 spec = test::default_15();
    for (auto _ : state) benchmark::DoNotOptimize(plan_rotation_15(spec, {}));
}
BENCHMARK(plan_default_15);

void fast_switch_target_with_rhythm(benchmark::State& state) {
    RotationSpec222 spec = test::default_222();
    spec.fast_switch = true;
    RotationEngine engine = RotationEngine::create(spec, {}, 0).value();
    Millis now = 0;
    // A net lap of 0 means there is no measured rhythm yet, so whole turns are played first. Each
    // pass moves the clock by 12000 + 13000 + 3100 = 28100 ms, and the timed loop then asks for
    // the target at the fixed moment of the last secondary call.
    while (engine.adaptive().net_lap_ms() == 0) {
        engine.begin_team_222(engine.team(), engine.next_team(), now += 12'000);
        engine.complete_combo_222(now += 13'000);
        engine.note_secondary_called(engine.team(), now += 3100);
    }
    for (auto _ : state) benchmark::DoNotOptimize(engine.phase_target_ms(now));
}
BENCHMARK(fast_switch_target_with_rhythm);

}  // namespace
}  // namespace trevale::tempo
