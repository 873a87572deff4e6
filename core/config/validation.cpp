/*
 * Checks a whole Config before it is accepted and gives back either success or the complete list
 * of errors. Config::validate creates one Issues collector and passes it by reference through a
 * series of functions, each covering one area of the settings. They add what they find and carry
 * on, so the player can learn of several problems at once. Issues turns the offending values into
 * text as they are added, and verdict finally moves the list out. Besides ranges, the checks cover
 * repeated names, ids and keys, and references from bindings and composite steps to actions that
 * must exist.
 */
#include <algorithm>
#include <concepts>
#include <set>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/config/config.hpp"

namespace trevale {
namespace {

using enum ConfigError::Kind;

// Both ends belong to the range.
template <class Number>
struct Range {
    Number min;
    Number max;

    constexpr bool contains(Number value) const { return value >= min && value <= max; }
};

// Applies to the trimmed name, as counted by char_count.
constexpr std::size_t max_name_length = 24;
constexpr std::size_t max_steps = 16;
constexpr std::uint64_t max_revive_after_ms = 60000;
constexpr Range<std::int16_t> deadzones{1000, 30000};
constexpr Range<std::int32_t> panel_coordinates{-10000, 10000};
constexpr Range<std::int32_t> tile_sizes_px{8, 500};
constexpr Range<std::int32_t> indicator_sizes_px{16, 96};
constexpr Range<std::size_t> party_slots{1, party_size};
constexpr Range<std::uint64_t> composite_waits_ms{1, 60000};
constexpr Range<std::uint64_t> rarity_cooldowns_ms{1000, 300000};

// The range of a timing setting, with the words that tell it to the player.
struct Limit {
    Range<std::uint64_t> range;
    std::string_view reason;
};

// The words are not derived from the numbers, so a change to a range needs the same change in its
// text.
constexpr Limit short_wait{{0, 5000}, "0..=5000 ms"};
constexpr Limit long_wait{{0, 15000}, "0..=15000 ms"};

// One setting to test, with the name that goes into its error. The field is a view and does not
// own its text, which has to outlive the Timing; the literals used here do.
struct Timing {
    std::string_view field;
    std::uint64_t value;
    Limit limit;
};

// Gives each value two texts, a plain one and a debug one. Numbers use the same text for both,
// strings are quoted and escaped in the second, and other types must supply to_string and
// debug_text.
template <class T>
ConfigError::Value issue_value(const T& value) {
    if constexpr (std::integral<T>) {
        return {std::to_string(value), std::to_string(value)};
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return {std::string(value), fmt::format("{:?}", value)};
    } else {
        return {to_string(value), debug_text(value)};
    }
}

// Collects errors in the order they are found, which is also the order the caller receives.
class Issues {
public:
    template <class... Values>
    void add(ConfigError::Kind kind, const Values&... values) {
        list_.push_back({kind, {issue_value(values)...}});
    }

    // For the kinds whose one value is a finished sentence.
    template <class... Args>
    void add_reason(ConfigError::Kind kind, fmt::format_string<Args...> reason, Args&&... args) {
        add(kind, fmt::format(reason, std::forward<Args>(args)...));
    }

    // The error carries the field, the value and the words of the limit, in that order. With
    // short_wait, 5000 passes and 5001 is reported.
    void check(const Timing& timing) {
        if (timing.limit.range.contains(timing.value)) return;
        add(InvalidFineTuning, timing.field, timing.value, timing.limit.reason);
    }

