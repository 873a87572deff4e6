/*
 * Finds the shortcuts whose key is also one that the settings use in the game. key_use_labels
 * wraps the shortcut's chord in a KeyUses and passes it through the offer functions, which hand
 * over their keys with a label; KeyUses keeps the labels of the keys that match. The two conflict
 * lists run this search for the named shortcuts and for those of the composite actions, and keep
 * only the shortcuts that got at least one label.
 */
#include "core/config/key_uses.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "base/text.hpp"
#include "core/config/config.hpp"

namespace trevale {
namespace {

// Gathers the labels of the settings that hold one chord.
struct KeyUses {
    KeyChord wanted;
    std::vector<std::string> labels;

    template <class... Args>
    void offer(std::optional<KeyChord> key, fmt::format_string<Args...> pattern, Args&&... args) {
        // An empty optional never equals a chord, so settings without a key drop out here and the
        // callers need not test for them.
        if (key != wanted) return;
        std::string text = fmt::format(pattern, std::forward<Args>(args)...);
        // Several settings can give the same text, such as two skills of one trio on the same key;
        // it is kept once, where it first came up.
        if (std::ranges::find(labels, text) == labels.end()) labels.push_back(std::move(text));
    }
};

void offer_movement(const MovementKeysConfig& movement, KeyUses& uses) {
    // In the order of by_direction(), so index 2 pairs the left key with "Esquerda".
    constexpr std::array<std::string_view, 4> directions{"Cima", "Baixo", "Esquerda", "Direita"};
    for (std::size_t i = 0; i < directions.size(); ++i) {
        uses.offer(KeyChord::bare(movement.by_direction()[i]), "Movimento ({})", directions[i]);
    }
}

void offer_catalog(const UtilityKeysConfig& catalog, KeyUses& uses) {
    for (const std::string_view name : builtin_action_names)
        uses.offer(catalog.key_for_action(name), "{}", name);
    for (const ComboAction& action : catalog.custom_actions) uses.offer(action.key, "{}", trim(action.name));
}

void offer_sequences(const Config& config, KeyUses& uses) {
    for (const auto* steps : {&config.normal_combo.immediate_steps, &config.normal_combo.post_combo_steps}) {
        for (const ComboAction& step : *steps) {
            // A step that names a catalog action only mirrors that action's key.
            if (config.utility_keys.knows_action(step.name)) continue;
            uses.offer(step.key, "Combo Simples ({})", step.name);
        }
    }
    for (const CompositeAction& composite : config.composite_actions) {
        for (const CompositeStep& step : composite.steps) {
            // Null for a step that is not a key press; such steps hold no chord to compare.
            const auto* press = std::get_if<composite_step::Key>(&step);
            if (press != nullptr) uses.offer(press->key, "Composta ({})", trim(composite.name));
        }
    }
}

void offer_numbered(const auto& keys, std::string_view name, KeyUses& uses) {
    // The labels count from 1, so keys[0] of the special balls shows as "Ball 1".
    for (std::size_t i = 0; i < keys.size(); ++i) uses.offer(keys[i], "{} {}", name, i + 1);
}

void offer_skills(const TeamProfile15& profile, KeyUses& uses) {
    for (std::size_t i = 0; i < profile.trios.size(); ++i) {
        const Trio15Profile& trio = profile.trios[i];
        for (const auto* part : {&trio.part1_skills, &trio.part2_skills}) {
            for (const SkillEntry15& skill : *part) {
                uses.offer(skill.key, "skill do 1,5 ({}, time {})", profile.name, i + 1);
            }
        }
        // The label names the profile but not the trio, so one key borrowed by both trios is
        // listed once.
        if (trio.guest_skill) uses.offer(trio.guest_skill->key, "skill emprestada ({})", profile.name);
    }
}

}  // namespace

std::vector<std::string> Config::key_use_labels(const Hotkey& hotkey) const {
    // Only a trigger that is a KeyCode can clash with a game key. Any other kind gives an empty
    // list, which the callers take as no conflict.
    const auto* key = std::get_if<KeyCode>(&hotkey.trigger);
    if (key == nullptr) return {};

    KeyUses uses{{hotkey.modifiers, *key}, {}};
    offer_movement(movement_keys, uses);
    offer_catalog(utility_keys, uses);
    offer_sequences(*this, uses);
    offer_numbered(capture.special_balls, "Ball", uses);
    offer_numbered(capture.mouse_balls, "Ball no mouse", uses);
    // While the left click is chosen, a Poke Move key that is still set does not count as a use.
    if (!lure.use_left_click) uses.offer(lure.poke_move_key, "Poke Move");
    offer_numbered(rotations.call_keys, "Chamada do slot", uses);
    // Searches all the stored 1,5 profiles, whichever mode is active.
    for (const TeamProfile15& profile : rotations.profiles_15) offer_skills(profile, uses);
    // labels is a member of a local object, so without the move the return would copy the vector.
    return std::move(uses.labels);
}

std::vector<HotkeyConflict> Config::hotkey_game_key_conflicts() const {
    std::vector<HotkeyConflict> conflicts;
    for (const auto& [slot, hotkey] : bindings.hotkeys) {
        auto labels = key_use_labels(hotkey);
        if (!labels.empty()) conflicts.push_back({hotkey, slot, std::move(labels)});
    }
    return conflicts;
}

std::vector<CompositeHotkeyConflict> Config::composite_hotkey_conflicts() const {
    std::vector<CompositeHotkeyConflict> conflicts;
    for (const CompositeAction& composite : composite_actions) {
        if (!composite.hotkey) continue;
        auto labels = key_use_labels(*composite.hotkey);
        if (labels.empty()) continue;
        conflicts.push_back(
            {std::string(trim(composite.name)), composite.id, *composite.hotkey, std::move(labels)});
    }
    return conflicts;
}

}  // namespace trevale
