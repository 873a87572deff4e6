#pragma once

#include <cstdint>

#include "core/keys.hpp"
#include "win32/error.hpp"
#include "win32/window_tracker/target.hpp"

// Key transitions, and the process-wide record of which keys the macro holds.
namespace trevale {

enum class Stroke : std::uint8_t { Down, Up };

constexpr bool is_extended_key(KeyCode key) {
    return key >= KeyCode::Insert && key <= KeyCode::Right;
}

Win32Result<> send_key_transition(KeyCode key, DeliveryMode mode, Stroke stroke);

// A press that fails half-way is undone.
Win32Result<> press_chord(KeyChord chord, DeliveryMode mode);
// Nobody tries a chord's key-up twice, so after a failure its key may be pressed again. It is still
// remembered for `release_all_held_keys`.
Win32Result<> release_chord(KeyChord chord, DeliveryMode mode);

bool is_key_held_by_macro(KeyCode key, DeliveryMode mode);

// Injected keys first, then posted ones. Errors are ignored.
void release_all_held_keys();

// Taps a key that means nothing, so that the window in front does not take the coming release of Alt for
// a press of Alt alone, which opens its window menu. For the hook thread: it takes no lock, leaves nothing
// down and notes no press for the hook to judge.
void mask_alt_release();

}  // namespace trevale
