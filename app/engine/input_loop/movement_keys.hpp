#pragma once

#include <array>
#include <optional>

#include "core/config/game_actions.hpp"
#include "core/gamepad.hpp"
#include "win32/key_sender/key_sender.hpp"

namespace trevale {

// The keys that are held down for the controller. A press or release that does not go through is tried
// again by the next call.
class HeldMovementKeys {
public:
    explicit HeldMovementKeys(KeySender& key_sender) : key_sender_(key_sender) {}

    // Without a mode there is no game, and everything is released.
    void update(DirectionMask wanted, const MovementKeysConfig& keys, std::optional<DeliveryMode> mode);
    void release_all() { update(0, {}, std::nullopt); }

    bool is_empty() const { return slots_ == Slots{}; }

private:
    struct HeldKey {
        KeyCode key;
        DeliveryMode mode;

        bool operator==(const HeldKey&) const = default;
    };
    // Indexed by MoveDirection.
    using Slots = std::array<std::optional<HeldKey>, 4>;

    bool press(HeldKey held);
    bool release(HeldKey held);

    KeySender& key_sender_;
    Slots slots_;
};

// The directions whose keys are down on the keyboard.
DirectionMask keyboard_directions(const MovementKeysConfig& keys);

}  // namespace trevale
