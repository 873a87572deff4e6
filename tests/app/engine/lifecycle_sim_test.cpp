/*
 * Checks that an engine can be stopped at awkward moments and that a start which fails, or loses
 * only its indicator, behaves as it should. The proof lies in what the desktop still holds, which
 * overlays are open and which keys get through afterwards.
 */
#include "base/thread.hpp"
#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

using EngineLifecycle = EngineFixture;

// Q is held for 80 ms, and Ctrl+W goes down at 90 ms. It would be held until 170 ms, but the
// shutdown at 95 ms releases it early, and the E step never comes.
TEST_F(EngineLifecycle, QuittingInMidTapLetsGoEarlyAndPressesNothingMore) {
    config.utility_keys.medicine_key = chord("Ctrl+W");
    config.fine_tuning.key_hold_ms = 80;
    config.fine_tuning.step_gap_ms = 90;
    play("F1 @0", 95ms);
    engine().shutdown();  // waits for the idle input loop's tick at 100 ms
    EXPECT_EQ(desktop.held(), "");
    EXPECT_FALSE(hud_state());

    // The dispatcher can still be called after a shutdown but presses nothing, and a second
    // shutdown leaves no second log line.
    engine().dispatcher().trigger_combo();
    engine().dispatcher().tap_key(chord("Z"));
    engine().shutdown();
    run_until(5s);
    EXPECT_EQ(game.saw_in_full(), "+Q @0, -Q @80, +Ctrl @90, +W @90, -Ctrl @100, -W @100");
    EXPECT_EQ(log.lines("iniciando encerramento").size(), 1U);
}

TEST_F(EngineLifecycle, ShutsDownFromAnyThreadWithTheFilmOpen) {
    ASSERT_TRUE(engine().start_calibration(CalibrationKind::ScreenAndTile));
    Thread::spawn("updater", [&] { engine().shutdown(); }).value().join();
    EXPECT_FALSE(open_film());
    EXPECT_TRUE(log.has("todas as threads do motor encerradas"));
}

TEST_F(EngineLifecycle, AFailedStartLeavesNothingRunning) {
    const RefusedOverlay refused(Overlay::Hud);
    const auto started = start_engine();
    ASSERT_FALSE(started);
    EXPECT_TRUE(to_string(started.error()).ends_with("sem janela"));
    // F1 gets through to the desktop, so no shortcut of the failed start is still in force.
    EXPECT_TRUE(desktop.press("F1"));
}

TEST_F(EngineLifecycle, RunsOnWithoutItsIndicator) {
    const RefusedOverlay refused(Overlay::Indicator);
    play("F1 @100");
    EXPECT_EQ(game.saw(), "Q @100, W @150, E @200");
}

}  // namespace
}  // namespace trevale::test
