/*
 * Answers questions that need several sections of the configuration at once, such as whether an
 * action can be reached from the controller. Names are resolved through the catalog in
 * utility_keys. The simple combo's steps hold copies of those keys, which go stale when the
 * catalog changes until sync_combo_step_keys runs.
 */
#include "core/config/config.hpp"

#include <algorithm>

namespace trevale {
namespace {

template <class Action>
bool binds_in_active_mode(const Config& config) {
    // Bindings of the inactive modes do not count, so the answer can change with active_mode
    // alone.
    return binds<Action>(config.bindings.global_actions) ||
           binds<Action>(config.bindings.mode_actions.of(config.general.active_mode));
}

}  // namespace

std::optional<KeyChord> Config::key_for_action(std::string_view name) const {
    return utility_keys.key_for_action(name);
}

void Config::sync_combo_step_keys() {
    for (auto* steps : {&normal_combo.immediate_steps, &normal_combo.post_combo_steps}) {
        for (ComboAction& step : *steps) {
            // A known action without a key clears the step's key, while a step whose name the
            // catalog does not know keeps the key it has.
            if (utility_keys.knows_action(step.name)) step.key = key_for_action(step.name);
        }
    }
}

const CompositeAction* Config::composite_action_by_id(std::uint32_t id) const {
    const auto found = std::ranges::find(composite_actions, id, &CompositeAction::id);
    return found != composite_actions.end() ? &*found : nullptr;
}

std::vector<CompositeHotkey> Config::composite_hotkeys() const {
    std::vector<CompositeHotkey> hotkeys;
    for (const CompositeAction& composite : composite_actions) {
        if (composite.hotkey) hotkeys.push_back({composite.id, *composite.hotkey});
    }
    return hotkeys;
}

std::vector<std::string> Config::catalog_steps_without_key(const CompositeAction& composite) const {
    std::vector<std::string> names;
    for (const CompositeStep& step : composite.steps) {
        const auto* catalog = std::get_if<composite_step::Catalog>(&step);
        // Unknown names are listed too, since they have no key either.
        if (catalog != nullptr && !key_for_action(catalog->name)) names.push_back(catalog->name);
    }
    return names;
}

bool Config::binds_lure_toggle() const {
    return binds_in_active_mode<controller_action::LureToggle>(*this);
}

bool Config::binds_guild_daily() const {
    return binds_in_active_mode<controller_action::GuildDaily>(*this);
}

bool Config::binds_aim_action() const {
    // Changing target counts by itself, but a capture binding counts only while
    // capture.mouse_balls has a ball.
    return binds_in_active_mode<controller_action::ChangeTarget>(*this) ||
           (has_ball(capture.mouse_balls) && binds_in_active_mode<controller_action::Capture>(*this));
}

bool Config::lure_toggle_available() const {
    // Either way of switching is enough, but neither counts while the lure is disabled.
    return lure.enabled && (bindings.hotkey(HotkeySlot::LureToggle) || binds_lure_toggle());
}

}  // namespace trevale
