/*
 * Feeds timed pad states to the engine's input loop and checks the keys, clicks and cursor moves
 * that reach the windows. The loop runs on a 4 ms grid while active, so a state set at 20 ms shows
 * its effect at 24 ms. Four groups share PadFixture: walking with the stick, the pace of polling,
 * button bindings, and aiming with a button held. Expected strings name the time of each event, so
 * a change to tick timing or key hold time shifts them.
 */
#include <functional>

#include "tests/support/allocation_count.hpp"
#include "tests/support/pad_fixture.hpp"

namespace trevale::test {
namespace {

namespace action = controller_action;

using Walking = PadFixture;

// At 64 ms the other window is in front: S is released there and posted to the game instead, so
// the walk goes on behind. At 84 ms this is undone. The new down key is taken over at 104 ms with
// the stick still held: S goes up before Down goes down.
TEST_F(Walking, TheStickHoldsTheMovementKeysAndFollowsTheGameBehind) {
    hold_at(0ms, {LeftStickUp});
    hold_at(20ms, {LeftStickUp, LeftStickLeft});
    hold_at(40ms, {LeftStickDown});
    play("focus other @60, focus game @80", 100ms);
    ASSERT_TRUE(save([](Config& edited) { edited.movement_keys.down = KeyCode::Down; }));
    hold_at(120ms, {});
    run_until(200ms);
    EXPECT_EQ(game.saw_in_full(),
              "+W @4, +A @24, -W @44, -A @44, +S @44, posted +S @64, posted -S @84, +S @84, "
              "-S @104, +Down @104, -Down @124");
    EXPECT_EQ(other.saw_in_full(), "-S @64");
}

TEST_F(Walking, PressesNothingInAWindowThatTheTrackerHasYetToHearOf) {
    run_until(10ms);
    // The tracker still believes the game is in front. Real input would land in the other window,
    // so the key must be posted to the game.
    desktop.focus_unannounced(other.id);
    hold_at(10ms, {LeftStickUp});
    run_until(20ms);
    EXPECT_EQ(other.saw(), "");
    EXPECT_EQ(game.saw(), "posted W @12");
}

TEST_F(Walking, EveryWayOfStoppingReleasesTheKeys) {
    using Step = std::function<void()>;
    // One function serves as both stop and resume, because the second call switches the controller
    // back on.
    const Step toggle = [&] { engine().toggle_controller_now(); };
    const GamepadState diagonal{.thumb_lx = INT16_MAX, .thumb_ly = INT16_MAX};
    const std::vector<std::pair<Step, Step>> stop_and_resume{
        {[&] { desktop.set_pad(std::nullopt); }, [&] { desktop.set_pad(diagonal); }},
        {toggle, toggle},
        {[&] { perform("close game"); }, [&] { perform("open game"); }},
        {[&] { perform("minimise game"), advance(10ms), perform("close game"); },
         [&] { perform("open game"); }},
        {[&] { engine().start_calibration(CalibrationKind::CompositePoint); }, [] { click_film({1, 1}); }},
        {[&] { engine().shutdown(); }, [] {}},
    };
    engine();
    desktop.set_pad(diagonal);
    for (const auto& [stop, resume] : stop_and_resume) {
        // Long enough for a pad that was plugged in again to be found, as a missing pad is looked
        // for once a second.
        advance(1100ms);
        ASSERT_EQ(desktop.held(), "D, W");
        stop();
        // One active tick is all the time a stop gets to release the keys.
        advance(4ms);
        ASSERT_EQ(desktop.held(), "");
        resume();
    }
    EXPECT_FALSE(log.has("LOOP_STALL") || log.has("falha ao enviar tecla de movimento"));
}

TEST_F(Walking, ARefusedReleaseIsTriedAgainEvenAfterTheControllerIsGone) {
    hold_at(0ms, {LeftStickUp});
    run_until(10ms);
    // The next send gets none of its events through, which makes the first release fail.
    desktop.accept_only({0});
    desktop.set_pad(std::nullopt);
    run_until(100ms);
    // The first try falls on the 12 ms tick and is refused. With the pad gone the loop has slowed
    // to 50 ms ticks, so the next try comes at 62 ms.
    EXPECT_EQ(game.saw_in_full(), "+W @4, -W @62");
    EXPECT_TRUE(log.has("KeyUp { key: W, mode: Focused }"));
}

TEST_F(Walking, WaitsForAChordsModifiersToGo) {
    config.rotations.call_keys[0] = chord("Ctrl+1");
    bind(A, action::CallPokemon{1});
    push_at(4ms, A);
    hold_at(10ms, {LeftStickUp});
    run_until(100ms);
    // Ctrl+1 goes down at 4 ms and is held for 25 ms, so W waits for the first tick after 29 ms,
    // which is 32. Pressed sooner, it would reach the game as Ctrl+W.
    EXPECT_EQ(game.saw(), "Ctrl @4, 1 @4, W @32");
}

using Polling = PadFixture;

TEST_F(Polling, RunsAt250HzOnlyWhileThereIsWork) {
    const auto reads_in_ten_seconds = [&] {
        // Gives the loop a second to settle into its new pace before reads are counted.
        advance(1s);
        const std::size_t before = desktop.pad_reads();
        advance(10s);
        return desktop.pad_reads() - before;
    };
    engine();
    // Ten seconds at 4 ms make 2500 reads. Without a game it is 200 at 50 ms, without a pad as
    // well 10 at one a second, and with the controller switched off none.
    EXPECT_EQ(reads_in_ten_seconds(), 2500U);
    EXPECT_TRUE(engine().state().controller_connected);
    perform("close game");
    EXPECT_EQ(reads_in_ten_seconds(), 200U);
    desktop.set_pad(std::nullopt);
    EXPECT_EQ(reads_in_ten_seconds(), 10U);
    EXPECT_FALSE(engine().state().controller_connected);
    engine().toggle_controller_now();
    EXPECT_EQ(reads_in_ten_seconds(), 0U);
}

TEST_F(Polling, ATickThatChangesNothingAllocatesNothing) {
    config.lure.use_left_click = true;
    // Puts the next lure click far beyond the 900 ms measured here, so no tick has a click to
    // send.
    config.lure.interval_ms = 5000;
    bind(A, action::CallPokemon{1});
    play("F2 @0", 0ms);
    hold_at(0ms, {LeftStickUp, A});
    run_until(100ms);
    ASSERT_EQ(desktop.held(), "W");

    // Counting begins after 100 ms, when the presses of W and A are over and both are merely held.
    const std::size_t before = allocation_count();
    run_until(900ms);
    EXPECT_EQ(allocation_count(), before);
}

using Buttons = PadFixture;

// A sends 6 from the mode's own binding instead of the global 1. B's CallPokemon{7} sends nothing,
// and a stick direction works as a button. A held button does not repeat; A fires again at 404 ms
// only because it was let go in between.
TEST_F(Buttons, FireOnceAPressAndTheModesOwnBindingWins) {
    bind(A, action::CallPokemon{1});
    config.bindings.mode_actions.simple_combo[A] = action::CallPokemon{6};
    bind(B, action::CallPokemon{7});
    bind(X, action::CatalogAction{"Medicine"});
    bind(RightStickUp, action::NormalCombo{});
    hold_at(0ms, {A, B, X});
    hold_at(200ms, {RightStickUp});
    hold_at(400ms, {A});
    run_until(1s);
    EXPECT_EQ(game.saw(), "6 @4, W @4, Q @204, W @254, E @304, 6 @404");
}

class Aiming : public PadFixture {
protected:
    // The two balls have different keys so that the transcript tells them apart: N for an aimed
    // throw, B for the plain one.
    Aiming() {
        config.capture.special_balls = {chord("B")};
        config.capture.mouse_balls = {chord("N")};
        bind(A, action::Capture{});
        bind(X, action::ChangeTarget{});
    }
};

// From the player at (400, 300), up moves the cursor one 50 px tile to (400, 250), and adding
// right gives (450, 250). Letting go of A throws N there. The left stick stays pushed from 60 to
// 200 ms without walking, because it was used to aim; only a new push at 220 ms presses W.
TEST_F(Aiming, MovesTheCursorFiresOnReleaseAndWalksOnlyAfterTheStickRests) {
    hold_at(0ms, {A});
    hold_at(20ms, {A, LeftStickUp});
    hold_at(40ms, {A, LeftStickUp, RightStickRight});
    hold_at(60ms, {LeftStickUp});
    hold_at(200ms, {});
    hold_at(220ms, {LeftStickUp});
    run_until(230ms);
    EXPECT_EQ(game.saw_in_full(),
              "move 400,250 @24, move 450,250 @44, move 450,250 @64, +N @64, -N @89, +W @224");
}

TEST_F(Aiming, KeepsTheLastTileInsideTheGame) {
    config.calibration.player_pos = {20, 300};
    hold_at(0ms, {X});
    hold_at(20ms, {X, RightStickDown});
    // One tile to the left of x = 20 would be x = -30, outside the game, so the earlier tile at
    // (20, 350) stays chosen.
    hold_at(40ms, {X, RightStickLeft});
    hold_at(60ms, {});
    run_until(100ms);
    EXPECT_EQ(game.saw(), "right click 20,350 @64");
}

TEST_F(Aiming, FallsBackToThePlainAction) {
    // Without a direction it comes at the release; while walking or at another size, at once.
    hold_at(0ms, {A});
    hold_at(20ms, {LeftStickUp});
    hold_at(100ms, {LeftStickUp, X});
    hold_at(200ms, {});
    resize_game();
    hold_at(300ms, {A});
    run_until(400ms);
    // The walk adds its own presses to the transcript, so only the parts that matter are compared.
    EXPECT_TRUE(game.saw().contains("B @24")) << game.saw();
    EXPECT_TRUE(game.saw().ends_with("Tab @104, B @304")) << game.saw();
}

// Focus is back at 60 ms with X and the stick still held, yet the aim does not start anew, and the
// release at 80 ms clicks nowhere.
TEST_F(Aiming, IsCancelledByALossOfFocus) {
    hold_at(0ms, {X});
    hold_at(20ms, {X, RightStickUp});
    play("focus other @40, focus game @60", 80ms);
    hold_at(80ms, {});
    run_until(200ms);
    EXPECT_EQ(game.saw() + other.saw(), "");
}

}  // namespace
}  // namespace trevale::test
