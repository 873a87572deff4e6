#pragma once

#include <optional>

#include "win32/hud/layout.hpp"
#include "win32/hud/state.hpp"
#include "win32/hud/tooltip.hpp"
#include "win32/overlay/drag.hpp"

namespace trevale {

// What the panel's window has to do after an event, in this order.
struct PanelChanges {
    bool capture_mouse = false;
    bool release_mouse = false;
    bool track_mouse_leave = false;
    std::optional<int> height;
    std::optional<Point> position;
    bool show = false;
    std::optional<FocusState> restack;
    bool hide = false;
    bool repaint = false;
    bool refresh_tooltip = false;
    std::optional<HudRequest> request;
    bool operator==(const PanelChanges&) const = default;
};

// The behaviour of the display's window. An event is dealt with completely before its changes are
// carried out, because those Windows calls re-enter the window procedure.
//
// `point` is a position within the panel, `cursor` one on the screen.
class HudPanel {
public:
    PanelChanges apply(const HudState& state);
    PanelChanges mouse_moved(const HudState& state, Point point, Point cursor);
    PanelChanges mouse_pressed(Point point, Point cursor);
    PanelChanges mouse_released(const HudState& state, Point point);
    PanelChanges mouse_left();
    PanelChanges capture_lost(const HudState& state);
    // The drop's offset was not saved: the panel goes back to the state's `panel_pos`.
    PanelChanges undo_drop(const HudState& state);

    std::optional<HudButton> hover() const { return hover_; }
    bool dragging() const { return drag_.has_value(); }

    // What the tooltip should explain, if anything.
    std::optional<TooltipAnchor> tooltip_anchor() const;

private:
    // The offset the panel was dropped at, and the `panel_pos` that the states carried then. The states
    // sent before its save came back still carry that one.
    struct Drop {
        Point offset;
        Point replaced;
    };

    PanelChanges place(const HudState& state);
    PanelChanges end_drag(const HudState& state);
    PanelChanges set_hover(std::optional<HudButton> button);
    std::optional<Point> move_to(Point position);

    std::optional<FocusState> z_memo_;  // the focus for which the panel was last stacked
    std::optional<Point> position_;
    std::optional<Drag> drag_;
    std::optional<Drop> drop_;  // kept until a state carries another `panel_pos`
    std::optional<HudButton> hover_;
    int height_ = 0;
    bool visible_ = false;
    bool tracking_ = false;
    bool state_postponed_ = false;  // a state arrived during the drag
};

}  // namespace trevale
