#include <algorithm>
#include <string>

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

using Dispatcher = EngineFixture;

TEST_F(Dispatcher, CountsInstantCommandsLostToAFullQueueAndPlaysTheRest) {
    // Shift keeps the instant thread waiting on its first tap while the others pile up.
    play("hold Shift @0", 1ms);
    engine().dispatcher().tap_key(chord("A"));
    run_until(10ms);
    for (int i = 0; i < 70; ++i) engine().dispatcher().tap_key(chord("B"));
    engine().dispatcher().tap_key(chord("C"));
    play("release Shift @60", 10s);

    const auto reports = log.lines("INPUT_QUEUE_FULL");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_TRUE(reports[0].contains("hook=0 sequencer=0 instant=7")) << reports[0];
    // What found room is played, the first as soon as Shift goes.
    const std::string seen = game.saw();
    EXPECT_TRUE(seen.starts_with("physical Shift @0, A @61, B @61")) << seen;
    EXPECT_EQ(std::ranges::count(seen, 'B'), 64) << seen;
    EXPECT_FALSE(seen.contains('C')) << seen;
}

}  // namespace
}  // namespace trevale::test
