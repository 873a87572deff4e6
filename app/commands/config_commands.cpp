/*
 * Carries out the page's commands on a whole configuration: judging a draft, saving it, and moving
 * it to or from a file the player picks. Drafts arrive by value where they are changed before use,
 * so the page's copy is unaffected. Only save_config reaches the engine's configuration; the
 * others read state or work on the draft.
 */
#include "app/commands/config_commands.hpp"

#include <utility>

#include <fmt/ranges.h>

#include "app/shell.hpp"
#include "base/log.hpp"
#include "core/store/config_store.hpp"
#include "win32/shell.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::commands"};

}  // namespace

ConfigSnapshot get_config_revision(Shell& shell) {
    return shell.engine->store().snapshot();
}

Config get_default_config(Shell& /*shell*/) {
    return {};
}

// Readiness and notices are worked out from the draft, not from the configuration the engine runs,
// so the page can show them before anything is saved.
ConfigEvaluation evaluate_config(Shell& shell, Config draft) {
    draft.sync_combo_step_keys();
    // Read once, so that the three modes are judged by the same switch position even if it is
    // toggled meanwhile.
    const bool controller_enabled = shell.engine->state().controller_enabled;
    return {
        .simple_combo = draft.mode_readiness(MacroMode::SimpleCombo, controller_enabled),
        .rotation_222 = draft.mode_readiness(MacroMode::Rotation222, controller_enabled),
        .rotation_15 = draft.mode_readiness(MacroMode::Rotation15, controller_enabled),
        .notices = current_notices(shell.engine->status(), draft),
    };
}

// A shortcut that cannot be parsed is an error, which keeps it apart from an empty list, meaning
// that no setting uses the key.
Answer<std::vector<std::string>> game_key_uses(Shell& /*shell*/, Config draft, const std::string& hotkey) {
    const auto parsed = parse_hotkey(hotkey);
    if (!parsed) return std::unexpected(to_string(parsed.error()));
    draft.sync_combo_step_keys();
    return draft.key_use_labels(*parsed);
}

Answer<ConfigSnapshot> save_config(Shell& shell, const Config& draft, const std::optional<Config>& base) {
    return shell.engine->save_and_apply_config(draft, base);
}

Answer<std::optional<ImportedConfig>> import_config_file(Shell& shell) {
    const auto path = show_import_config_dialog(shell.paths.data_dir);
    // Cancelling is a success with no value, so the page does not show it as an error.
    if (!path) return std::nullopt;
    auto loaded = load_config_file(*path);
    if (!loaded) return std::unexpected(to_string(loaded.error()));
    // Trimmed items do not stop the import: the log gets their number and names, and the page
    // still receives the configuration that remains.
    if (const auto& trims = loaded->trims; trims.any()) {
        logger.warn("importação ignorou itens de schema futuro",
                    {{"event", "CONFIG_COMPAT_TRIMMED"},
                     {"path", *path},
                     {"trims", trims.total()},
                     {"detail", fmt::format("{}", trims.listed)}});
    }
    return ImportedConfig{path_text(*path), std::move(loaded->config)};
}

Answer<std::optional<std::string>> export_config_file(Shell& shell, Config draft) {
    draft.sync_combo_step_keys();
    const auto path = show_export_config_dialog(shell.paths.data_dir, "trevale-config.toml");
    if (!path) return std::nullopt;
    if (const auto written = export_config_to_file(*path, draft); !written) {
        return std::unexpected(to_string(written.error()));
    }
    return path_text(*path);
}

}  // namespace trevale
