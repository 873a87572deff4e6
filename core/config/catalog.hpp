#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/keys.hpp"

namespace trevale {

// A named key: a step of the simple combo, or a custom action of the catalog.
struct ComboAction {
    std::string name;
    std::optional<KeyChord> key = std::nullopt;

    static constexpr std::array<std::string_view, 1> required_keys{"name"};
    bool operator==(const ComboAction&) const = default;
};
BOOST_DESCRIBE_STRUCT(ComboAction, (), (name, key))

inline constexpr std::array<std::string_view, 8> builtin_action_names{
    "Pokestop", "Medicine", "Combo", "Revive", "FullDef", "Buff", "Poção", "Trocar Alvo"};

// Whether the name, trimmed and in any letter case, is a built-in action's name or alias.
bool is_builtin_action_name(std::string_view name);

// The action catalog: the keys of the built-in actions, and the player's own actions.
struct UtilityKeysConfig {
    std::optional<KeyChord> buff_key;
    std::optional<KeyChord> potion_key;
    std::optional<KeyChord> change_target_key = KeyChord::bare(KeyCode::Tab);
    std::optional<KeyChord> pokestop_key;
    std::optional<KeyChord> combo_key;
    std::optional<KeyChord> medicine_key;
    std::optional<KeyChord> fulldef_key;
    std::optional<KeyChord> revive_key;
    std::vector<ComboAction> custom_actions;

    bool knows_action(std::string_view name) const;

    // None for an unknown action or one without a key. A built-in name hides a custom one.
    std::optional<KeyChord> key_for_action(std::string_view name) const;

    bool operator==(const UtilityKeysConfig&) const = default;
};
BOOST_DESCRIBE_STRUCT(UtilityKeysConfig, (),
                      (buff_key, potion_key, change_target_key, pokestop_key, combo_key, medicine_key,
                       fulldef_key, revive_key, custom_actions))

}  // namespace trevale
