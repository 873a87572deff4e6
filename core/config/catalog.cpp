/*
 * Finds the key behind an action's name. The name is first matched against a fixed table of
 * built-in names and aliases, whose rows point at members of UtilityKeysConfig, and only then
 * against the player's own actions.
 */
#include "core/config/catalog.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace trevale {
namespace {

struct BuiltinName {
    // Must be written in lower case, since only the name being looked up is lowered: " FullDef "
    // becomes "fulldef" and matches.
    std::string_view lowercase;
    // A pointer to member, so that one constant table serves every configuration and several
    // aliases can share a key.
    std::optional<KeyChord> UtilityKeysConfig::* key;
};

constexpr auto builtin_names = std::to_array<BuiltinName>({
    {"pokestop", &UtilityKeysConfig::pokestop_key},
    {"medicine", &UtilityKeysConfig::medicine_key},
    {"combo", &UtilityKeysConfig::combo_key},
    {"revive", &UtilityKeysConfig::revive_key},
    {"fulldef", &UtilityKeysConfig::fulldef_key},
    {"full def", &UtilityKeysConfig::fulldef_key},
    {"full_def", &UtilityKeysConfig::fulldef_key},
    {"buff", &UtilityKeysConfig::buff_key},
    {"poção", &UtilityKeysConfig::potion_key},
    {"pocao", &UtilityKeysConfig::potion_key},
    {"potion", &UtilityKeysConfig::potion_key},
    {"trocar alvo", &UtilityKeysConfig::change_target_key},
    {"change_target", &UtilityKeysConfig::change_target_key},
});

const BuiltinName* find_builtin(std::string_view name) {
    const auto* found = std::ranges::find(builtin_names, unicode_lower(trim(name)), &BuiltinName::lowercase);
    return found != builtin_names.end() ? found : nullptr;
}

const ComboAction* find_custom(const std::vector<ComboAction>& actions, std::string_view name) {
    for (const ComboAction& action : actions) {
        // The first match wins. Case is ignored for ASCII letters only, so "É" and "é" differ
        // here, unlike in the built-in lookup.
        if (equals_ignore_ascii_case(trim(action.name), trim(name))) return &action;
    }
    return nullptr;
}

}  // namespace

bool is_builtin_action_name(std::string_view name) {
    return find_builtin(name) != nullptr;
}

bool UtilityKeysConfig::knows_action(std::string_view name) const {
    return is_builtin_action_name(name) || find_custom(custom_actions, name) != nullptr;
}

std::optional<KeyChord> UtilityKeysConfig::key_for_action(std::string_view name) const {
    // Returns even when the built-in action has no key; a custom action of the same name is not
    // tried as a fallback.
    if (const auto* builtin = find_builtin(name)) return this->*builtin->key;
    if (const auto* custom = find_custom(custom_actions, name)) return custom->key;
    return std::nullopt;
}

}  // namespace trevale
