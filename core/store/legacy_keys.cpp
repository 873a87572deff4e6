#include "core/store/legacy_keys.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace trevale {
namespace {

struct LegacyKey {
    std::string_view section;
    std::string_view key;

    bool operator==(const LegacyKey&) const = default;
};

struct MovedKey {
    LegacyKey from;
    std::string_view to;  // a dotted path
};

constexpr auto moved_keys = std::to_array<MovedKey>({
    {{"fine_tuning", "lure_interval_ms"}, "lure.interval_ms"},
    {{"fine_tuning", "lure_pause_after_action_ms"}, "lure.pause_after_action_ms"},
    {{"fine_tuning", "guild_daily_confirm_delay_ms"}, "guild_daily.confirm_delay_ms"},
    {{"fine_tuning", "blue_alert_threshold_ms"}, "rotations.indicator.blue_alert_threshold_ms"},
    {{"normal_combo", "step_delay_ms"}, "fine_tuning.step_gap_ms"},
});

// These two became one setting.
constexpr LegacyKey tank_exit_latency{"fine_tuning", "exit_latency_tank_ms"};
constexpr LegacyKey secondary_exit_latency{"fine_tuning", "exit_latency_secondary_ms"};
constexpr std::int64_t former_default_exit_latency_ms = 1100;

std::optional<Value> take(Value& root, LegacyKey legacy) {
    auto* section = root.find(legacy.section);
    return section ? section->take(legacy.key) : std::nullopt;
}

// Drops the value when its place is taken, or when something on the way is not a table.
void insert_if_absent(Value& tree, std::string_view path, Value value) {
    auto* table = tree.as<Value::Table>();
    if (!table) return;
    const auto dot = path.find('.');
    const auto key = path.substr(0, dot);
    auto place = std::ranges::lower_bound(*table, key, {}, &Value::Entry::key);
    const bool is_absent = place == table->end() || place->key != key;
    if (dot == std::string_view::npos) {
        if (is_absent) table->insert(place, {std::string(key), std::move(value)});
        return;
    }
    if (is_absent) place = table->insert(place, {std::string(key), Value(Value::Table{})});
    insert_if_absent(place->value, path.substr(dot + 1), std::move(value));
}

// The value that the player changed wins; of two changed ones, the safer. It is one of the two as read, with
// its line, so that a warning about it points at what the player wrote. Of two equal ones it is the tank's,
// as when the two cannot be compared.
std::optional<Value> joint_exit_latency(std::optional<Value> tank, std::optional<Value> secondary) {
    if (!tank) return secondary;
    const auto* tank_ms = tank->as<std::int64_t>();
    const auto* secondary_ms = secondary ? secondary->as<std::int64_t>() : nullptr;
    if (!tank_ms || !secondary_ms || *secondary_ms == former_default_exit_latency_ms) return tank;
    if (*tank_ms == former_default_exit_latency_ms) return secondary;
    return *secondary_ms > *tank_ms ? secondary : tank;
}

}  // namespace

void migrate_legacy_keys(Value& root) {
    for (const auto& [from, to] : moved_keys) {
        if (auto value = take(root, from)) insert_if_absent(root, to, std::move(*value));
    }
    if (auto value = joint_exit_latency(take(root, tank_exit_latency), take(root, secondary_exit_latency))) {
        insert_if_absent(root, "fine_tuning.exit_latency_ms", std::move(*value));
    }
}

bool is_legacy_key(std::span<const std::string> path) {
    if (path.size() != 2) return false;
    const LegacyKey key{path[0], path[1]};
    return key == tank_exit_latency || key == secondary_exit_latency ||
           std::ranges::find(moved_keys, key, &MovedKey::from) != moved_keys.end();
}

bool is_former_hotkey_slot(std::string_view name) {
    return name == "capture" || name == "change_target";
}

}  // namespace trevale
