#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "base/channel.hpp"
#include "base/snapshot_cell.hpp"
#include "core/config/target_window.hpp"
#include "win32/window_tracker/target.hpp"

namespace trevale {

// The values are the system's event numbers.
enum class WindowEvent : std::uint32_t {
    Foreground = 0x0003,
    MinimiseStart = 0x0016,
    MinimiseEnd = 0x0017,
    Create = 0x8000,
    Destroy = 0x8001,
    Show = 0x8002,
    LocationChange = 0x800B,
    NameChange = 0x800C,
};

// Criteria are compared by identity: setting equal ones again still makes a new target.
using Criteria = std::shared_ptr<const TargetWindowConfig>;

struct PublishedTarget {
    TargetSnapshot snapshot;
    Criteria criteria;
    // Grows with the window or the criteria, never with focus, position or title, so that an action stays
    // valid for as long as its window is the game.
    std::uint64_t generation = 0;
};

// Finds the game and publishes every change. Only the tracker's thread calls `rescan` and
// `on_window_event`; any thread may call the others.
class TargetSearch {
public:
    TargetSearch(TargetWindowConfig criteria, std::atomic<std::uint64_t>& focus_word,
                 Sender<TargetSnapshot> events);

    void set_criteria(TargetWindowConfig criteria);
    // Null while what was published belongs to earlier criteria.
    std::shared_ptr<const PublishedTarget> current() const;

    void rescan();
    // Events also come for carets, cursors and other objects inside a window.
    void on_window_event(WindowEvent event, WindowId window, bool of_window_itself);

private:
    std::shared_ptr<const PublishedTarget> living_target() const;
    void recheck_target();
    void on_foreground_changed();
    void adopt_if_matching(WindowId window);
    void refresh_focus(WindowInfo window, const Criteria& criteria);
    void publish_if_changed(TargetSnapshot snapshot, const Criteria& criteria);

    std::atomic<std::uint64_t>& focus_word_;
    Sender<TargetSnapshot> events_;
    SnapshotCell<TargetWindowConfig> criteria_;
    SnapshotCell<PublishedTarget> published_;
};

}  // namespace trevale
