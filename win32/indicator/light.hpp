#pragma once

#include <optional>

#include "win32/indicator/state.hpp"
#include "win32/overlay/drag.hpp"

namespace trevale {

// What the indicator's window has to do after an event, in this order.
struct LightChanges {
    bool capture_mouse = false;
    bool release_mouse = false;
    std::optional<bool> click_through;
    bool render = false;  // also moves the window
    bool move = false;
    bool show = false;
    bool restack = false;
    bool hide = false;
    std::optional<IndicatorMove> dropped;
    bool operator==(const LightChanges&) const = default;
};

// The behaviour of the indicator's window. An event is dealt with completely before its changes are
// carried out, because those Windows calls re-enter the window procedure.
class IndicatorLight {
public:
    // For a window that was created from `initial` and is not shown yet.
    explicit IndicatorLight(const IndicatorState& initial);

    LightChanges apply(const IndicatorState& state);
    LightChanges mouse_pressed(Point cursor);
    LightChanges mouse_moved(Point cursor);
    LightChanges mouse_released();
    void capture_lost() { drag_.reset(); }
    // The drop's offset was not saved: the light goes back to the state's position.
    LightChanges undo_drop(const IndicatorState& state);

    const IndicatorState& applied() const { return applied_; }
    Point position() const { return position_; }
    bool draggable() const { return applied_.visible && !applied_.locked; }

private:
    // The offset the light was dropped at, and the one that the states carried then. The states sent
    // before its save came back still carry that one.
    struct Drop {
        IndicatorMove offset;
        IndicatorMove replaced;
    };

    Point position_for(const IndicatorState& state);
    bool move_to(Point position);

    IndicatorState applied_;
    Point position_;
    std::optional<Drag> drag_;
    std::optional<Drop> drop_;  // kept until a state over the game carries another offset
};

}  // namespace trevale
