#include "win32/window_tracker/target.hpp"

namespace trevale {

std::string to_string(DeliveryMode mode) {
    const auto window = mode.background_window();
    if (!window) return "Focused";
    return "Background(" + debug_text(*window) + ")";
}

std::optional<DeliveryMode> TargetSnapshot::delivery_mode() const {
    if (focus.is_missing()) return std::nullopt;
    return focus.is_focused() ? DeliveryMode::focused() : DeliveryMode::background(focus.window);
}

}  // namespace trevale
