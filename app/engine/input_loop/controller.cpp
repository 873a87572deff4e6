/*
 * Turns each pad reading into game input by comparing it with the snapshot before it. Held
 * directions become movement keys, while a button that has just gone down either goes to
 * `dispatch` at once or, if its action can be aimed, arms `aim_` and fires when that same button
 * is let go. `process` settles the running aim first, then the walking directions, then new
 * presses, and updates the held keys last. `pad_`, `aim_` and `aim_button_` carry over between
 * calls, and `reset` clears them together.
 */
#include "app/engine/input_loop/controller.hpp"

#include <utility>

#include "base/overloaded.hpp"
#include "win32/key_sender/mouse.hpp"

namespace trevale {
namespace {

// What the action would aim, if it can be aimed at all now.
std::optional<AimKind> available_aim(const ControllerAction& action, const Config& config,
                                     const TargetSnapshot& target) {
    // Tiles are client pixels worked out from the calibration, so in another view an aimable
    // action gets no kind here and `process` sends its plain form instead.
    if (!config.capture.directional_aim_enabled || !is_calibrated_view(target, config.calibration)) {
        return std::nullopt;
    }
    if (std::holds_alternative<controller_action::ChangeTarget>(action)) return AimKind::ChangeTarget;
    if (std::holds_alternative<controller_action::Capture>(action) && has_ball(config.capture.mouse_balls)) {
        return AimKind::Capture;
    }
    return std::nullopt;
}

}  // namespace

DirectionMask Controller::process(const GamepadState& raw, const Config& config,
                                  const TargetSnapshot& target) {
    // The new snapshot is built from the old one, which its latches need, and the old one is kept
    // to tell a fresh press from a held button.
    const PadSnapshot previous = std::exchange(pad_, pad_.after(raw, config.general.deadzone_move));
    // Comes before the button loop, so an aim button let go in this reading is already free when
    // another press wants to arm.
    steer_aim(config, target.focus);

    const MacroMode mode = config.general.active_mode;
    const DirectionMask walking = aim_.is_busy() ? 0
                                                 : config.bindings.held_move_directions(
                                                       mode, pad_.pad, pad_.left_stick, pad_.right_stick);
    // `movement_` still holds the keys of the last tick here. If the stick comes to rest in the
    // same reading as the press, `walking` is 0 but the keys are not yet up, so the action is sent
    // unaimed.
    const bool standing = walking == 0 && movement_.is_empty();

    for (const ControllerButton button : controller_buttons) {
        // Only the change from up to down acts, so holding a button does not repeat it. `pad_` has
        // been updated even without a game, so a button that was pressed then and is still held
        // does nothing when the game appears.
        if (target.focus.is_missing() || !pad_.is_down(button) || previous.is_down(button)) continue;
        const ControllerAction* action = config.bindings.action_for_input(mode, button);
        if (action == nullptr) continue;
        // A second aimable button pressed while the first is held does not take over the aim; it
        // goes out in its plain form.
        if (const auto kind = available_aim(*action, config, target); kind && standing && !aim_button_) {
            aim_.arm(*kind);
            aim_button_ = button;
        } else {
            dispatch(*action, config);
        }
    }
    movement_.update(walking, config.movement_keys, target.delivery_mode());
    return walking;
}

void Controller::reset() {
    movement_.release_all();
    pad_ = {};
    cancel_aim();
}

void Controller::steer_aim(const Config& config, const FocusState& focus) {
    // Loss of focus is tested before the release, so letting go of the button in another window
    // drops the aim without firing. The last branch also runs with no aim button, which lets
    // `aim_` go on seeing the sticks after a shot.
    if (aim_button_ && !focus.is_focused()) {
        cancel_aim();
    } else if (aim_button_ && !pad_.is_down(*aim_button_)) {
        aim_button_.reset();
        if (const auto result = aim_.take()) fire(*result);
    } else if (const auto point = aim_.offer(pad_.left_stick | pad_.right_stick, config.calibration)) {
        move_cursor_to_client_point(focus.window, *point);
    }
}

void Controller::cancel_aim() {
    aim_ = {};
    aim_button_.reset();
}

void Controller::fire(AimResult result) {
    ActionDispatcher& dispatcher = context_.dispatcher;
    // With no tile chosen, the result is the same request that `dispatch` makes for an action that
    // cannot be aimed.
    if (result.kind == AimKind::Capture) {
        result.point ? dispatcher.capture_mouse(*result.point) : dispatcher.capture_special();
    } else {
        result.point ? dispatcher.change_target_directional(*result.point)
                     : dispatcher.change_target_normal();
    }
}

void Controller::dispatch(const ControllerAction& action, const Config& config) {
    using namespace controller_action;
    // `Move` has no case to run because walking comes from what is held, in `process`, and not
    // from a press.
    ActionDispatcher& dispatcher = context_.dispatcher;
    const auto tap_if_set = [&](std::optional<KeyChord> chord) {
        if (chord) dispatcher.tap_key(*chord);
    };
    std::visit(
        Overloaded{
            [](const Move&) {},
            [&](const LureToggle&) { dispatcher.toggle_lure(); },
            [&](const Capture&) { dispatcher.capture_special(); },
            [&](const ChangeTarget&) { dispatcher.change_target_normal(); },
            [&](const GuildDaily&) { dispatcher.trigger_guild_daily(); },
            [&](const NormalCombo&) { dispatcher.trigger_combo(); },
            [&](const CatalogAction& catalog) { tap_if_set(config.key_for_action(catalog.action_name)); },
            [&](const CallPokemon& call) { tap_if_set(config.rotations.slot_call_key(call.slot)); },
            [&](const NextRotationAction&) { dispatcher.next_rotation_action(); },
            [&](const ResyncRotation&) { dispatcher.resync_current(); },
            [&](const CycleMode&) { context_.mode_cycle_requests.try_send({}); },
            [&](const Composite& composite) { dispatcher.trigger_composite_current(composite.id); },
        },
        action);
}

}  // namespace trevale
