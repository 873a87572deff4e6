#pragma once

#include <cstdint>
#include <optional>

#include "app/sequencer/worker_context.hpp"
#include "core/config/config.hpp"
#include "win32/key_sender/mouse.hpp"

namespace trevale {

// One request's way to the game from the instant thread. Every question is asked afresh.
struct InstantSender {
    const WorkerContext& context;
    const Config& config;
    DeliveryGuard guard;

    bool is_focused() const;
    // Whether the game's client area has exactly that size now.
    bool has_size(ClientSize size) const;

    // These two log why they sent nothing, and show a failure of the system to the player.
    bool tap(KeyChord chord) const;
    // Never goes to a window in the background.
    bool click(Point point, ClickButton button) const;

    // Keeps the lure off the mouse for the configured pause, which starts `after_ms` from now.
    void hold_lure(std::uint64_t after_ms = 0) const;
};

}  // namespace trevale
