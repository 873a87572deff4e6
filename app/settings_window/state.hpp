#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.hpp"
#include "base/snapshot_cell.hpp"
#include "core/window_info.hpp"
#include "win32/webview_guard/webview_guard.hpp"

namespace trevale {

std::string settings_window_label(std::uint64_t generation);

// Creating the window and installing an update exclude each other.
enum class SettingsPhase : std::uint8_t { Idle, Creating, Installing };

// Each window is a new generation, and only the newest one's reports count. Any thread may use this.
struct SettingsWindowState {
    const Instant created = Clock::now();
    std::atomic<std::uint64_t> current_generation = 0;  // 0 before the first window
    std::atomic<std::uint64_t> shown_generation = 0;    // the last whose page has drawn itself
    std::atomic<WindowId> window_handle{};              // null while unknown
    std::atomic<std::uint64_t> last_heartbeat_ms = 0;   // since `created`
    std::atomic<std::uint32_t> failures = 0;            // in a row
    SnapshotCell<std::optional<ProcessStamp>> browser;  // the web view's main process; none while unknown
    std::atomic<SettingsPhase> phase = SettingsPhase::Idle;
    std::atomic<bool> recreating = false;
    std::atomic<bool> given_up = false;  // from the last failure of a series until the page is heard again

    std::optional<std::string> current_label() const;
    // Whether the current window's page has drawn itself.
    bool is_ready() const;
    std::uint64_t now_ms() const;

    void record_heartbeat(std::string_view label);
    void mark_shown(std::string_view label);

    // False when the phase was not `from`.
    bool change_phase(SettingsPhase from, SettingsPhase to);
    // Counts a failure of the window; true while it is worth another rebuild.
    bool count_failure();
};

}  // namespace trevale
