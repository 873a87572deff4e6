#pragma once

#include <cstdint>
#include <memory>

#include "base/channel.hpp"
#include "base/snapshot_cell.hpp"
#include "win32/error.hpp"
#include "win32/indicator/state.hpp"

namespace trevale {

// The circular indicator, on the thread "trevale-indicator".
class IndicatorHandle {
public:
    // The end of a drag is offered to `moves`, and lost when that is full.
    static Win32Result<std::unique_ptr<IndicatorHandle>> spawn(const IndicatorState& initial,
                                                               Sender<IndicatorMove> moves);

    // Closes the window and joins its thread.
    ~IndicatorHandle();

    // Never waits for the window, and does not wake it for a state equal to the last.
    Win32Result<> update(const IndicatorState& state) {
        if (*state_.load() == state) return {};
        state_.store(state);
        return notify_window(Notice::StateChanged);
    }

    // Puts a light whose drop was not saved back at the state's position. Until then it keeps to the
    // dropped place, whatever states with the old offset come.
    Win32Result<> undo_drag() { return notify_window(Notice::DragUndone); }

private:
    struct Window;
    enum class Notice : std::uint8_t { StateChanged, DragUndone };

    explicit IndicatorHandle(const IndicatorState& initial);
    Win32Result<> notify_window(Notice notice);

    SnapshotCell<IndicatorState> state_;
    std::unique_ptr<Window> window_;  // last, since it reads `state_` until it is gone
};

}  // namespace trevale
