#include "core/store/config_toml.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/store/config_value.hpp"
#include "core/store/legacy_keys.hpp"
#include "core/store/toml_edit.hpp"
#include "core/store/toml_parser.hpp"
#include "core/store/toml_writer.hpp"

namespace trevale {
namespace {

// TOML has no null, so absent values lose their keys. False when a number is beyond its signed 64 bits.
bool fit_to_toml(Value& value) {
    if (auto* list = value.as<Value::List>()) return std::ranges::all_of(*list, fit_to_toml);
    if (auto* table = value.as<Value::Table>()) {
        std::erase_if(*table, [](const Value::Entry& entry) { return entry.value.is_null(); });
        return std::ranges::all_of(*table, fit_to_toml, &Value::Entry::value);
    }
    return !value.as<std::uint64_t>();
}

// Whether an item that the configuration being saved does not write is ours to remove.
bool is_obsolete(const KeyPath& path, const Value& value) {
    if (is_legacy_key(path)) return true;
    if (path.size() < 3 || path[0] != "bindings") return false;
    if (path.size() == 3 && path[1] == "hotkeys") return is_known_hotkey_slot(path.back());
    const bool is_binding =
        (path.size() == 3 && path[1] == "global_actions") || (path.size() == 4 && path[1] == "mode_actions");
    return is_binding && !unknown_binding_reason(path.back(), value);
}

std::expected<std::string, std::string> write_over(std::optional<std::string_view> existing,
                                                   const Config& config) {
    auto tree = config_to_value(config);
    if (!fit_to_toml(tree)) return std::unexpected("out-of-range value for u64 type");
    auto text = existing ? edit_toml(*existing, tree, is_obsolete) : toml_document(*tree.as<Value::Table>());
    if (!text) return std::unexpected("o arquivo existente não é TOML");

    // A wrong text would cost all the settings at the next start.
    const auto read_back = parse_config_text(*text);
    if (!read_back || read_back->config != config) {
        return std::unexpected("o texto gerado não reproduz a configuração");
    }
    return std::move(*text);
}

}  // namespace

std::expected<LoadedConfig, std::string> parse_config_text(std::string_view text) {
    auto document = parse_toml(text);
    if (!document) return std::unexpected(document.error());
    migrate_legacy_keys(document->root);
    auto trims = trim_future_schema_items(document->root);
    auto config = config_from_value(document->root, Dialect::Toml);
    if (!config) {
        // Start-up shows the first line alone, and the player needs to know which value to mend.
        const auto& [message, path, line] = config.error();
        const auto key = fmt::format("{}", fmt::join(path, "."));
        const auto where = line == 0 ? std::string() : fmt::format(" at line {}", line);
        return std::unexpected(fmt::format("{} for `{}`{}\nin `{}`", message, key, where, key));
    }
    return LoadedConfig{std::move(*config), std::move(trims)};
}

std::expected<std::string, std::string> to_toml_string(const Config& config) {
    return write_over(std::nullopt, config);
}

std::expected<std::string, std::string> carry_over_unknown_items(std::string_view existing,
                                                                 const Config& config) {
    return write_over(existing, config);
}

}  // namespace trevale
