/*
 * Runs one engine under random load from two threads and checks what must hold however they
 * interleave. The test's thread plays: it presses shortcuts, moves the pad, switches windows and
 * makes sends fail. A second thread acts as the settings page, saving, switching the controller
 * and calibrating until the engine shuts down. At the end no key may be held and no press may have
 * reached the other window, and a stopped engine must send nothing more. Each seed fixes both
 * sequences of choices, though not how the threads interleave.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <random>

#include "base/parker.hpp"
#include "base/thread.hpp"
#include "tests/support/engine_fixture.hpp"

namespace trevale::test {
namespace {

// Also serves as the offset for the page's seed, so the page uses 16 to 31 and never repeats a
// player's sequence from 0 to 15.
constexpr unsigned storm_count = 16;

// Every kind of action is bound and calibrated, and waits are short so that much happens.
Config stormy_config() {
    auto config = playable_config();
    const ClientSize size{800, 600};
    config.general.use_controller = true;
    config.utility_keys.medicine_key = chord("Ctrl+Shift+M");
    config.utility_keys.revive_key = chord("Alt+R");
    config.normal_combo.revive_after_ms = 150;
    config.calibration.player_pos = {400, 300};
    config.calibration.tile_size_px = 40;
    config.calibration.client_size = size;
    config.lure.enabled = true;
    config.lure.use_left_click = true;
    config.guild_daily = {{10, 20}, {30, 40}, size};
    config.composite_actions = {{1,
                                 "Teste",
                                 shortcut("F6"),
                                 {composite_step::Key{chord("Ctrl+K")},
                                  composite_step::Mouse{CompositeMouseAction::RightClick, {5, 5}, size}}}};
    config.rotations.profiles_222.emplace_back();
    config.rotations.profiles_15.emplace_back();
    config.rotations.timer_enabled = false;
    config.capture.special_balls = {chord("Shift+B")};
    config.capture.mouse_balls = {chord("N")};
    config.bindings.global_actions.insert({{ControllerButton::A, controller_action::CallPokemon{2}},
                                           {ControllerButton::B, controller_action::Capture{}},
                                           {ControllerButton::X, controller_action::ChangeTarget{}},
                                           {ControllerButton::Y, controller_action::NormalCombo{}},
                                           {ControllerButton::Lb, controller_action::LureToggle{}},
                                           {ControllerButton::Rb, controller_action::Composite{1}}});
    return config;
}

// A player, a settings page and a fickle system, all acting at random on one engine.
class Storm : public EngineFixture, public testing::WithParamInterface<unsigned> {
protected:
    // Gives 0 to limit - 1; the limit must not be zero.
    std::size_t below(std::size_t limit) { return random_() % limit; }

    void player_step() {
        // F1 fills four of the nine places, so the combo is started or interrupted more often than
        // anything else.
        constexpr std::array shortcuts{"F1", "F1", "F1", "F1", "F2", "F3", "F4", "F5", "F6"};
        // Comes on top of the step below, so a pad change and a shortcut can fall in the same
        // moment.
        if (below(3) == 0) move_controller();
        // Half of the rolls press a shortcut. The game gets focus on 15 in 100 and the other
        // window on 7, so most of the play has a target. Rolls from 91 up do nothing, which leaves
        // quiet steps.
        const auto roll = below(100);
        if (roll < 50) {
            perform(shortcuts[below(shortcuts.size())]);
        } else if (roll < 72) {
            perform(roll < 65 ? "focus game" : "focus other");
        } else if (roll < 77) {
            perform("close game");
            // The gap of 0 to 39 ms can be shorter than a combo step, so work begun for the old
            // window may meet the new one.
            advance(from_ms(below(40)));
            perform("open game");
        } else if (roll < 79) {
            perform("minimise game");
        } else if (roll < 84) {
            perform("hold Shift");
            advance(from_ms(below(200)));
            perform("release Shift");
        } else if (roll < 91) {
            // Refuses the next few sends, wholly or in part.
            desktop.accept_only({below(3), below(2), below(3)});
        }
    }

    void move_controller() {
        GamepadState pad;
        pad.buttons = button_bit(controller_buttons[below(8)]);
        // The draw of 0, 1 or 2 becomes -30000, 0 or 30000, which is a full push either way or
        // rest.
        pad.thumb_lx = static_cast<std::int16_t>((static_cast<int>(below(3)) - 1) * 30000);
        pad.thumb_ly = static_cast<std::int16_t>((static_cast<int>(below(3)) - 1) * 30000);
        // About one move in fifteen unplugs the pad; the next one usually plugs it in again.
        desktop.set_pad(below(15) == 0 ? std::nullopt : std::optional(pad));
    }

    // On a thread of its own, so that its saves race with the player's shortcuts.
    void run_page(EngineHandle& handle) {
        // A generator of its own, because random_ is used by the player's thread and std::mt19937
        // may not be shared without a lock. It also keeps the player's choices independent of the
        // page's timing.
        std::mt19937 random(GetParam() + storm_count);
        while (!handle.state().shutting_down) {
            sleep_for(from_ms(random() % 60 * 10));
            // Taken afresh each round and passed along with the save, so that what the player's
            // shortcuts save in between is merged and not overwritten.
            const Config base = handle.store().snapshot().config;
            Config edited = base;
            switch (random() % 6) {
                case 0: edited.general.active_mode = MacroMode::SimpleCombo; break;
                case 1: edited.fine_tuning.key_hold_ms = 10 + random() % 90; break;
                case 2:
                    // Switches the window class between empty and GameWindow, so the target
                    // changes again and again during play.
                    edited.target_window.class_name =
                        base.target_window.class_name.empty() ? "GameWindow" : "";
                    break;
                // The cases that continue have acted on the engine directly and leave nothing to
                // save.
                case 3: handle.toggle_controller_now(); continue;
                case 4: handle.dispatcher().request_resync(std::nullopt); continue;
                default:
                    // The film may be refused, for instance while the game is closed, so a click
                    // follows only if it opened.
                    if (handle.start_calibration(CalibrationKind::CompositePoint)) click_film({1, 1});
                    continue;
            }
            EXPECT_TRUE(handle.save_and_apply_config(edited, base));
        }
    }

    std::size_t presses_sent(const std::function<bool(const SeenInput&)>& where) const {
        return static_cast<std::size_t>(std::ranges::count_if(desktop.record(), [&](const SeenInput& input) {
            const bool press =
                input.kind == SeenInput::Kind::KeyDown || input.kind == SeenInput::Kind::ButtonDown;
            // Leaves out the player's own key presses, which may go to any window. Releases are
            // not counted either, since a key held when focus moves has to be released in
            // whichever window is then in front.
            return press && input.source != SeenInput::Source::Physical && where(input);
        }));
    }

private:
    std::mt19937 random_{GetParam()};
};

TEST_P(Storm, EndsWithNothingHeldAndNothingSentElsewhere) {
    config = stormy_config();
    // The capture calls engine() on this thread before the new one exists, so the page receives an
    // engine that is already running.
    auto page = Thread::spawn("page", [this, &handle = engine()] { run_page(handle); }).value();
    // Makes 150 to 199 steps, each followed by a pause of 0 to 70 ms.
    for (auto steps = 150 + below(50); steps > 0; --steps) {
        player_step();
        advance(from_ms(below(8) * 10));
    }

    // A system that refuses even the last key-ups leaves nothing to be done.
    desktop.accept_only({});
    // Also ends the page's loop, which watches shutting_down.
    engine().shutdown();
    EXPECT_EQ(desktop.held(), "");
    EXPECT_EQ(presses_sent([&](const SeenInput& input) { return input.window == other.id; }), 0U);
    const auto anywhere = [](const SeenInput&) { return true; };
    // Guards the check above: a run that pressed nothing would pass it without proving anything.
    EXPECT_GT(presses_sent(anywhere), 0U);

    // Without a fresh transcript the presses of the storm would still be counted below.
    restart_transcript();
    play("focus game @0, F1 @10, F6 @20");
    EXPECT_EQ(presses_sent(anywhere), 0U);
}

// The upper end is not included, so the seeds run from 0 to 15.
INSTANTIATE_TEST_SUITE_P(Seed, Storm, testing::Range(0U, storm_count));

}  // namespace
}  // namespace trevale::test
