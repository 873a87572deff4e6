#pragma once

#include <atomic>
#include <memory>

#include "host/tray_icon.hpp"

namespace trevale {

struct Shell;

struct TrayState {
    std::unique_ptr<host::TrayIcon> icon;  // main thread only
    // The host's exit requests are refused until this is set.
    std::atomic<bool> quitting = false;
};

Win32Result<> build_tray(Shell& shell, bool controller_on);

// From any thread.
void set_tray_controller_label(Shell& shell, bool controller_on);

}  // namespace trevale
