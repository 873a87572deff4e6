/*
 * Brings the keys held down in the game into line with the wanted directions, and reads the same
 * keys from the physical keyboard. `update` builds a goal for the four slots and sends only the
 * differences. A slot changes only after its key event is accepted, so a failure stays visible as
 * a difference for the next call.
 */
#include "app/engine/input_loop/movement_keys.hpp"

#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "base/log.hpp"
#include "win32/key_state.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::input_loop"};

void log_failure(std::string_view command, KeyCode key, DeliveryMode mode, const Win32Error& error) {
    logger.warn(
        "falha ao enviar tecla de movimento",
        {{"cmd", fmt::format("{} {{ key: {}, mode: {} }}", command, debug_text(key), to_string(mode))},
         {"err", error}});
}

}  // namespace

void HeldMovementKeys::update(DirectionMask wanted, const MovementKeysConfig& keys,
                              std::optional<DeliveryMode> mode) {
    Slots goal;
    for (const MoveDirection direction : enum_values<MoveDirection>) {
        const std::size_t i = std::to_underlying(direction);
        if (mode && (wanted & direction_bit(direction)) != 0) {
            goal[i] = HeldKey{keys.by_direction()[i], *mode};
        }
    }
    // Releases go first, so that the game never sees opposite keys together.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The comparison covers key and mode, so rebinding a key or changing the delivery also
        // lets go of the old key, with the mode that pressed it.
        if (slots_[i] && slots_[i] != goal[i] && release(*slots_[i])) slots_[i].reset();
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Only an empty slot is pressed. If the old key could not be released, its replacement
        // waits.
        if (!slots_[i] && goal[i] && press(*goal[i])) slots_[i] = goal[i];
    }
}

bool HeldMovementKeys::press(HeldKey held) {
    const auto pressed = key_sender_.press_if_free(held.key, held.mode);
    if (!pressed) log_failure("KeyDown", held.key, held.mode, pressed.error());
    // A false result is not logged, but it leaves the slot empty just as an error does.
    return pressed.value_or(false);
}

bool HeldMovementKeys::release(HeldKey held) {
    const auto released = key_sender_.release(held.key, held.mode);
    // A window that no longer exists has no key to let go. Counting this as released empties the
    // slot, which would otherwise be retried on every call and keep `is_empty` false.
    if (released || released.error().is<Win32Error::InvalidWindow>()) return true;
    log_failure("KeyUp", held.key, held.mode, released.error());
    return false;
}

DirectionMask keyboard_directions(const MovementKeysConfig& keys) {
    DirectionMask mask = 0;
    for (const MoveDirection direction : enum_values<MoveDirection>) {
        if (is_key_physically_down(keys.by_direction()[std::to_underlying(direction)])) {
            mask |= direction_bit(direction);
        }
    }
    return mask;
}

}  // namespace trevale
