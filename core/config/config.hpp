#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/config/bindings.hpp"
#include "core/config/catalog.hpp"
#include "core/config/composite_action.hpp"
#include "core/config/config_error.hpp"
#include "core/config/fine_tuning.hpp"
#include "core/config/game_actions.hpp"
#include "core/config/general.hpp"
#include "core/config/key_uses.hpp"
#include "core/config/readiness.hpp"
#include "core/config/rotations.hpp"
#include "core/config/target_window.hpp"

namespace trevale {

// Everything the player can set; `Config{}` is the default configuration. Once published it is never
// changed: an edit is made on a copy, which replaces it whole.
//
// In every record the described members are the stored keys, in stored order. A missing key takes the
// member's initialiser, unless the record lists it in `required_keys`.
struct Config {
    GeneralConfig general;
    TargetWindowConfig target_window;
    MovementKeysConfig movement_keys;
    NormalComboConfig normal_combo;
    CalibrationConfig calibration;
    LureConfig lure;
    CaptureConfig capture;
    GuildDailyConfig guild_daily;
    UtilityKeysConfig utility_keys;
    RotationsConfig rotations;
    FineTuningConfig fine_tuning;
    BindingsConfig bindings;
    std::vector<CompositeAction> composite_actions;
    UpdatesConfig updates;

    std::optional<KeyChord> key_for_action(std::string_view name) const;

    // Gives each combo step that names a catalog action that action's present key, or lack of one.
    void sync_combo_step_keys();

    // Null when no composite action has this id.
    const CompositeAction* composite_action_by_id(std::uint32_t id) const;
    std::vector<CompositeHotkey> composite_hotkeys() const;

    // The names of the composite's catalog steps that will be skipped, with repeats.
    std::vector<std::string> catalog_steps_without_key(const CompositeAction& composite) const;

    // Whether a controller input is bound to the action, globally or in the active mode.
    bool binds_lure_toggle() const;
    bool binds_guild_daily() const;
    bool binds_aim_action() const;

    // The lure is enabled, and a shortcut or a controller input can switch it.
    bool lure_toggle_available() const;

    // Whether this may be stored and used; if not, every broken rule.
    std::expected<void, std::vector<ConfigError>> validate() const;

    ModeReadiness mode_readiness(MacroMode mode, bool controller_enabled) const;
    ModeReadiness active_mode_readiness(bool controller_enabled) const;

    // The first ready mode after the active one in the cycle; never the active one itself.
    std::optional<MacroMode> next_ready_mode(bool controller_enabled) const;

    // The settings that send the shortcut's own key to the game, each named once.
    std::vector<std::string> key_use_labels(const Hotkey& hotkey) const;
    std::vector<HotkeyConflict> hotkey_game_key_conflicts() const;
    std::vector<CompositeHotkeyConflict> composite_hotkey_conflicts() const;

    bool operator==(const Config&) const = default;
};
BOOST_DESCRIBE_STRUCT(Config, (),
                      (general, target_window, movement_keys, normal_combo, calibration, lure, capture,
                       guild_daily, utility_keys, rotations, fine_tuning, bindings, composite_actions,
                       updates))

}  // namespace trevale
