#pragma once

#include <cstdint>
#include <expected>
#include <mutex>
#include <optional>
#include <string>

#include "app/engine/config_snapshot.hpp"
#include "app/engine/engine_state.hpp"
#include "app/sequencer/dispatcher.hpp"
#include "core/store/config_file.hpp"
#include "win32/calibration_overlay/outcome.hpp"
#include "win32/hooks/hook_thread.hpp"
#include "win32/window_tracker/window_tracker.hpp"

namespace trevale {

// Why a change was not saved, in the player's words. The file and the running engine are as they were.
using RuntimeConfigError = std::string;

using SaveResult = std::expected<ConfigSnapshot, RuntimeConfigError>;
// Holds no snapshot when there was nothing to change.
using OptionalSaveResult = std::expected<std::optional<ConfigSnapshot>, RuntimeConfigError>;

// Owns the configuration in force: each change is written to the file first and then applied to the
// running engine. Any thread may call it.
class RuntimeConfigStore {
public:
    RuntimeConfigStore(ConfigFile file, EngineState& engine, WindowTracker& tracker, HookThread& hooks,
                       ActionDispatcher& dispatcher);

    ConfigSnapshot snapshot() const;

    // With a base, only what `edited` changed in it is saved, so what changed meanwhile survives.
    SaveResult save_with_base(const Config& edited, const std::optional<Config>& base);
    SaveResult change_mode(MacroMode mode);
    // Goes to the next mode that is ready, if there is one.
    OptionalSaveResult cycle_mode(bool controller_enabled);
    OptionalSaveResult set_indicator_position(std::int32_t x, std::int32_t y);
    OptionalSaveResult set_panel_position(std::int32_t x, std::int32_t y);
    SaveResult toggle_hud_expanded();
    SaveResult save_calibration(const FilmCapture& capture);

private:
    template <class Edit>
    SaveResult save_edit(Edit edit);
    template <class Edit>
    OptionalSaveResult save_if_changed(Edit edit);

    // These two need the lock.
    SaveResult save_and_apply(const Config& current, Config next);
    void cancel_outdated_activity(const Config& current, const Config& next);

    EngineState& engine_;
    WindowTracker& tracker_;
    HookThread& hooks_;
    ActionDispatcher& dispatcher_;

    mutable std::mutex mutex_;  // held across a whole save
    ConfigFile file_;
    std::uint64_t revision_ = 0;
};

}  // namespace trevale