    // Callable only on an expiring object, as it empties the list. The collector is not to be used
    // afterwards.
    std::expected<void, std::vector<ConfigError>> verdict() && {
        if (list_.empty()) return {};
        return std::unexpected(std::move(list_));
    }

private:
    std::vector<ConfigError> list_;
};

// Finds repeats among names, whatever their letter case and surrounding blanks.
class SeenNames {
public:
    // Asking also records the name, so call it once for each entry; a second call for the same
    // entry would report it as its own repeat. " Surf" and "surf" count as one name.
    bool repeats(std::string_view name) { return !names_.insert(unicode_lower(trim(name))).second; }

private:
    std::set<std::string> names_;
};

// Trimming first makes a name of blanks count as 0 characters and fail. 24 characters pass and 25
// do not.
bool is_valid_name(std::string_view name) {
    return Range<std::size_t>{1, max_name_length}.contains(char_count(trim(name)));
}

void validate_screen_and_sticks(const Config& config, Issues& issues) {
    if (const auto deadzone = config.general.deadzone_move; !deadzones.contains(deadzone)) {
        issues.add(InvalidDeadzone, deadzone, deadzones.min, deadzones.max);
    }
    // One issue covers both coordinates, even when both are out of range.
    if (const auto [x, y] = config.general.panel_pos;
        !panel_coordinates.contains(x) || !panel_coordinates.contains(y)) {
        issues.add(PanelPosOutOfRange, x, y);
    }
    if (const auto tile_size = config.calibration.tile_size_px; !tile_sizes_px.contains(tile_size)) {
        issues.add(InvalidTileSize, tile_size, tile_sizes_px.min, tile_sizes_px.max);
    }
}

void validate_movement_keys(const MovementKeysConfig& keys, Issues& issues) {
    std::set<KeyCode> seen;
    for (const KeyCode key : keys.by_direction()) {
        // Each use after the first is reported, so three directions on one key give two issues.
        if (!seen.insert(key).second) issues.add(DuplicateMovementKey, key);
    }
}

// Only the immediate steps must not be empty; a combo may go without post-combo steps. The length
// limit holds for each list by itself, not for their sum.
void validate_combo_steps(const NormalComboConfig& combo, Issues& issues) {
    if (combo.immediate_steps.empty()) issues.add(EmptyImmediateCombo);
    bool names_valid = true;
    for (const auto* steps : {&combo.immediate_steps, &combo.post_combo_steps}) {
        if (steps->size() > max_steps) issues.add(TooManyComboSteps, steps->size(), max_steps);
        // The result is carried over both lists, so bad names lead to a single issue however many
        // there are.
        names_valid = names_valid && std::ranges::all_of(*steps, is_valid_name, &ComboAction::name);
    }
    if (!names_valid) issues.add(InvalidActionName, max_name_length);
}

// Each action gets at most one issue, the first that applies. A name that is invalid or reserved
// never reaches the set, so it cannot make a later one count as a repeat.
void validate_custom_actions(const std::vector<ComboAction>& actions, Issues& issues) {
    SeenNames seen;
    for (const ComboAction& action : actions) {
        const std::string_view name = trim(action.name);
        if (!is_valid_name(name)) {
            issues.add(InvalidActionName, max_name_length);
        } else if (is_builtin_action_name(name)) {
            issues.add(ReservedCustomActionName, name);
        } else if (seen.repeats(name)) {
            issues.add(DuplicateCustomAction, name);
        }
    }
}

// A step holds one alternative at a time, so at most one of these blocks applies and a step adds
// no more than one issue. The composite's name is passed in only for the messages.
void validate_composite_step(const CompositeStep& step, std::string_view composite,
                             const UtilityKeysConfig& catalog, Issues& issues) {
    using namespace composite_step;
    if (const auto* action = std::get_if<Catalog>(&step); action && !catalog.knows_action(action->name)) {
        issues.add_reason(InvalidCompositeAction,
                          "ação composta '{}' referencia ação inexistente no catálogo: '{}'", composite,
                          action->name);
    }
    if (const auto* call = std::get_if<CallPokemon>(&step); call && !party_slots.contains(call->slot)) {
        issues.add_reason(InvalidCompositeAction,
                          "ação composta '{}' referencia slot de chamada inválido: {} (esperado 1..=6)",
                          composite, call->slot);
    }
    if (const auto* wait = std::get_if<Wait>(&step); wait && !composite_waits_ms.contains(wait->ms)) {
        issues.add_reason(InvalidCompositeAction,
                          "ação composta '{}' tem espera inválida ({} ms; permitido 1..={} ms)", composite,
                          wait->ms, composite_waits_ms.max);
    }
    // A step without a saved size has not been marked yet, which is a notice and no reason to refuse a save.
    if (const auto* mouse = std::get_if<Mouse>(&step);
        mouse && mouse->client_size.is_positive() && !point_in_client(mouse->client_size, mouse->point)) {
        issues.add_reason(InvalidCompositeAction,
                          "ação composta '{}' tem ponto de mouse ({}, {}) fora da resolução salva ({}×{})",
                          composite, mouse->point.x, mouse->point.y, mouse->client_size.width,
                          mouse->client_size.height);
    }
}

// Composite names may not match a catalog action or one another. The tests run from the plainest
// fault onwards, and only a name that passes the first two is recorded as seen.
void validate_composite_name(std::string_view name, const UtilityKeysConfig& catalog, SeenNames& seen,
                             Issues& issues) {
    if (!is_valid_name(name)) {
        issues.add(InvalidActionName, max_name_length);
    } else if (catalog.knows_action(name)) {
        issues.add_reason(InvalidCompositeAction,
                          "nome '{}' já existe no catálogo de ações e não pode ser repetido em composta",
                          name);
    } else if (seen.repeats(name)) {
        issues.add_reason(InvalidCompositeAction, "ação composta duplicada: '{}'", name);
    }
}

void validate_composite_actions(const Config& config, Issues& issues) {
    if (config.composite_actions.size() > max_composite_actions) {
        issues.add(TooManyCompositeActions, config.composite_actions.size(), max_composite_actions);
    }
    std::set<std::uint32_t> ids;
    SeenNames names;
    for (const CompositeAction& composite : config.composite_actions) {
        const std::string_view name = trim(composite.name);
        // Controller bindings refer to a composite by its id, so each needs its own. Zero is
        // refused outright and, as the test stops there, is not put in the set.
        if (composite.id == 0 || !ids.insert(composite.id).second) {
            issues.add_reason(InvalidCompositeAction,
                              "identificador de ação composta inválido ou duplicado: {}", composite.id);
        }
        validate_composite_name(name, config.utility_keys, names, issues);
        if (composite.steps.size() > max_steps) {
            issues.add_reason(InvalidCompositeAction, "ação composta '{}' tem {} passos (máximo {})", name,
                              composite.steps.size(), max_steps);
        }
        // Steps are checked even when there are too many of them or the name was refused, so those
        // errors appear together.
        for (const CompositeStep& step : composite.steps) {
            validate_composite_step(step, name, config.utility_keys, issues);
        }
    }
}

// These settings lie outside FineTuningConfig, so their field names carry the section as a prefix.
// The revive time has its own error kind and only an upper limit, as its minimum is 0.
void validate_action_timings(const Config& config, Issues& issues) {
    if (config.normal_combo.revive_after_ms > max_revive_after_ms) {
        issues.add(InvalidReviveAfter, config.normal_combo.revive_after_ms, max_revive_after_ms);
    }
    issues.check({"lure.interval_ms", config.lure.interval_ms, {{50, 5000}, "50..=5000 ms"}});
    issues.check({"lure.pause_after_action_ms", config.lure.pause_after_action_ms, short_wait});
    issues.check({"guild_daily.confirm_delay_ms", config.guild_daily.confirm_delay_ms, short_wait});
}

// Tests a table of settings, so a new one needs only a new row. Laps, sample counts and
// percentages go through the same type as the waits, with their unit in the text. The upper limit
// of adaptive_min_samples is the configured adaptive_window_laps: with 10 laps, 10 samples pass
// and 11 do not. If the laps are 0, that range is empty and both rows report an error.
void validate_fine_tuning(const FineTuningConfig& tuning, Issues& issues) {
    const auto timings = std::to_array<Timing>({
        {"key_hold_ms", tuning.key_hold_ms, {{0, 500}, "0..=500 ms"}},
        {"step_gap_ms", tuning.step_gap_ms, short_wait},
        {"team_switch_debounce_ms", tuning.team_switch_debounce_ms, short_wait},
        {"sleep_after_tank_combo_ms", tuning.sleep_after_tank_combo_ms, long_wait},
        {"sleep_after_switch_ms", tuning.sleep_after_switch_ms, long_wait},
        {"sleep_after_combo_ms", tuning.sleep_after_combo_ms, long_wait},
        {"hoenn15_skill_gap_ms", tuning.hoenn15_skill_gap_ms, short_wait},
        {"hoenn15_sleep_after_part1_ms", tuning.hoenn15_sleep_after_part1_ms, long_wait},
        {"hoenn15_sleep_after_part2_ms", tuning.hoenn15_sleep_after_part2_ms, long_wait},
        {"hoenn15_guest_sleep_after_ms", tuning.hoenn15_guest_sleep_after_ms, long_wait},
        {"cast_latency_ms", tuning.cast_latency_ms, short_wait},
        {"exit_latency_ms", tuning.exit_latency_ms, short_wait},
        {"ball_entry_latency_ms", tuning.ball_entry_latency_ms, short_wait},
        {"cooldown_margin_ms", tuning.cooldown_margin_ms, short_wait},
        {"planner_out_reserve_ms", tuning.planner_out_reserve_ms, short_wait},
        {"planner_ball_reserve_ms", tuning.planner_ball_reserve_ms, short_wait},
        {"combo_preparation_ms", tuning.combo_preparation_ms, short_wait},
        {"in_ball_block_ms", tuning.in_ball_block_ms, {{500, 10000}, "500..=10000 ms"}},
        {"adaptive_window_laps", tuning.adaptive_window_laps, {{3, 30}, "3..=30 voltas"}},
        {"adaptive_min_samples",
         tuning.adaptive_min_samples,
         {{1, tuning.adaptive_window_laps}, "1..=adaptive_window_laps"}},
        {"adaptive_up_smoothing_pct", tuning.adaptive_up_smoothing_pct, {{0, 100}, "0..=100%"}},
    });
    for (const Timing& timing : timings) issues.check(timing);
}

// Used for the global bindings and for those of each mode. An issue names the button but not the
// mode, so the same wrong binding in two modes is reported twice with equal values. Actions of
// other types have nothing to look up and pass.
void validate_controller_bindings(const ControllerBindings& bindings, const Config& config, Issues& issues) {
    using namespace controller_action;
    for (const auto& [button, action] : bindings) {
        if (const auto* named = std::get_if<CatalogAction>(&action);
            named && !config.utility_keys.knows_action(named->action_name)) {
            issues.add(UnknownBoundAction, button, named->action_name);
        }
        if (const auto* call = std::get_if<CallPokemon>(&action); call && !party_slots.contains(call->slot)) {
            issues.add(InvalidCallPokemonSlot, button, call->slot);
        }
        if (const auto* composite = std::get_if<Composite>(&action);
            composite && !config.composite_action_by_id(composite->id)) {
            issues.add(UnknownBoundComposite, button, composite->id);
        }
    }
}

void validate_bindings(const Config& config, Issues& issues) {
    validate_controller_bindings(config.bindings.global_actions, config, issues);
    for (const MacroMode mode : enum_values<MacroMode>) {
        validate_controller_bindings(config.bindings.mode_actions.of(mode), config, issues);
    }

    // One set serves both loops, so a hotkey may not be shared between an ordinary slot and a
    // composite action either. The error falls on the later of the two, which is the composite one
    // in that case.
    std::set<Hotkey> seen;
    const auto claim = [&](const Hotkey& hotkey) {
        if (!seen.insert(hotkey).second) issues.add(DuplicateHotkey, hotkey);
    };
    for (const auto& [slot, hotkey] : config.bindings.hotkeys) claim(hotkey);
    for (const auto& [id, hotkey] : config.composite_hotkeys()) claim(hotkey);
}

// The message spells out 16 and 96, so it has to change together with indicator_sizes_px.
void validate_indicator(const IndicatorConfig& indicator, Issues& issues) {
    if (!indicator_sizes_px.contains(indicator.size_px)) {
        issues.add_reason(InvalidRotationConfig,
                          "tamanho do Indicador Circular ({} px) deve estar entre 16 e 96 px",
                          indicator.size_px);
    }
    issues.check({"rotations.indicator.blue_alert_threshold_ms",
                  indicator.blue_alert_threshold_ms,
                  {{0, 60000}, "0..=60000 ms"}});
}

// The name and the cooldown are tested separately, so one tier can add two issues. The cooldown
// message spells out the limits of rarity_cooldowns_ms and has to change with them.
void validate_rarities(const std::vector<RarityTier>& rarities, Issues& issues) {
    SeenNames seen;
    for (const RarityTier& tier : rarities) {
        if (!is_valid_name(tier.name)) {
            issues.add_reason(InvalidRotationConfig,
                              "nome de raridade inválido (vazio ou maior que {} caracteres)",
                              max_name_length);
        } else if (seen.repeats(tier.name)) {
            issues.add_reason(InvalidRotationConfig, "raridade duplicada: '{}'", trim(tier.name));
        }
        if (!rarity_cooldowns_ms.contains(tier.cd_ms)) {
            issues.add_reason(InvalidRotationConfig,
                              "cooldown da raridade '{}' ({} ms) deve estar entre 1000 e 300000 ms",
                              tier.name, tier.cd_ms);
        }
    }
}

void validate_profiles(const RotationsConfig& rotations, Issues& issues) {
    // Generic so that it serves both profile types. A value made only of blanks counts as missing.
    const auto unnamed = [](const auto& profile) {
        return trim(profile.id).empty() || trim(profile.name).empty();
    };
    for (const TeamProfile222& profile : rotations.profiles_222) {
        if (unnamed(profile)) {
            issues.add_reason(InvalidRotationConfig, "perfil 2-2-2 precisa de id e nome não vazios");
        }
    }
    for (const TeamProfile15& profile : rotations.profiles_15) {
        if (unnamed(profile)) {
            issues.add_reason(InvalidRotationConfig, "perfil 1,5 precisa de id e nome não vazios");
        }
        // Trios are numbered from 1 here to match from_team and the message, hence the subtraction
        // for the index. A guest skill must come from the other trio: in trio 1 only from_team 2
        // passes, and in trio 2 only 1. A trio without a guest has nothing to check.
        for (const std::size_t number : {1U, 2U}) {
            const auto& guest = profile.trios[number - 1].guest_skill;
            const std::size_t other_trio = number == 1 ? 2 : 1;
            if (guest && guest->from_team != other_trio) {
                issues.add_reason(InvalidRotationConfig,
                                  "perfil '{}' trio {} possui Skill Emprestada apontando para time inválido",
                                  profile.name, number);
            }
        }
    }
}

}  // namespace

// The order of the calls decides only the order of the errors, since no check depends on the
// result of another.
std::expected<void, std::vector<ConfigError>> Config::validate() const {
    Issues issues;
    validate_screen_and_sticks(*this, issues);
    validate_movement_keys(movement_keys, issues);
    validate_combo_steps(normal_combo, issues);
    validate_custom_actions(utility_keys.custom_actions, issues);
    validate_composite_actions(*this, issues);
    validate_action_timings(*this, issues);
    validate_fine_tuning(fine_tuning, issues);
    validate_bindings(*this, issues);
    validate_indicator(rotations.indicator, issues);
    validate_rarities(rotations.rarities, issues);
    validate_profiles(rotations, issues);
    return std::move(issues).verdict();
}

}  // namespace trevale
