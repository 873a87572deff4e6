#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "tests/support/engine_fixture.hpp"

namespace trevale::test {

// The engine with a controller plugged in and the game calibrated: the player stands at 400,300 on tiles
// of 50 pixels. The input loop ticks at every multiple of 4 ms, and sees a change at the tick after it.
class PadFixture : public EngineFixture {
protected:
    using enum ControllerButton;

    static constexpr ClientSize game_size{800, 600};

    PadFixture() {
        config.general.use_controller = true;
        config.calibration = {{400, 300}, 50, game_size};
        desktop.set_pad(GamepadState{});
    }

    void bind(ControllerButton button, ControllerAction action) {
        config.bindings.global_actions[button] = std::move(action);
    }

    // From that time on the player holds exactly these inputs, with the sticks pushed all the way.
    void hold_at(Duration time, std::initializer_list<ControllerButton> inputs) {
        const auto held = [&](ControllerButton input) { return std::ranges::count(inputs, input) > 0; };
        const auto axis = [&](ControllerButton less, ControllerButton more) -> std::int16_t {
            return held(less) ? INT16_MIN : held(more) ? INT16_MAX : 0;
        };
        GamepadState pad{.thumb_lx = axis(LeftStickLeft, LeftStickRight),
                         .thumb_ly = axis(LeftStickDown, LeftStickUp),
                         .thumb_rx = axis(RightStickLeft, RightStickRight),
                         .thumb_ry = axis(RightStickDown, RightStickUp)};
        for (const ControllerButton input : inputs) pad.buttons |= button_bit(input);
        run_until(time);
        desktop.set_pad(pad);
    }

    // The engine sees the button at `time`, a multiple of 4 ms, and its release a tick later.
    void push_at(Duration time, ControllerButton button) {
        hold_at(time - 1ms, {button});
        hold_at(time, {});
    }

    void resize_game() { desktop.move_window(game.id, {100, 50, 801, 600}); }

    std::optional<ActionError> status() {
        settle();
        const auto shown = engine().dispatcher().shared().transient_status();
        return shown ? std::optional(shown->code) : std::nullopt;
    }
};

}  // namespace trevale::test
