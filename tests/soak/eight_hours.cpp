// Eight hours of each rotation through the whole engine, on the virtual clock. The program fails if the heap
// grows, a key is left down, a skill is cast early or the rotation stops.
#include <malloc.h>

#include <cstdlib>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tests/app/rotations/rotation_fixture.hpp"

namespace trevale {
namespace {

// Texts and lists differ a little from one phase to the next. A leak of one allocation a tick would be
// megabytes, and one a key more than this.
constexpr double heap_slack_bytes = 32 * 1024;

void require(bool holds, std::string_view what) {
    if (holds) return;
    fmt::print(stderr, "not so: {}\n", what);
    std::_Exit(EXIT_FAILURE);
}

double heap_after(test::RotationRig& rig, Duration time) {
    rig.keep_asking_until(time);
    require(!rig.log.has("ROTATION_INTERRUPTED"), "the rotation goes on");
    require(!rig.log.has("cd_pending=true"), "no skill is cast early");
    rig.log.clear();
    rig.desktop.forget();
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

void eight_hours(benchmark::State& state, MacroMode mode) {
    for (auto _ : state) {
        test::RotationRig rig;
        rig.config.general.active_mode = mode;
        rig.config.rotations.profiles_222[0].fast_switch = true;
        rig.trio(0).guest_skill = {.from_team = 2, .key = test::chord("G"), .cd_ms = 30'000};

        const double first_hour = heap_after(rig, 1h);
        double growth = 0;
        for (auto time = 2h; time <= 8h; ++time)
            growth = std::max(growth, heap_after(rig, time) - first_hour);
        require(growth < heap_slack_bytes, "the heap stays flat");

        rig.run_until(8h + 1min);
        require(rig.desktop.held().empty(), "nothing is left held");
        const auto laps = rig.telemetry().recent_laps.at(0).lap_number;
        require(100s * laps > 8h, "the laps keep their pace");
        state.counters["laps"] = static_cast<double>(laps);
        state.counters["heap_growth_bytes"] = growth;
    }
}
BENCHMARK_CAPTURE(eight_hours, pairs, MacroMode::Rotation222)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(eight_hours, trios, MacroMode::Rotation15)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace trevale
