#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/clock.hpp"
#include "core/keys.hpp"
#include "win32/error.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

// Says how an action's window can be reached now, or that the action must be dropped. A tap calls it
// inside the input gate, right before the key goes down.
using TargetCheck = std::function<std::optional<DeliveryMode>()>;

// Presses keys for any number of threads, and lets tapped ones go on the thread "trevale-key-release".
// A process has one at a time, because the keyboard is one.
class KeySender {
public:
    static Win32Result<std::unique_ptr<KeySender>> spawn();
    // Sends every pending key-up at once.
    ~KeySender();

    // Returns right after the press, with its time; the key-up follows `hold_ms` later. Fails with
    // `InputBusy` when other keys stay in the way, with `InputCancelled` when the check gives none, or as the
    // press did.
    Win32Result<Instant> tap(KeyChord chord, std::uint64_t hold_ms, const TargetCheck& check);

    // Holds a key until `release`. False when the gate is busy or the macro already holds that key.
    Win32Result<bool> press_if_free(KeyCode key, DeliveryMode mode);
    Win32Result<> release(KeyCode key, DeliveryMode mode);

private:
    struct State;
    explicit KeySender(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace trevale
