/*
 * Merges three versions of a configuration in their JSON form: what differs between the base and
 * the edited one is replayed onto the current one, and the result is read back into a Config.
 */
#include "app/engine/config_merge.hpp"

#include <nlohmann/json.hpp>

#include "app/json/config_json.hpp"

namespace trevale {
namespace {

using nlohmann::json;

void merge_changes(const json& base, const json& edited, json& current) {
    if (base == edited) return;
    if (!base.is_object() || !edited.is_object() || !current.is_object()) {
        current = edited;
        return;
    }
    for (const auto& [key, value] : base.items()) {
        if (!edited.contains(key)) current.erase(key);
    }
    for (const auto& [key, value] : edited.items()) {
        if (!base.contains(key)) {
            // A value that both added is taken whole from the edit; only keys known to the base
            // are merged deeper.
            current[key] = value;
        } else if (base.at(key) != value) {
            // If `current` has lost the key, `current[key]` creates a null, which is no object, so
            // the edited value replaces it whole.
            merge_changes(base.at(key), value, current[key]);
        }
    }
}

}  // namespace

std::expected<Config, std::string> merge_config(const Config& base, const Config& edited,
                                                const Config& current) {
    auto merged = to_json_value(current);
    merge_changes(to_json_value(base), to_json_value(edited), merged);
    return config_from_json(merged);
}

}  // namespace trevale
