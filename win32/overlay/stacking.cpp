/*
 * Decides where an overlay goes in the z-order by walking up from the game's window, past this
 * program's own overlays, to the first other window. Without that skip, an overlay could be told
 * to stand behind itself.
 */
#include "win32/overlay/stacking.hpp"

namespace trevale {
namespace {

// Ends the walk even if the order changes meanwhile and leads it in a circle. The result is then
// the same as with nothing above.
constexpr int max_steps = 64;

bool is_own_overlay(const StackedWindow& window) {
    return window.in_this_process &&
           (window.class_name == hud_window_class || window.class_name == tooltip_window_class ||
            window.class_name == indicator_window_class);
}

std::optional<StackedWindow> neighbour_above(WindowId window, const WindowAbove& window_above) {
    for (int step = 0; step < max_steps; ++step) {
        auto above = window_above(window);
        if (!above || !is_own_overlay(*above)) return above;
        window = above->id;
    }
    return std::nullopt;
}

}  // namespace

Stacking overlay_stacking(FocusState focus, const WindowAbove& window_above) {
    if (focus.is_missing()) return {Stacking::Kind::Unchanged};
    if (focus.is_focused()) return {Stacking::Kind::Topmost};

    // Following a topmost window would make the overlay topmost itself.
    const auto neighbour = neighbour_above(focus.window, window_above);
    if (!neighbour || neighbour->topmost) return {Stacking::Kind::AboveOrdinaryWindows};
    return {Stacking::Kind::BelowNeighbour, neighbour->id};
}

}  // namespace trevale
