/*
 * Runs user-defined lists of steps through the engine and checks their timing, their refusals and
 * what cancels them. define() saves one list as the action with id 7, and a test then starts it
 * with F6 or the pad's A button. A list is checked as a whole before its first step, and changes
 * around it are watched while it plays. Outcomes are read from the windows' input, status() and
 * the COMPOSITE_ log records.
 */
#include <functional>

#include "tests/support/pad_fixture.hpp"

namespace trevale::test {
namespace {

using composite_step::CallPokemon;
using composite_step::Catalog;
using composite_step::Mouse;
using composite_step::Wait;
using enum CompositeMouseAction;

composite_step::Key key(std::string_view text) {
    return {chord(text)};
}

// F6 and the A button play it.
class Composite : public PadFixture {
protected:
    // Saving comes before the restart, so each list starts at time zero under its new
    // configuration. The A bound here is the pad button, while key("A") in the lists is the
    // keyboard key.
    void define(std::vector<CompositeStep> steps) {
        ASSERT_TRUE(save([&](Config& edited) {
            edited.composite_actions = {{7, "Teste", shortcut("F6"), std::move(steps)}};
            edited.bindings.global_actions[A] = controller_action::Composite{7};
        }));
        restart_transcript();
    }
};

// Neighbouring steps are 50 ms apart unless a Wait stands between them. A Wait of 10 still gives
// 25, since the key before it is held that long. An action without a key is skipped but the waits
// around it add up: 100 + 200 puts 3 at 300.
TEST_F(Composite, TimesItsStepsByTheirWaits) {
    const std::vector<std::pair<std::vector<CompositeStep>, std::string_view>> cases{
        {{Wait{500}, key("A"), key("B"), Wait{900}}, "A @500, B @550"},
        {{key("A"), Wait{10}, key("B")}, "A @0, B @25"},
        {{key("A"), Wait{100}, Catalog{"Buff"}, Wait{200}, CallPokemon{3}}, "A @0, 3 @300"},
        {{Catalog{"Pokestop"}, Mouse{Move, {1, 2}, game_size}, Mouse{RightClick, {3, 4}, game_size}},
         "Q @0, right click 3,4 @100"},
    };
    for (const auto& [steps, expected] : cases) {
        define(steps);
        play("F6 @0");
        EXPECT_EQ(game.saw(), expected);
    }
    EXPECT_EQ(log.lines("COMPOSITE_FINISHED").size(), cases.size());
    EXPECT_TRUE(log.has("steps=2 skipped_empty=1"));
}

// B is due at 50 but goes out at 150, after Shift is up. The Wait of 100 counts from there, so C
// comes at 250 and not at 150.
TEST_F(Composite, KeepsItsGapsAfterAStepThatWaitedForAModifier) {
    define({key("A"), key("B"), Wait{100}, key("C")});
    play("F6 @0, hold Shift @40, release Shift @148");
    EXPECT_EQ(game.saw(), "A @0, physical Shift @40, B @150, C @250");
}

TEST_F(Composite, IgnoresASecondTriggerServesOtherCommandsAndPlaysOnBehind) {
    bind(B, controller_action::ChangeTarget{});
    define({key("A"), Wait{500}, key("B")});
    play("F6 @0, F6 @100, focus other @150", 150ms);
    push_at(200ms, B);
    run_until(2s);
    EXPECT_EQ(game.saw(), "A @0, posted Tab @200, posted B @500");
}

TEST_F(Composite, IsRefusedBeforeItsFirstStep) {
    using enum ActionError;
    const std::vector<std::pair<CompositeStep, ActionError>> cases{
        {Catalog{"Buff"}, CompositeEmpty},
        {Mouse{LeftClick, {}, {}}, CompositeNotCalibrated},
        {Mouse{LeftClick, {5, 5}, {640, 480}}, CompositeWindowResized},
    };
    for (const auto& [step, expected] : cases) {
        define({Wait{10}, step});
        perform("F6");
        EXPECT_EQ(status(), expected);
    }
    define({key("A"), Mouse{LeftClick, {5, 5}, game_size}});
    perform("focus other");
    // The pad button starts it because a keyboard shortcut would go to the other window. The list
    // needs focus for its click, so even the A before that click is held back.
    push_at(4ms, A);
    EXPECT_EQ(status(), CompositeNeedsFocus);
    EXPECT_EQ(game.saw() + other.saw(), "");
}

// Each change comes at 100, between A and the click due at 200. A list with a mouse step ends when
// focus is lost, whereas one with keys alone plays on behind. The resize is reported as
// send_failed.
TEST_F(Composite, StopsWhenItsGroundChanges) {
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { perform("focus other"); }, "focus_lost"},
        {[&] { save([](Config& edited) { edited.composite_actions[0].name = "Outra"; }); }, "config_updated"},
        {[&] { engine().dispatcher().cancel_all(); }, "cancelled"},
        {[&] { resize_game(); }, "send_failed"},
    };
    for (const auto& [change, reason] : cases) {
        define({key("A"), Wait{200}, Mouse{LeftClick, {5, 5}, game_size}, key("B")});
        log.clear();
        play("focus game @0, F6 @0", 100ms);
        change();
        run_until(1s);
        EXPECT_EQ(game.saw() + other.saw(), "A @0");
        const auto cancelled = log.lines("COMPOSITE_CANCELLED");
        ASSERT_EQ(cancelled.size(), 1U) << reason;
        EXPECT_TRUE(cancelled[0].contains(reason)) << cancelled[0];
    }
}

}  // namespace
}  // namespace trevale::test
