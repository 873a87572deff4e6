#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "base/channel.hpp"
#include "core/config/target_window.hpp"
#include "win32/error.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

// Follows the game window on the thread "trevale-window-tracker". No query waits for that thread.
class WindowTracker {
public:
    // The real state is published before this returns. `focus_word` must outlive the tracker: it holds
    // the generation plus 1 while the target is in front, else 0. Each new snapshot is offered to `events`.
    static Win32Result<std::unique_ptr<WindowTracker>> spawn(TargetWindowConfig criteria,
                                                             std::atomic<std::uint64_t>& focus_word,
                                                             Sender<TargetSnapshot> events);
    ~WindowTracker();

    // There is no target from this call until the thread has searched again.
    Win32Result<> set_target(TargetWindowConfig criteria);

    TargetSnapshot snapshot() const;
    // The snapshot without `window`, so that it allocates nothing.
    TargetSnapshot focus_status() const;
    std::optional<FocusToken> focus_token() const;

    // These two ask the system now; none once that window and generation are no longer the target.
    std::optional<DeliveryMode> current_delivery_mode(WindowId window, std::uint64_t generation) const;
    std::optional<ClientRect> client_rect_for(WindowId window, std::uint64_t generation) const;

private:
    struct State;
    explicit WindowTracker(std::unique_ptr<State> state);

    bool is_target(WindowId window, std::uint64_t generation) const;

    std::unique_ptr<State> state_;
};

}  // namespace trevale
