#include "app/startup_config.hpp"

#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "base/log.hpp"
#include "base/process.hpp"
#include "core/store/config_file.hpp"
#include "core/store/config_store.hpp"

namespace trevale {
namespace {

constexpr Logger logger{"trevale_app_lib::startup_config"};

// Earlier versions came in two editions, each with its own file, and before that had one file for both.
constexpr std::string_view complete_file_name = "config-completo.toml";
constexpr std::string_view normal_file_name = "config-normal.toml";
constexpr std::string_view shared_file_name = "config.toml";

std::optional<Path> find_source(const Path& config_path) {
    if (may_exist(config_path)) return config_path;
    for (const auto name : {complete_file_name, normal_file_name, shared_file_name}) {
        if (auto path = config_path.parent_path() / name; may_exist(path)) return path;
    }
    return std::nullopt;
}

std::string file_name(const Path& path) {
    return path_text(path.has_filename() ? path.filename() : path);
}

std::string failure_detail(const ConfigStoreError& error) {
    if (error.kind != ConfigStoreError::Kind::Parse) return to_string(error);
    auto line = error.source.substr(0, error.source.find('\n'));
    if (line.ends_with('\r')) line.pop_back();
    return line.empty() ? "TOML inválido" : line;
}

std::string load_warning(const Path& source, const ConfigStoreError& error, const StoreResult<Path>& copy) {
    if (copy) {
        return fmt::format(
            "Falha ao carregar {} ({}). Uma cópia foi guardada como '{}'. O app está usando os padrões até "
            "você salvar.",
            file_name(source), failure_detail(error), file_name(*copy));
    }
    return fmt::format(
        "Falha ao carregar {} ({}) e gravar a cópia de segurança ({}). O app está usando os padrões até você "
        "salvar.",
        file_name(source), failure_detail(error), to_string(copy.error()));
}

StartupConfig fall_back_to_defaults(const Path& source, const Path& config_path,
                                    const ConfigStoreError& error) {
    const auto copy = set_aside_invalid_config_file(source, local_timestamp());
    logger.error("falha ao carregar configuração; usando padrões",
                 {{"event", "CONFIG_INVALID"}, {"err", error}, {"path", config_path}});
    return {
        .config = {},
        .startup_warning = load_warning(source, error, copy),
        .copy_aside_first = !copy && source == config_path,
    };
}

Config with_rotations_of(const Config& shared, const Config& normal) {
    auto merged = normal;
    merged.general.active_mode = shared.general.active_mode;

    merged.rotations = shared.rotations;
    merged.rotations.call_keys = normal.rotations.call_keys;

    merged.fine_tuning = shared.fine_tuning;
    merged.fine_tuning.key_hold_ms = normal.fine_tuning.key_hold_ms;
    merged.fine_tuning.step_gap_ms = normal.fine_tuning.step_gap_ms;

    merged.bindings.mode_actions.rotation_222 = shared.bindings.mode_actions.rotation_222;
    merged.bindings.mode_actions.rotation_15 = shared.bindings.mode_actions.rotation_15;
    for (const auto slot : {HotkeySlot::CycleMode, HotkeySlot::Resync}) {
        merged.bindings.set_hotkey(slot, shared.bindings.hotkey(slot));
    }
    return merged;
}

// The Normal edition had no rotations; the player's may survive in the shared file.
Config extend_normal(Config normal, const Path& shared_path) {
    normal.general.active_mode = MacroMode::SimpleCombo;
    if (!may_exist(shared_path)) return normal;
    const auto shared = load_config(shared_path);
    if (!shared) {
        logger.warn("arquivo compartilhado ignorado ao estender a Normal",
                    {{"err", shared.error()}, {"path", shared_path}});
        return normal;
    }
    auto merged = with_rotations_of(*shared, normal);
    if (const auto valid = merged.validate(); !valid) {
        logger.warn(
            "preferências antigas de rotação conflitam com a Base da Normal; usando a configuração da Normal",
            {{"errors", debug_text(valid.error())}});
        return normal;
    }
    return merged;
}

}  // namespace

StartupConfig load_startup_config(const AppPaths& paths) {
    const auto& config_path = paths.config_path;
    if (paths.portable_file_ignored) {
        logger.info(
            "portable.txt ao lado do executável ignorado (modo portátil removido); usando a pasta de dados",
            {{"path", paths.data_dir}});
    }

    const auto source = find_source(config_path);
    auto loaded = source ? load_config_file(*source) : LoadedConfig{};
    if (!loaded) return fall_back_to_defaults(*source, config_path, loaded.error());
    auto& [config, trims] = *loaded;
    if (source && source->filename() == normal_file_name) {
        config = extend_normal(std::move(config), source->parent_path() / shared_file_name);
    }

    if (source != config_path) {
        if (const auto saved = save_config_file(config_path, config); !saved) {
            logger.error("falha ao criar configuração", {{"err", saved.error()}, {"path", config_path}});
            return {std::move(config), fmt::format("Não foi possível criar {} ({}).", path_text(config_path),
                                                   to_string(saved.error()))};
        }
        logger.info("configuração criada", {{"source", source}, {"path", config_path}});
    }

    if (trims.any()) {
        logger.info("trevale.toml de schema futuro carregado com podas seguras",
                    {{"path", config_path}, {"trims", trims.total()}});
    }
    return {std::move(config), trims.notice_text()};
}

}  // namespace trevale
