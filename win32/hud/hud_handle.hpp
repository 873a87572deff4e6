#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "base/channel.hpp"
#include "base/snapshot_cell.hpp"
#include "win32/error.hpp"
#include "win32/hud/state.hpp"

namespace trevale {

// The heads-up display, on the thread "trevale-hud-d2d".
class HudHandle {
public:
    static Win32Result<std::unique_ptr<HudHandle>> spawn(HudState initial, Sender<HudRequest> requests);

    // Closes the window and joins its thread. That thread waits while `requests` is full, so close the
    // receiver first.
    ~HudHandle();

    // Never waits for the window, and does not wake it for a state equal to the last.
    void update(HudState state) {
        if (*state_.load() == state) return;
        state_.store(std::move(state));
        notify_window(Notice::StateChanged);
    }

    // Puts a panel whose drop was not saved back at the state's `panel_pos`. Until then it keeps to the
    // dropped place, whatever states with the old `panel_pos` come.
    void undo_drag() { notify_window(Notice::DragUndone); }

private:
    struct Window;
    enum class Notice : std::uint8_t { StateChanged, DragUndone };

    explicit HudHandle(HudState initial);
    void notify_window(Notice notice);

    SnapshotCell<HudState> state_;
    std::unique_ptr<Window> window_;  // last, since it reads `state_` until it is gone
};

}  // namespace trevale
