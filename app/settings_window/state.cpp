#include "app/settings_window/state.hpp"

namespace trevale {
namespace {

constexpr std::uint32_t max_rebuilds_in_a_row = 2;

}  // namespace

std::string settings_window_label(std::uint64_t generation) {
    return "settings-" + std::to_string(generation);
}

std::optional<std::string> SettingsWindowState::current_label() const {
    const std::uint64_t generation = current_generation;
    if (generation == 0) return std::nullopt;
    return settings_window_label(generation);
}

bool SettingsWindowState::is_ready() const {
    const std::uint64_t generation = current_generation;
    return generation != 0 && generation == shown_generation;
}

std::uint64_t SettingsWindowState::now_ms() const {
    return to_ms(Clock::now() - created);
}

void SettingsWindowState::record_heartbeat(std::string_view label) {
    if (current_label() != label) return;
    last_heartbeat_ms = now_ms();
    given_up = false;
}

void SettingsWindowState::mark_shown(std::string_view label) {
    if (current_label() != label) return;
    record_heartbeat(label);
    shown_generation = current_generation.load();
}

bool SettingsWindowState::change_phase(SettingsPhase from, SettingsPhase to) {
    return phase.compare_exchange_strong(from, to);
}

bool SettingsWindowState::count_failure() {
    if (failures++ < max_rebuilds_in_a_row) return true;
    given_up = true;
    return false;
}

}  // namespace trevale
