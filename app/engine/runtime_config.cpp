/*
 * Changes the configuration while the engine runs. An edit is made on a copy of the configuration
 * in force, and `save_and_apply` then writes the copy to the file, publishes it and tells the
 * hooks, the sequencer and the coordinator. The mutex is held from reading the current
 * configuration to the end of the save, so two threads cannot overwrite each other's edits. A
 * successful save raises `revision_` and returns a snapshot.
 */
#include "app/engine/runtime_config.hpp"

#include <utility>

#include <fmt/core.h>

#include "app/engine/calibration.hpp"
#include "app/engine/config_merge.hpp"
#include "base/log.hpp"
#include "base/process.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::engine::runtime_config"};

// Made once, at the first call, and kept for the life of the process. Revisions start again from 0
// in a new process, and this name tells the runs apart.
const std::string& session_name() {
    static const std::string name = fmt::format("{}-{}", process_id(), local_timestamp());
    return name;
}

}  // namespace

RuntimeConfigStore::RuntimeConfigStore(ConfigFile file, EngineState& engine, WindowTracker& tracker,
                                       HookThread& hooks, ActionDispatcher& dispatcher)
    : engine_(engine), tracker_(tracker), hooks_(hooks), dispatcher_(dispatcher), file_(std::move(file)) {}

template <class Edit>
SaveResult RuntimeConfigStore::save_edit(Edit edit) {
    // Locked before the load: an edit based on a configuration read earlier could undo a save made
    // in between.
    const std::scoped_lock lock(mutex_);
    const auto current = engine_.config.load();
    Config next = *current;
    edit(next);
    return save_and_apply(*current, std::move(next));
}

template <class Edit>
OptionalSaveResult RuntimeConfigStore::save_if_changed(Edit edit) {
    const std::scoped_lock lock(mutex_);
    const auto current = engine_.config.load();
    Config next = *current;
    edit(next);
    // Moving a window to where it already is, or cycling when no other mode is ready, ends here
    // without a file write or a new revision.
    if (next == *current) return std::nullopt;
    auto saved = save_and_apply(*current, std::move(next));
    if (!saved) return std::unexpected(saved.error());
    return std::move(*saved);
}

ConfigSnapshot RuntimeConfigStore::snapshot() const {
    // The lock makes the revision and the configuration belong to the same save.
    const std::scoped_lock lock(mutex_);
    return {revision_, *engine_.config.load(), session_name()};
}

SaveResult RuntimeConfigStore::save_with_base(const Config& edited, const std::optional<Config>& base) {
    const std::scoped_lock lock(mutex_);
    const auto current = engine_.config.load();
    // Without a base there is nothing to compare with, so `edited` replaces the whole
    // configuration, including what others changed meanwhile.
    if (!base) return save_and_apply(*current, edited);

    // If `edited` left the panel position as it was in the base but the panel has since been
    // moved, the moved position is kept.
    auto merged = merge_config(*base, edited, *current);
    if (!merged) {
        return std::unexpected(
            fmt::format("falha ao reconciliar alterações na configuração: {}", merged.error()));
    }
    return save_and_apply(*current, std::move(*merged));
}

SaveResult RuntimeConfigStore::change_mode(MacroMode mode) {
    return save_edit([&](Config& config) { config.general.active_mode = mode; });
}

OptionalSaveResult RuntimeConfigStore::cycle_mode(bool controller_enabled) {
    return save_if_changed([&](Config& config) {
        if (const auto mode = config.next_ready_mode(controller_enabled)) config.general.active_mode = *mode;
    });
}

OptionalSaveResult RuntimeConfigStore::set_indicator_position(std::int32_t x, std::int32_t y) {
    return save_if_changed([&](Config& config) {
        config.rotations.indicator.offset_x = x;
        config.rotations.indicator.offset_y = y;
    });
}

OptionalSaveResult RuntimeConfigStore::set_panel_position(std::int32_t x, std::int32_t y) {
    return save_if_changed([&](Config& config) { config.general.panel_pos = {x, y}; });
}

SaveResult RuntimeConfigStore::toggle_hud_expanded() {
    return save_edit([](Config& config) { config.general.hud_expanded = !config.general.hud_expanded; });
}

SaveResult RuntimeConfigStore::save_calibration(const FilmCapture& capture) {
    return save_edit([&](Config& config) { write_calibration(capture, config); });
}

SaveResult RuntimeConfigStore::save_and_apply(const Config& current, Config next) {
    // Done before the write, so the file and the engine get the same step keys.
    next.sync_combo_step_keys();
    // Returns before anything in the engine is touched, so a failed write leaves the old
    // configuration in force.
    if (const auto written = file_.save(next); !written) return std::unexpected(to_string(written.error()));

    // Work begun under the old settings is told to stop before the new ones are published.
    cancel_outdated_activity(current, next);
    engine_.config.store(next);
    if (next.bindings.hotkeys != current.bindings.hotkeys) hooks_.set_action_hotkeys(next.bindings.hotkeys);
    // Compares the resulting hotkeys, so an edit to a composite that leaves them alone does not
    // disturb the hooks.
    if (const auto hotkeys = next.composite_hotkeys(); hotkeys != current.composite_hotkeys()) {
        hooks_.set_composite_hotkeys(hotkeys);
    }
    ++revision_;
    // Sent after the store, so whoever reacts to the message or the wake-up loads the new
    // configuration.
    dispatcher_.send_sequencer(sequencer_command::ConfigChanged{});
    engine_.wake_coordinator();
    logger.info("configuração salva e aplicada via hot-reload",
                {{"path", file_.path()}, {"revision", revision_}});
    // The store above took `next` as an lvalue, so it can still be moved from here.
    return ConfigSnapshot{revision_, std::move(next), session_name()};
}

void RuntimeConfigStore::cancel_outdated_activity(const Config& current, const Config& next) {
    // The cases run from the widest effect to the narrowest. A new target window or mode cancels
    // everything, which covers changed composites too; changed composites alone stop only a
    // composite.
    if (next.target_window != current.target_window) {
        dispatcher_.cancel_all();
        // Should the tracker miss the request, it still takes the new criteria at its next window event.
        std::ignore = tracker_.set_target(next.target_window);
    } else if (next.general.active_mode != current.general.active_mode) {
        dispatcher_.cancel_all();
    } else if (next.composite_actions != current.composite_actions) {
        dispatcher_.send_instant(instant_command::CancelComposite{}, std::nullopt);
    }
}

}  // namespace trevale
