#pragma once

#include <optional>

#include "app/engine/input_loop/aim.hpp"
#include "app/engine/input_loop/input_loop.hpp"
#include "app/engine/input_loop/movement_keys.hpp"
#include "app/engine/input_loop/pad_reading.hpp"

namespace trevale {

// Turns readings of the controller into held movement keys, aiming and requests to the action threads.
class Controller {
public:
    explicit Controller(const InputContext& context) : context_(context), movement_(context.key_sender) {}

    // The result is the directions in which the controller walks.
    DirectionMask process(const GamepadState& raw, const Config& config, const TargetSnapshot& target);
    // Lets go of every key and forgets what was pressed.
    void reset();

    const DirectionalAim& aim() const { return aim_; }

private:
    void steer_aim(const Config& config, const FocusState& focus);
    void cancel_aim();
    void fire(AimResult result);
    void dispatch(const ControllerAction& action, const Config& config);

    const InputContext& context_;
    PadSnapshot pad_;
    HeldMovementKeys movement_;
    DirectionalAim aim_;
    std::optional<ControllerButton> aim_button_;
};

}  // namespace trevale
