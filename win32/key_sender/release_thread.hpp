#pragma once

#include <cstdint>

#include "base/channel.hpp"
#include "base/clock.hpp"
#include "core/keys.hpp"
#include "win32/error.hpp"
#include "win32/key_sender/input_gate.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

inline constexpr std::size_t key_release_capacity = 256;

// A pending key-up. It goes the way that the press went.
struct ReleaseEntry {
    DeliveryMode mode;
    Instant deadline;
    std::uint64_t seq = 0;  // orders entries with the same deadline
    KeyChord chord;
};

// The gate is given back even when the key-up fails.
Win32Result<> release_tapped_chord(KeyChord chord, DeliveryMode mode, InputGate& gate);

// Sends each key-up at its deadline. Once the queue has lost its sender, sends the rest at once and returns.
void key_release_thread_main(const Receiver<ReleaseEntry>& queue, InputGate& gate);

}  // namespace trevale
