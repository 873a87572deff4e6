#pragma once

#include "app/settings_window/state.hpp"

namespace trevale {

// While one is held, no other download or installation starts and no settings window is created.
class InstallGuard {
public:
    explicit InstallGuard(SettingsWindowState& state)
        : state_(state), held_(state.change_phase(SettingsPhase::Idle, SettingsPhase::Installing)) {}
    InstallGuard(const InstallGuard&) = delete;
    InstallGuard& operator=(const InstallGuard&) = delete;
    ~InstallGuard() {
        if (held_) state_.change_phase(SettingsPhase::Installing, SettingsPhase::Idle);
    }

    bool held() const { return held_; }

private:
    SettingsWindowState& state_;
    const bool held_;
};

}  // namespace trevale
