/*
 * Checks the actions that run beside the combo: the lure that follows the player's direction, the
 * two-click guild daily, and captures with special balls. Input comes from scripted shortcuts,
 * held sticks and pad buttons, and each test compares the recorded clicks and keys or the refusal
 * in status(). The game's client area is 800 by 600, so its middle is 400,300.
 */
#include <functional>

#include "tests/support/pad_fixture.hpp"

namespace trevale::test {
namespace {

namespace action = controller_action;

class Lure : public PadFixture {
protected:
    Lure() { config.lure.use_left_click = true; }

    std::string clicks() const {
        std::string text;
        for (const SeenInput& input : desktop.record()) {
            if (input.kind != SeenInput::Kind::ButtonDown) continue;
            text += (text.empty() ? "" : ", ") + std::to_string(input.point.x) + "," +
                    std::to_string(input.point.y) + " @" + std::to_string(to_ms(input.at));
        }
        return text;
    }
};

// Stick right gives 500,300, which is 100 pixels from the middle, and repeats after 500 ms. The
// new direction at 600 is clicked at 604 without waiting for the repeat due at 1004. Switching off
// at 700 taps Q 50 ms later.
TEST_F(Lure, FollowsTheStickTwoTilesAheadAndTapsPokestopWhenSwitchedOff) {
    play("F2 @0", 0ms);
    hold_at(0ms, {LeftStickRight});
    hold_at(600ms, {LeftStickUp, LeftStickLeft});
    play("F2 @700");
    EXPECT_EQ(clicks(), "500,300 @4, 500,300 @504, 300,200 @604");
    EXPECT_TRUE(game.saw().ends_with("Q @750")) << game.saw();
}

TEST_F(Lure, FollowsTheKeyboardWithThePokeMoveKeyWithoutAController) {
    config.general.use_controller = false;
    config.lure.use_left_click = false;
    config.lure.poke_move_key = chord("P");
    play("F2 @0, hold S @60, release S @100");
    EXPECT_EQ(game.saw_in_full(), "physical +S @60, move 400,400 @62, +P @62, -P @87, physical -S @100");
}

// Clicks are due every 200 ms, but each one here is put off. The capture at 104 delays the click
// due at 204 to 504, and the combo started at 650 delays the one due at 704 until E is down, at
// 752. Focus is away from 800 to 1200, so the next comes at 1204, and none follows the resize at
// 1300.
TEST_F(Lure, WaitsForACaptureAComboAndTheCalibratedView) {
    config.capture.special_balls = {chord("B")};
    config.lure.interval_ms = 200;
    bind(A, action::Capture{});
    play("F2 @0", 0ms);
    hold_at(0ms, {LeftStickRight});
    hold_at(100ms, {LeftStickRight, A});
    play("F1 @650, focus other @800, focus game @1200", 1300ms);
    resize_game();
    run_until(3s);
    EXPECT_EQ(clicks(), "500,300 @4, 500,300 @504, 500,300 @752, 500,300 @1204");
}

TEST_F(Lure, ShowsOnTheDisplayAtOnce) {
    const HudState off = hud();
    play("F2 @10", 10ms);
    EXPECT_NE(hud(), off);
    play("F2 @20", 20ms);
    EXPECT_EQ(hud(), off);
}

// Switching off at 10 makes a tap due at 60, which switching on at 30 drops. Switching off at 100
// makes another due at 150, which cancel_all() drops at 110.
TEST_F(Lure, TapsNoPokestopWhenSwitchedOnAgainOrCancelled) {
    play("F2 @0, F2 @10, F2 @30, F2 @100", 110ms);
    engine().dispatcher().cancel_all();
    run_until(1s);
    EXPECT_EQ(game.saw(), "");
}

using Refusal = PadFixture;

TEST_F(Refusal, TellsThePlayerWhatIsMissing) {
    using enum ActionError;
    struct Case {
        std::function<void(Config&)> edit;
        std::string_view shortcut;
        ActionError expected;
    };
    // The edits build on one another, so the order matters: the last case sets only the confirm
    // point and relies on the 800 by 601 size saved just before it. The lure cases also fix which
    // refusal wins, since the missing key of the first case is still missing in the next three.
    const std::vector<Case> cases{
        {[](Config&) {}, "F2", LureMissingPokeMoveKey},
        {[](Config& c) { c.calibration.client_size.width = 801; }, "F2", LureWindowResized},
        {[](Config& c) { c.calibration.client_size = {}; }, "F2", LureNotCalibrated},
        {[](Config& c) { c.lure.enabled = false; }, "F2", LureDisabled},
        {[](Config&) {}, "F3", GuildDailyNotCalibrated},
        {[](Config& c) { c.guild_daily = {{10, 20}, {}, {800, 601}}; }, "F3", GuildDailyMissingConfirm},
        {[](Config& c) { c.guild_daily.confirm_pos = {30, 40}; }, "F3", GuildDailyWindowResized},
    };
    for (const auto& [edit, shortcut, expected] : cases) {
        ASSERT_TRUE(save(edit));
        perform(shortcut);
        EXPECT_EQ(status(), expected) << code(expected);
    }
    engine().dispatcher().capture_special();
    EXPECT_EQ(status(), CaptureNoBalls);
    EXPECT_EQ(game.saw_in_full(), "");
}

class GuildDaily : public PadFixture {
protected:
    GuildDaily() {
        config.guild_daily = {{10, 20}, {799, 599}, game_size};
        bind(A, action::GuildDaily{});
    }
};

TEST_F(GuildDaily, ClicksItsTwoPointsOnceAndWaitsForAHeldModifier) {
    play("F3 @0, F3 @100, hold Shift @290, release Shift @328");
    EXPECT_EQ(game.saw(), "click 10,20 @0, physical Shift @290, click 799,599 @330");
}

TEST_F(GuildDaily, DropsTheConfirmationAfterAnyChange) {
    const std::vector<std::function<void()>> changes{
        [&] { perform("focus other"); },
        [&] { save([](Config& edited) { edited.guild_daily.confirm_pos = {30, 40}; }); },
        [&] { engine().dispatcher().cancel_all(); },
        [&] { resize_game(); },
    };
    for (const auto& change : changes) {
        play("focus game @0, F3 @0", 100ms);
        change();
        run_until(1s);
        EXPECT_EQ(game.saw() + other.saw(), "click 10,20 @0");
        restart_transcript();
    }
}

TEST_F(GuildDaily, NeedsTheGameInFront) {
    play("focus other @0", 0ms);
    push_at(4ms, A);
    EXPECT_EQ(status(), ActionError::GuildDailyNeedsFocus);
    EXPECT_EQ(game.saw_in_full() + other.saw_in_full(), "");
}

using Captures = PadFixture;

// The press at 200 is the refused one, so its N is sent at 300 instead of being passed over. The
// turn skips the unset middle ball and wraps round to B at 400. The status of the refused press
// outlasts the later successes.
TEST_F(Captures, TakeTheSetBallsInTurnAndRepeatOneThatWasNotSent) {
    config.capture.special_balls = {chord("B"), std::nullopt, chord("N")};
    bind(A, action::Capture{});
    push_at(100ms, A);
    run_until(190ms);
    desktop.accept_only({0});
    for (const Duration time : {200ms, 300ms, 400ms}) push_at(time, A);
    EXPECT_EQ(game.saw(), "B @100, N @300, B @400");
    EXPECT_EQ(status(), ActionError::SendFailed);
}

}  // namespace
}  // namespace trevale::test
